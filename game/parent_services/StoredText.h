#pragma once
#include <string>
#include <string_view>

// Reads the text settings of the parent services (link and service addresses): a value of another kind
// under the key is logged, removed and read as the default, so a damaged settings file cannot leave a
// link pointing nowhere for good.
namespace parent_settings {

/// The text under key, or def when there is none or the stored value was not a text (then reset).
std::string readText(std::string_view key, std::string_view def);

} // namespace parent_settings
