#pragma once
#include <string>
#include <string_view>

// Address helpers shared by everything that sends or opens links, so that log lines leave out the
// same parts everywhere.

namespace eng {

/// Percent-encodes a value for a URL query: every byte except A-Z a-z 0-9 - _ . ~ becomes %XX.
std::string urlEncode(std::string_view value);

/// The address without credentials, query and fragment, for log lines.
std::string urlForLog(std::string_view url);

} // namespace eng
