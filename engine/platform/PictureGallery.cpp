/*
 * Holds the installed picture gallery and implements the desktop one, which saves JPEG copies
 * under numbered names. The constructor settles the folder once, from the environment, the
 * user-dirs.dirs text or the home, and an empty folder_ means none was found. addPicture then
 * writes and syncs a hidden temporary file, looks up the highest number in use and hard-links the
 * file to the next free name. Failures come back as nullopt, so callers need no other error path
 * for them.
 */
#include "engine/platform/PictureGallery.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

struct PictureGalleryState {
    std::unique_ptr<PictureGallery> gallery;
    // Kept apart from the gallery, so installing or removing one does not change the switch.
    bool switchedOff = false;
};

PictureGalleryState& pictureGalleryState() {
    static PictureGalleryState s;
    return s;
}

// A copy never takes more than this many tries to find a free number.
constexpr int kMaxPictureNumberTries = 100000;
// user-dirs.dirs is a few lines; anything much larger is not one.
constexpr std::uintmax_t kMaxUserDirsBytes = 64 * 1024;

std::string pictureErrnoText(int e) { return std::error_code(e, std::generic_category()).message(); }

// Loops because write may take only part of the data. A false return leaves errno as write set it,
// and addPicture reads it for its message.
bool writeWholeFd(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The highest n of the names "<title> <n>.jpg" already in the folder (0 when none).
int highestPictureNumber(const fs::path& folder, std::string_view title) {
    int best = 0;
    std::error_code ec;
    const std::string prefix = std::string(title) + " ";
    // With the error code passed in, a folder that cannot be opened gives an empty loop and the
    // result 0 instead of an exception.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // The 4 is the length of ".jpg"; a name must be longer than prefix and ending together, so
        // at least one character is left for the number.
        if (name.size() <= prefix.size() + 4 || name.compare(0, prefix.size(), prefix) != 0 ||
            name.compare(name.size() - 4, 4, ".jpg") != 0)
            continue;
        const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - 4);
        // Nine digits at most keep atoi within a 32-bit int.
        if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        // Gaps are not filled: with numbers 1 and 3 present the result is 3, and the next copy
        // becomes 4.
        best = std::max(best, std::atoi(digits.c_str()));
    }
    return best;
}

} // namespace

PictureGallery* PictureGallery::current() { return pictureGalleryState().gallery.get(); }

void PictureGallery::install(std::unique_ptr<PictureGallery> gallery) {
    pictureGalleryState().gallery = std::move(gallery);
}

void PictureGallery::setSwitchedOff(bool off) { pictureGalleryState().switchedOff = off; }

bool PictureGallery::switchedOff() { return pictureGalleryState().switchedOff; }

DesktopPictureFolder::DesktopPictureFolder(std::string subfolder, EnvironmentLookup env) {
    if (!env)
        env = [](const char* name) -> const char* { return std::getenv(name); };
    // Without a Pictures folder folder_ stays empty, which addPicture reports on its first call.
    if (auto pictures = picturesFolder(env))
        folder_ = *pictures / subfolder;
}

DesktopPictureFolder::DesktopPictureFolder(fs::path folder) : folder_(std::move(folder)) {}

std::optional<fs::path> DesktopPictureFolder::parseUserDirs(std::string_view text, const std::string& home) {
    std::istringstream in{std::string(text)};
    std::string line;
    std::optional<fs::path> found;
    constexpr std::string_view key = "XDG_PICTURES_DIR=";
    while (std::getline(in, line)) {
        std::size_t at = line.find_first_not_of(" \t");
        if (at == std::string::npos || line[at] == '#' || line.compare(at, key.size(), key) != 0)
            continue;
        std::string value = line.substr(at + key.size());
        while (!value.empty() && (value.back() == '\r' || value.back() == ' ' || value.back() == '\t'))
            value.pop_back();
        // The value counts only inside double quotes; the size check keeps a lone quote from
        // passing as both the opening and the closing one.
        if (value.size() < 2 || value.front() != '"' || value.back() != '"')
            continue;
        value = value.substr(1, value.size() - 2);
        constexpr std::string_view homeVar = "$HOME";
        // The variable must end the value or be followed by a slash: with home /home/ann,
        // "$HOME/Pics" becomes /home/ann/Pics, while "$HOMEPICS" is not expanded and is then
        // dropped as not absolute.
        if (value.compare(0, homeVar.size(), homeVar) == 0 &&
            (value.size() == homeVar.size() || value[homeVar.size()] == '/')) {
            if (home.empty())
                continue;
            value = home + value.substr(homeVar.size());
        }
        // Only absolute folders count; a line naming the home itself means "no Pictures folder".
        if (value.empty() || value.front() != '/')
            continue;
        fs::path folder = fs::path(value).lexically_normal();
        // A trailing slash leaves an empty file name. Dropping it turns "/home/ann/" into
        // "/home/ann", so the comparison with the home below matches.
        if (!folder.has_filename())
            folder = folder.parent_path();
        if (folder == fs::path(home).lexically_normal() || folder == fs::path("/"))
            continue;
        found = folder; // the last line wins, as the shell would read it
    }
    return found;
}

