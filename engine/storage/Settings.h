#pragma once
#include <string>
#include <string_view>

namespace eng {

/// Stored settings: small int, float and text values by key, kept across runs.
///
/// The values live in one JSON object in "settings.json" in the data folder (see Files), read at first
/// use and again after the data folder changes. Setters only change memory and mark the store dirty;
/// save() writes the file atomically (unless autosave is on, then every setter saves). A file that does
/// not parse or cannot be read (no permission, not a regular file, over 4 MiB) is logged, renamed aside to
/// "settings.json.corrupt-<n>" and play goes on with defaults; if it cannot be renamed, saves fail.
/// A getter asked for a key holding another type returns the default. Main thread only.
class Settings {
  public:
    /// The int under key, or def when absent or not an int.
    static int getInt(std::string_view key, int def = 0);
    /// The float under key (ints convert), or def.
    static float getFloat(std::string_view key, float def = 0.0f);
    /// The text under key, or def when absent or not a text.
    static std::string getString(std::string_view key, std::string_view def = {});
    /// Stores an int.
    static void setInt(std::string_view key, int value);
    /// Stores a float (a value that is not finite is refused with a log line).
    static void setFloat(std::string_view key, float value);
    /// Stores a text.
    static void setString(std::string_view key, std::string_view value);
    /// True when the key holds a value.
    static bool hasKey(std::string_view key);
    /// Removes the key.
    static void deleteKey(std::string_view key);
    /// Removes every key.
    static void deleteAll();

    /// Writes the values to disk when they changed since the last save; false (logged) on failure.
    static bool save();
    /// True when there are changes that save() has not written yet.
    static bool dirty();
    /// Saves after every change when on (off by default).
    static void setAutoSave(bool on);
    /// True when autosave is on.
    static bool autoSave();

    /// Forgets the values in memory (unsaved changes are lost) so the next use reads the file again.
    static void reload();
    /// Name of the settings file inside the data folder.
    static constexpr std::string_view kFileName = "settings.json";
};

} // namespace eng
