/*
 * Checks start-up values and makes sure there is a folder that takes writes. dataDirProblem
 * refuses only a path that names something other than a folder; whether it can be written is found
 * out by DataFolderGuard, which probes the folder Files has at that moment. A chosen folder must
 * therefore be set before the guard is built. When the probe fails, the guard fills a temporary
 * folder, points Files at it and deletes it in its destructor, so the guard has to outlive the
 * last use of the data folder.
 */
#include "LaunchChecks.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "AppOptions.h"
#include "engine/core/Log.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/storage/Files.h"
#include "game/flow/MenuPlayLang.h"

namespace ms {

namespace fs = std::filesystem;

namespace {

// What the copy of an unwritable folder may take: a gallery of photographs, not a whole disk.
constexpr std::uintmax_t kStandInMaxBytes = std::uintmax_t{512} << 20;

// Empty when a file can be made in the folder (made and removed again), else the reason.
std::string dataFolderWriteProblem(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        return ec.message();
    const fs::path probe = folder / (".write-check-" + std::to_string(::getpid()));
    // O_EXCL makes the open fail rather than touch a file already there, and the process id in the
    // name keeps two running games apart.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return std::strerror(errno);
    // Creating the file proves too little: a full disk may still take an empty file but not a byte
    // of content.
    const bool wrote = ::write(fd, "x", 1) == 1;
    // Saved at once, because close and unlink may change errno before the message is made.
    const int writeErrno = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    return wrote ? std::string() : std::strerror(writeErrno);
}

// Copies the regular files and folders under from into to, as far as they can be read.
void copyReadableTree(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    std::uintmax_t copied = 0;
    // ec belongs to the walk and ends it; entryEc belongs to one entry, so a single unreadable
    // file does not stop the rest.
    fs::recursive_directory_iterator it(from, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code entryEc;
        const fs::path target = to / fs::relative(it->path(), from, entryEc);
        if (entryEc)
            continue;
        // symlink_status does not follow links, so a link is neither folder nor regular file here
        // and is left out.
        const fs::file_status st = it->symlink_status(entryEc);
        if (fs::is_directory(st)) {
            // The walk reaches a folder before its contents, so the target folder is there when
            // its files are copied.
            fs::create_directories(target, entryEc);
        } else if (fs::is_regular_file(st)) {
            const std::uintmax_t size = it->file_size(entryEc);
            // A file that would pass the limit of 512 MiB is skipped, not the end of the copy:
            // with 500 MiB copied, a 20 MiB file is left out but a later 5 MiB one still fits.
            if (entryEc || copied + size > kStandInMaxBytes)
                continue;
            if (fs::copy_file(it->path(), target, entryEc))
                copied += size;
        }
    }
}

} // namespace

std::optional<std::string> languageOverrideFor(std::string_view value) {
    // The codes the language menu writes ("jp", "dk", "se", "thai") are no locale codes; name them.
    for (const auto& [name, code] : MenuPlayLanguage::languageTable())
        if (code == value)
            return name;
    // The text is returned unchanged, so the override may hold either a language name or a locale.
    if (eng::systemLanguageFromName(value) != eng::SystemLanguage::Unknown ||
        eng::systemLanguageFromLocale(value) != eng::SystemLanguage::Unknown)
        return std::string(value);
    return std::nullopt;
}

std::optional<std::string> dataDirProblem(const fs::path& folder) {
    std::error_code ec;
    // A missing folder passes, as does one whose status cannot be read; the guard's probe deals
    // with both. Links are followed, so a link to a folder counts as a folder.
    const fs::file_status st = fs::status(folder, ec);
    if (fs::exists(st) && !fs::is_directory(st))
        return "--data-dir " + quotedArg(folder.string()) + " is not a folder";
    return std::nullopt;
}

DataFolderGuard::DataFolderGuard() {
    const fs::path folder = eng::Files::dataFolder();
    const std::string problem = dataFolderWriteProblem(folder);
    if (problem.empty())
        return;
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "manestreet-readonly-XXXXXX").string();
    // mkdtemp replaces the six X's in pattern itself, which then holds the new folder's name. On
    // failure stand_in_ stays empty and the destructor removes nothing.
    if (ec || ::mkdtemp(pattern.data()) == nullptr) {
        eng::logError("manestreet: cannot write in the data folder " + quotedArg(folder.string()) + " (" + problem +
                      ") nor make a temporary one; nothing will be saved");
        return;
    }
    stand_in_ = pattern;
    // Filled before Files is switched over, while folder still names the original.
    copyReadableTree(folder, stand_in_);
    eng::Files::setDataFolder(stand_in_);
    eng::logWarning("manestreet: cannot write in the data folder " + quotedArg(folder.string()) + " (" + problem +
                    "); playing without saving");
}

DataFolderGuard::~DataFolderGuard() {
    if (stand_in_.empty())
        return;
    // With an error code remove_all reports failure instead of throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(stand_in_, ec);
}

} // namespace ms
