#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/FileLocation.h"

namespace eng {

/// Files in the app's persistent data folder (and, when asked, at absolute paths).
///
/// The data folder is $XDG_DATA_HOME/manestreet, else ~/.local/share/manestreet, unless set with
/// setDataFolder (the --data-dir option, tests; a relative folder is taken from the working directory at
/// that moment). It is created on the first write. Relative locations
/// may not be absolute or contain "..", "." or empty parts, backslashes or NUL; such a location is
/// logged and the call fails. Writes are atomic: the data goes to a temporary file in the same folder,
/// is flushed to disk and then renamed over the target, so a failed write (a full disk) leaves an
/// existing file as it was. Every failure returns false or nullopt and logs one line. Main thread only.
class Files {
  public:
    /// Uses the given folder as the data folder; an empty path goes back to the default.
    static void setDataFolder(const std::filesystem::path& folder);
    /// The data folder.
    static std::filesystem::path dataFolder();
    /// The data folder as text, without a trailing separator.
    static std::string persistentDataPath();

    /// True for a plain file name: not empty, no separator, not "." or "..", no NUL.
    static bool isPlainFileName(std::string_view name);
    /// A name that came from outside (a look name opened from the gallery, a file listed by a user):
    /// returned when it is a plain file name that can only mean a file directly in the data folder (no
    /// separator, no "..", not hidden or temporary, no NUL); otherwise nullopt and one log line naming
    /// the origin ("Z_Gallery").
    static std::optional<std::string> checkedFileName(std::string_view name, std::string_view origin);
    /// True for a relative path that stays inside its base folder (see the class comment).
    static bool isSafeRelativePath(std::string_view path);
    /// The full path of a location, or nullopt (logged) when it is refused.
    static std::optional<std::filesystem::path> resolve(const FileLocation& location);

    /// True when a regular file exists there (a refused location is logged and gives false).
    static bool exists(const FileLocation& location);
    /// Deletes the file; false when there was none (not logged) or it could not be deleted (logged).
    static bool deleteFile(const FileLocation& location);
    /// Replaces the file's content atomically, creating missing folders.
    static bool writeAllBytes(const FileLocation& location, std::span<const std::uint8_t> bytes);
    /// Replaces the file's content with the text atomically.
    static bool writeAllText(const FileLocation& location, std::string_view text);
    /// Largest file the read functions take unless given another limit.
    static constexpr std::size_t kMaxReadBytes = std::size_t{256} << 20;
    /// The whole content, or nullopt (logged) when the file cannot be read, is not a regular file
    /// (a folder, a pipe, a device) or is larger than maxBytes.
    static std::optional<std::vector<std::uint8_t>> readAllBytes(const FileLocation& location,
                                                                 std::size_t maxBytes = kMaxReadBytes);
    /// The whole content as text, or nullopt (logged), as readAllBytes.
    static std::optional<std::string> readAllText(const FileLocation& location, std::size_t maxBytes = kMaxReadBytes);
    /// Reads a regular file of at most maxBytes at any path without logging; on failure returns nullopt
    /// and sets error to the reason without the path ("not a regular file"), for callers that write their own
    /// log line. Never blocks on a pipe.
    static std::optional<std::string> readRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                                                      std::string& error);

    /// Deletes the temporary files that writes interrupted by a crash left in the data folder (those of
    /// processes that no longer run, and this process's own, since no write is under way between calls).
    /// Returns how many were removed; call at start-up.
    static int removeLeftoverTemporaries();

    /// Number of files written or deleted so far; a platform whose disk lives in memory (the browser)
    /// copies the data folder to lasting storage when it changes.
    static std::uint64_t changeCount();
    /// Names (without folder) of the regular files in the data folder whose names match the pattern,
    /// sorted; '*' matches any run of characters and '?' one. The pattern must be a plain file name.
    static std::vector<std::string> listFiles(std::string_view pattern);
    /// The same in a folder given as a location; a missing folder gives an empty list.
    static std::vector<std::string> listFiles(const FileLocation& folder, std::string_view pattern);
    /// True when the whole name matches the pattern ('*' and '?', case-sensitive).
    static bool matchesPattern(std::string_view name, std::string_view pattern);
};

} // namespace eng
