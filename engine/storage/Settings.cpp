#include "engine/storage/Settings.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace eng {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct SettingsState {
    json values = json::object();
    fs::path loadedFrom; // empty: not loaded yet
    bool dirty = false;
    bool autoSave = false;
    bool saveBlocked = false; // the file there could not be read nor set aside
};

// Settings are a few hundred bytes; a file far beyond this is not ours.
constexpr std::size_t kMaxFileBytes = std::size_t{4} << 20;

SettingsState& settingsState() {
    static SettingsState s;
    return s;
}

// Moves a file that cannot be used out of the way under the first free "settings.json.corrupt-<n>"
// name, so that it can be looked at later and the next save does not overwrite what it holds. When
// that fails, saving stays off: the file is left exactly as it is.
void setAside(SettingsState& s, const fs::path& file, const std::string& problem) {
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        fs::path aside = file;
        aside += ".corrupt-" + std::to_string(n);
        if (fs::symlink_status(aside, ec).type() != fs::file_type::not_found)
            continue;
        fs::rename(file, aside, ec);
        if (ec)
            break;
        logError("Settings: " + file.string() + " " + problem + "; kept as " + aside.filename().string() +
                 ", using defaults");
        return;
    }
    s.saveBlocked = true;
    logError("Settings: " + file.string() + " " + problem +
             " and could not be set aside; using defaults and not saving over it");
}

void loadFrom(SettingsState& s, const fs::path& file) {
    s.values = json::object();
    s.dirty = false;
    s.saveBlocked = false;
    s.loadedFrom = file;
    std::error_code ec;
    if (fs::symlink_status(file, ec).type() == fs::file_type::not_found)
        return;
    // Anything there that cannot be read (no permission, a folder, a pipe, far too large) is set aside
    // like a corrupt file: saving over it would lose what it holds, and a pipe is never opened for good.
    std::string error;
    auto text = Files::readRegularFile(file, kMaxFileBytes, error);
    if (!text) {
        setAside(s, file, "cannot be read (" + error + ")");
        return;
    }
    json parsed = json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        setAside(s, file,
                 std::string("is corrupt (") + (parsed.is_discarded() ? "not JSON" : "not a JSON object") + ")");
        return;
    }
    // Keep what we understand; one line names the values we drop.
    std::string dropped;
    for (auto& [key, v] : parsed.items()) {
        bool fitsInt = v.is_number_unsigned()
                           ? v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                           : v.is_number_integer() && v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                 v.get<std::int64_t>() <= std::numeric_limits<int>::max();
        bool usable = v.is_string() || v.is_number_float() || fitsInt;
        if (usable) {
            s.values[key] = std::move(v);
        } else {
            dropped += (dropped.empty() ? "" : ", ") + key;
        }
    }
    if (!dropped.empty())
        logWarning("Settings: ignored values of unknown type in " + file.string() + ": " + dropped);
}

// The store for the current data folder, read on first use.
SettingsState& loaded() {
    SettingsState& s = settingsState();
    fs::path file = Files::dataFolder() / Settings::kFileName;
    if (s.loadedFrom != file) {
        if (s.dirty && !s.loadedFrom.empty())
            logWarning("Settings: data folder changed; unsaved settings for " + s.loadedFrom.string() + " dropped");
        loadFrom(s, file);
    }
    return s;
}

const json* find(std::string_view key) {
    SettingsState& s = loaded();
    auto it = s.values.find(key);
    return it == s.values.end() ? nullptr : &*it;
}

void store(std::string_view key, json value) {
    SettingsState& s = loaded();
    s.values[std::string(key)] = std::move(value);
    s.dirty = true;
    if (s.autoSave)
        Settings::save();
}

} // namespace

int Settings::getInt(std::string_view key, int def) {
    const json* v = find(key);
    return v && v->is_number_integer() ? v->get<int>() : def;
}

float Settings::getFloat(std::string_view key, float def) {
    const json* v = find(key);
    return v && v->is_number() ? v->get<float>() : def;
}

std::string Settings::getString(std::string_view key, std::string_view def) {
    const json* v = find(key);
    return v && v->is_string() ? v->get<std::string>() : std::string(def);
}

void Settings::setInt(std::string_view key, int value) { store(key, value); }

void Settings::setFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        logError("Settings::setFloat: refused a value that is not finite for \"" + std::string(key) + "\"");
        return;
    }
    store(key, value);
}

void Settings::setString(std::string_view key, std::string_view value) { store(key, std::string(value)); }

bool Settings::hasKey(std::string_view key) { return find(key) != nullptr; }

void Settings::deleteKey(std::string_view key) {
    SettingsState& s = loaded();
    auto it = s.values.find(key);
    if (it == s.values.end())
        return;
    s.values.erase(it);
    s.dirty = true;
    if (s.autoSave)
        save();
}

void Settings::deleteAll() {
    SettingsState& s = loaded();
    if (s.values.empty())
        return;
    s.values = json::object();
    s.dirty = true;
    if (s.autoSave)
        save();
}

bool Settings::save() {
    SettingsState& s = loaded();
    if (!s.dirty)
        return true;
    if (s.saveBlocked) {
        logError("Settings::save: settings not saved (" + s.loadedFrom.string() + " could not be read nor set aside)");
        return false;
    }
    // Text is written as UTF-8; invalid bytes are replaced rather than failing the whole save.
    std::string text = s.values.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
    // A failed write has logged its one line (file and reason); the values stay dirty for the next save.
    if (!Files::writeAllText(FileLocation::absolute(s.loadedFrom), text))
        return false;
    s.dirty = false;
    return true;
}

bool Settings::dirty() { return settingsState().dirty; }

void Settings::setAutoSave(bool on) { settingsState().autoSave = on; }

bool Settings::autoSave() { return settingsState().autoSave; }

void Settings::reload() {
    SettingsState& s = settingsState();
    s.values = json::object();
    s.loadedFrom.clear();
    s.dirty = false;
    s.saveBlocked = false;
}

} // namespace eng
