/*
 * Derives look-file paths from photograph paths, checks names and moves text to and from files.
 * Reading and writing both resolve their path through locationOf, so the same string leads to the
 * same file either way. No state is kept between calls, and failures come back as nullopt or
 * false.
 */
#include "game/persistence/LookFiles.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace look {

std::optional<std::string> lookPathFor(std::string_view photoPath) {
    const std::size_t slash = photoPath.find_last_of("/\\");
    const std::string_view name = slash == std::string_view::npos ? photoPath : photoPath.substr(slash + 1);
    // The match is case-sensitive, and a name that is only ".jpg" is refused. "shots/a.jpg"
    // becomes "shots/a.txt".
    if (name.size() <= kPhotoExtension.size() || !name.ends_with(kPhotoExtension)) {
        eng::logWarning("look: \"" + std::string(photoPath) + "\" is no photograph name (*.jpg); no look file written");
        return std::nullopt;
    }
    std::string out(photoPath.substr(0, photoPath.size() - kPhotoExtension.size()));
    out += kLookExtension;
    return out;
}

bool isSafeName(std::string_view name, std::string_view origin) {
    // Two dots are refused anywhere in the name, so "a..b" fails as well.
    const bool bad = name.empty() || name.find_first_of("/\\") != std::string_view::npos ||
                     name.find("..") != std::string_view::npos || name.find('\0') != std::string_view::npos;
    if (bad)
        eng::logWarning(std::string(origin) + ": refused the name \"" + std::string(name) +
                        "\" (a path separator, \"..\" or empty)");
    return !bad;
}

eng::FileLocation locationOf(const std::string& path) {
    const std::filesystem::path p(path);
    if (p.is_absolute())
        return eng::FileLocation::absolute(p);
    return eng::FileLocation(path);
}

std::optional<std::string> readJoinedLines(const std::string& path, std::size_t maxBytes) {
    std::optional<std::string> text = eng::Files::readAllText(locationOf(path), maxBytes);
    // The size limit is passed to the read, so it concerns the text before its line breaks are
    // removed.
    if (text)
        std::erase_if(*text, [](char c) { return c == '\n' || c == '\r'; });
    return text;
}

bool writeText(const std::string& path, std::string_view text) {
    return eng::Files::writeAllText(locationOf(path), text);
}

} // namespace look
