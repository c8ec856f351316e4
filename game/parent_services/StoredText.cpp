#include "game/parent_services/StoredText.h"

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"

namespace parent_settings {

namespace {
// Stored texts never hold this byte, so it tells a value of another kind from a stored text.
constexpr std::string_view kStoredNotText = "\x01";
} // namespace

std::string readText(std::string_view key, std::string_view def) {
    if (!eng::Settings::hasKey(key))
        return std::string(def);
    std::string value = eng::Settings::getString(key, kStoredNotText);
    if (value != kStoredNotText)
        return value;
    eng::logWarning("[parent settings] The value under key = " + std::string(key) +
                    " is not a text; resetting it to its default");
    eng::Settings::deleteKey(key);
    eng::Settings::save();
    return std::string(def);
}

} // namespace parent_settings