std::optional<fs::path> DesktopPictureFolder::picturesFolder(const EnvironmentLookup& env) {
    // A relative value is ignored here, and the search goes on to the config file.
    if (const char* direct = env("XDG_PICTURES_DIR"); direct && direct[0] == '/')
        return fs::path(direct);
    const char* homeVar = env("HOME");
    const std::string home = homeVar ? homeVar : "";
    fs::path config;
    if (const char* xdg = env("XDG_CONFIG_HOME"); xdg && xdg[0] == '/')
        config = xdg;
    else if (!home.empty())
        config = fs::path(home) / ".config";
    if (!config.empty()) {
        const fs::path dirs = config / "user-dirs.dirs";
        std::error_code ec;
        // If the size cannot be read, file_size returns the largest value of its type, so the
        // limit rejects that case too.
        if (fs::is_regular_file(dirs, ec) && fs::file_size(dirs, ec) <= kMaxUserDirsBytes) {
            std::ifstream f(dirs);
            std::stringstream text;
            text << f.rdbuf();
            if (auto p = parseUserDirs(text.str(), home))
                return p;
        }
    }
    if (home.empty() || home.front() != '/')
        return std::nullopt;
    return fs::path(home) / "Pictures";
}

std::optional<std::string> DesktopPictureFolder::addPicture(std::span<const std::uint8_t> jpeg,
                                                            std::string_view title) {
    auto fail = [](const std::string& why) -> std::optional<std::string> {
        logWarning("DesktopPictureFolder: " + why + "; the photograph stays in the game only");
        return std::nullopt;
    };
    if (folder_.empty()) {
        // A missing folder is logged once per gallery, not for every picture.
        if (warned_)
            return std::nullopt;
        warned_ = true;
        return fail("no Pictures folder (no home)");
    }
    // The explicit length 3 keeps the NUL character in the set. Refusing separators and a leading
    // dot keeps the title a single, visible file name inside folder_.
    if (title.empty() || title.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos ||
        title.front() == '.')
        return fail("refused the picture name \"" + std::string(title) + "\"");
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec)
        return fail("cannot create " + folder_.string() + ": " + ec.message());

    // The temporary file sits in the target folder because a hard link cannot cross file systems.
    // The process id keeps two running programs apart, and the unlink clears a leftover that would
    // make O_EXCL fail.
    const fs::path temp = folder_ / ("." + std::string(title) + ".tmp-" + std::to_string(::getpid()));
    ::unlink(temp.c_str());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return fail("cannot create " + temp.string() + ": " + pictureErrnoText(errno));
    // Syncing before the link means the final name appears only once the data has been written
    // out. The error is saved at once, since close and unlink may change errno.
    bool ok = writeWholeFd(fd, jpeg) && ::fsync(fd) == 0;
    int err = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return fail("cannot write " + temp.string() + ": " + pictureErrnoText(err));
    }
    // link() refuses an existing name, so a picture that is there (or one another program just made)
    // is never replaced: the copy moves on to the next number.
    int n = highestPictureNumber(folder_, title) + 1;
    for (int tries = 0; tries < kMaxPictureNumberTries; ++tries, ++n) {
        const fs::path target = folder_ / (std::string(title) + " " + std::to_string(n) + ".jpg");
        // Both names now refer to the same file, so removing the temporary one leaves the picture
        // in place.
        if (::link(temp.c_str(), target.c_str()) == 0) {
            ::unlink(temp.c_str());
            return target.string();
        }
        // Only a taken name is worth another number; any other error ends the search.
        if (errno != EEXIST) {
            err = errno;
            ::unlink(temp.c_str());
            return fail("cannot name " + target.string() + ": " + pictureErrnoText(err));
        }
    }
    ::unlink(temp.c_str());
    return fail("no free picture number in " + folder_.string());
}

} // namespace eng
