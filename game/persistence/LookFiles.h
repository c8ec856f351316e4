#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/FileLocation.h"

// Where look files live and how their names are checked: a look file sits beside its photograph and
// has the photograph's name with the final ".jpg" replaced by ".txt"; names that come from outside
// (the gallery, the command line) must be plain file names of the data folder.
namespace look {

/// The photograph's extension, and the look file's.
inline constexpr std::string_view kPhotoExtension = ".jpg";
inline constexpr std::string_view kLookExtension = ".txt";

/// The look file of a photograph path: only the final ".jpg" of the name is replaced (folders are
/// left alone). Nullopt, logged, for a path whose name does not end in ".jpg" after at least one
/// character.
std::optional<std::string> lookPathFor(std::string_view photoPath);
/// True for a name that may be opened in the data folder: not empty, no path separator, no "..", no
/// NUL. Logs one line (with origin) for any other.
bool isSafeName(std::string_view name, std::string_view origin);
/// A location for a path: absolute paths as they are, others relative to the data folder.
eng::FileLocation locationOf(const std::string& path);
/// The text of a file at most maxBytes long with its line breaks removed (lines joined without
/// separators), or nullopt (logged by the file layer) when it cannot be read.
std::optional<std::string> readJoinedLines(const std::string& path, std::size_t maxBytes);
/// Writes text to the file safely (temporary file, flush, rename); false (logged) on failure.
bool writeText(const std::string& path, std::string_view text);

} // namespace look
