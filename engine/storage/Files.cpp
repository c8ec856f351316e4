/*
 * Stores and fetches whole files below a data folder. Calls that take a FileLocation pass it
 * through Files::resolve, which refuses and logs a bad path, then hand the resulting path to a
 * helper here that does the system calls. Writes fill a temporary file beside the target and
 * rename it into place, so a reader finds either the old contents or the new. Failures come back
 * as false or nullopt, while listings skip what they cannot read. The chosen folder, the temporary
 * name counter and the change count are shared process-wide, so set the folder before the first
 * relative path is used.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/core/Log.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

struct FilesState {
    fs::path folder; // empty: the default
    unsigned tempCounter = 0;
    std::uint64_t changes = 0; // successful writes and deletions
};

// Being a function-local static, the state is built on first use, so it also works when called
// during static initialization elsewhere.
FilesState& filesState() {
    static FilesState s;
    return s;
}

// Worked out afresh on each call from the environment. A relative XDG_DATA_HOME is ignored: with
// XDG_DATA_HOME=data and HOME=/home/u, the result lies under /home/u/.local/share.
fs::path defaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return fs::path(xdg) / "manestreet";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/manestreet";
    // No home at all (a bare service account): stay next to the working directory rather than fail.
    return fs::current_path() / "manestreet-data";
}

std::string errnoText(int e) { return std::strerror(e); }

// Writes everything, retrying short writes and interruptions.
bool writeFully(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            // An interrupted call wrote nothing, so the same range is tried again. On other errors
            // errno is left untouched for the caller to report.
            if (errno == EINTR)
                continue;
            return false;
        }
        // After a short write only the rest remains: 60 of 100 bytes written moves data on by 60
        // and leaves size at 40.
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; a failure here loses nothing that was not already at risk.
void syncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

constexpr std::string_view kTempMarker = ".tmp-";

// A temporary file of atomicWrite is "." + target name + ".tmp-" + pid + "-" + counter; gives its pid.
std::optional<long> temporaryOwner(std::string_view name) {
    if (name.size() < 2 || name.front() != '.')
        return std::nullopt;
    // The last marker counts, since the target's own name may contain one: ".a.tmp-b.tmp-12-3"
    // still yields 12. A marker at position 0 means the leading dot belongs to the marker and no
    // target name precedes it.
    const std::size_t at = name.rfind(kTempMarker);
    if (at == std::string_view::npos || at == 0)
        return std::nullopt;
    std::string_view rest = name.substr(at + kTempMarker.size());
    const std::size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash + 1 == rest.size())
        return std::nullopt;
    auto digits = [](std::string_view d) {
        return !d.empty() && std::all_of(d.begin(), d.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // At most nine digits are accepted, so std::stol below cannot go out of range even where long
    // has 32 bits. A second dash, as in "12-3-4", fails the digit test.
    if (!digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1)) || dash > 9)
        return std::nullopt;
    return std::stol(std::string(rest.substr(0, dash)));
}

// Replaces target with bytes in one step, creating missing parent folders. The order matters: the
// data is synced before the rename, so that after a crash the new name does not point at contents
// that never reached the disk, and the folder is synced last.
bool atomicWrite(const char* op, const fs::path& target, std::span<const std::uint8_t> bytes) {
    std::error_code ec;
    fs::path folder = target.parent_path();
    if (!folder.empty()) {
        fs::create_directories(folder, ec);
        if (ec) {
            logError(std::string(op) + ": cannot create folder " + folder.string() + ": " + ec.message());
            return false;
        }
    }
    // The temporary sits in the target's folder because rename cannot cross file systems. Writing
    // "a.txt" as process 412 for the first time gives ".a.txt.tmp-412-1". temporaryOwner parses
    // this format, so change both together.
    fs::path temp = folder / ("." + target.filename().string() + std::string(kTempMarker) + std::to_string(::getpid()) +
                              "-" + std::to_string(++filesState().tempCounter));
    // O_EXCL makes the open fail if the name already exists, rather than write into a file left by
    // someone else.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        logError(std::string(op) + ": cannot create " + temp.string() + ": " + errnoText(errno));
        return false;
    }
    bool ok = writeFully(fd, bytes.data(), bytes.size());
    // errno is saved at once, because the close and unlink below may overwrite it before it is
    // logged.
    int err = ok ? 0 : errno;
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        err = errno;
    }
    // close runs whether or not the write succeeded, but its error is kept only when no earlier
    // one exists.
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        logError(std::string(op) + ": cannot write " + target.string() + ": " + errnoText(err));
        return false;
    }
    syncFolder(folder.empty() ? fs::path(".") : folder);
    ++filesState().changes;
    return true;
}

} // namespace

void Files::setDataFolder(const fs::path& folder) {
    // Every path handed out is absolute (settings and listings go through FileLocation::absolute), so a
    // relative folder is fixed against the working directory now, before anything can change it.
    std::error_code ec;
    // An empty folder stays empty, which dataFolder reads as a request for the default.
    fs::path full = folder.empty() ? folder : fs::absolute(folder, ec);
    if (ec) {
        logError("Files::setDataFolder: cannot resolve " + folder.string() + ": " + ec.message() +
                 "; using the default data folder");
        full.clear();
    }
    // Normalizing works on the text alone: "/a/./b/../c" becomes "/a/c" without looking at the
    // disk.
    filesState().folder = full.lexically_normal();
}

fs::path Files::dataFolder() {
    const fs::path& f = filesState().folder;
    return f.empty() ? defaultDataFolder() : f;
}

std::string Files::persistentDataPath() {
    std::string s = dataFolder().string();
    // A normalized folder can keep its trailing slash, as "/data/" does. The size test leaves the
    // root "/" intact.
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

// The length 3 is given explicitly because the set of refused characters ends in a NUL, which a
// plain literal conversion would drop.
bool Files::isPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// Stricter than isPlainFileName: a leading dot, which atomicWrite's temporaries have, and ".."
// anywhere are refused too, so "a..b" fails here but passes isSafeRelativePath.
std::optional<std::string> Files::checkedFileName(std::string_view name, std::string_view origin) {
    const bool ok = isPlainFileName(name) && name.front() != '.' && name.find("..") == std::string_view::npos;
    if (!ok) {
        std::string shown(name.substr(0, std::min<std::size_t>(name.size(), 120)));
        std::replace(shown.begin(), shown.end(), '\0', '?');
        logError(std::string(origin) + ": refused the file name \"" + shown +
                 "\" (not a plain name in the data folder)");
        return std::nullopt;
    }
    return std::string(name);
}

// Each part between slashes must be a plain name. "styles/a.txt" is checked as "styles" and
// "a.txt", while "a//b" and "a/" fail on their empty part.
bool Files::isSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/')
        return false;
    std::size_t start = 0;
    while (true) {
        std::size_t end = path.find('/', start);
        std::string_view part = path.substr(start, end == std::string_view::npos ? end : end - start);
        if (!isPlainFileName(part))
            return false;
        if (end == std::string_view::npos)
            return true;
        start = end + 1;
    }
}

// Logs its own refusals, so callers return on nullopt without logging again. Empty text is refused
// in both forms.
std::optional<fs::path> Files::resolve(const FileLocation& location) {
    const std::string& text = location.text();
    if (location.isAbsolute()) {
        fs::path p(text);
        if (text.empty() || !p.is_absolute() || text.find('\0') != std::string::npos) {
            logError("Files: \"" + text + "\" is not an absolute path");
            return std::nullopt;
        }
        return p;
    }
    if (!isSafeRelativePath(text)) {
        logError("Files: refused \"" + text + "\" (must be a relative path inside the data folder)");
        return std::nullopt;
    }
    return dataFolder() / text;
}

bool Files::exists(const FileLocation& location) {
    auto p = resolve(location);
    if (!p)
        return false;
    std::error_code ec;
    return fs::is_regular_file(*p, ec);
}

bool Files::deleteFile(const FileLocation& location) {
    auto p = resolve(location);
    if (!p)
        return false;
    std::error_code ec;
    // A missing file or a folder gives false without a log entry. The test follows a symbolic
    // link, but unlink removes the link itself and not what it points to.
    if (!fs::is_regular_file(*p, ec))
        return false;
    if (::unlink(p->c_str()) != 0) {
        logError("Files::deleteFile: cannot delete " + p->string() + ": " + errnoText(errno));
        return false;
    }
    ++filesState().changes;
    return true;
}

// Compare two values to learn whether a write or deletion succeeded in between. Rewriting
// identical bytes counts as well; removeLeftoverTemporaries does not.
std::uint64_t Files::changeCount() { return filesState().changes; }

bool Files::writeAllBytes(const FileLocation& location, std::span<const std::uint8_t> bytes) {
    auto p = resolve(location);
    return p && atomicWrite("Files::writeAllBytes", *p, bytes);
}

bool Files::writeAllText(const FileLocation& location, std::string_view text) {
    auto p = resolve(location);
    return p &&
           atomicWrite("Files::writeAllText", *p, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

namespace {

// Reads a whole regular file. Pipes and devices are refused before the first read: opening without
// blocking keeps a FIFO from stalling the game until a writer comes, and /dev/zero would never end.
// The limit is checked against the size and again while reading, for a file that grows meanwhile.
template <class Buffer>
std::optional<Buffer> readWhole(const fs::path& path, std::size_t maxBytes, std::string& error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        error = errnoText(errno);
        return std::nullopt;
    }
    // The reason is passed by value, so text made from errno is complete before close can change
    // errno.
    auto fail = [&](std::string reason) -> std::optional<Buffer> {
        ::close(fd);
        error = std::move(reason);
        return std::nullopt;
    };
    struct stat st {};
    // Type and size are asked of the open descriptor, not the path, so they describe the very file
    // being read even if the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0)
        return fail(errnoText(errno));
    if (!S_ISREG(st.st_mode))
        return fail("not a regular file");
    const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes)
        return fail(tooLarge);
    Buffer out;
    // Reserved only after the size check, so maxBytes bounds the request. The size is just a hint:
    // reading goes on until read returns 0.
    out.reserve(static_cast<std::size_t>(st.st_size));
    char chunk[64 * 1024];
    while (true) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(errnoText(errno));
        }
        if (n == 0)
            break;
        // out.size() never exceeds maxBytes, so the subtraction cannot wrap. With a limit of 100
        // and 90 bytes held, a chunk of 20 exceeds the remaining 10 and fails.
        if (static_cast<std::size_t>(n) > maxBytes - out.size())
            return fail(tooLarge);
        out.insert(out.end(), chunk, chunk + n);
    }
    ::close(fd);
    return out;
}

template <class Buffer>
std::optional<Buffer> readLogged(const char* op, const FileLocation& location, std::size_t maxBytes) {
    auto p = Files::resolve(location);
    if (!p)
        return std::nullopt;
    std::string error;
    auto out = readWhole<Buffer>(*p, maxBytes, error);
    if (!out)
        logError(std::string(op) + ": cannot read " + p->string() + ": " + error);
    return out;
}

// Calls fn with the path of each regular file directly in dir; a folder that cannot be read holds none.
template <class Fn> void forEachRegularFileIn(const fs::path& dir, Fn&& fn) {
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec)
        return;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec)
            break;
        // An entry whose type cannot be determined is skipped, and the walk goes on with the next.
        std::error_code typeEc;
        if (it->is_regular_file(typeEc))
            fn(it->path());
    }
}

} // namespace

std::optional<std::vector<std::uint8_t>> Files::readAllBytes(const FileLocation& location, std::size_t maxBytes) {
    return readLogged<std::vector<std::uint8_t>>("Files::readAllBytes", location, maxBytes);
}

std::optional<std::string> Files::readAllText(const FileLocation& location, std::size_t maxBytes) {
    return readLogged<std::string>("Files::readAllText", location, maxBytes);
}

// Takes the path as it is, without resolve, and logs nothing. The caller gets the reason in error,
// which is written only on failure.
std::optional<std::string> Files::readRegularFile(const fs::path& path, std::size_t maxBytes, std::string& error) {
    return readWhole<std::string>(path, maxBytes, error);
}

// Looks only directly in the data folder, not in subfolders. Files carrying this process's own id
// are removed too, as an earlier run may have had the same id, so call it while no write is in
// progress.
int Files::removeLeftoverTemporaries() {
    int removed = 0;
    const long self = static_cast<long>(::getpid());
    forEachRegularFileIn(dataFolder(), [&](const fs::path& file) {
        // Signal 0 delivers nothing and only tests whether the process exists. EPERM means it
        // exists but belongs to another user, so its file stays.
        const std::optional<long> owner = temporaryOwner(file.filename().native());
        if (!owner)
            return;
        // A live process other than this one may be writing it right now.
        if (*owner != self && (::kill(static_cast<pid_t>(*owner), 0) == 0 || errno == EPERM))
            return;
        if (::unlink(file.c_str()) == 0)
            ++removed;
    });
    if (removed > 0)
        logInfo("Files: removed " + std::to_string(removed) + " temporary file(s) left by an interrupted write");
    return removed;
}

std::vector<std::string> Files::listFiles(std::string_view pattern) {
    return listFiles(FileLocation::absolute(dataFolder()), pattern);
}

std::vector<std::string> Files::listFiles(const FileLocation& folder, std::string_view pattern) {
    if (!isPlainFileName(pattern)) {
        logError("Files::listFiles: refused pattern \"" + std::string(pattern) + "\" (must be a plain file name)");
        return {};
    }
    std::vector<std::string> out;
    // Empty relative text stands for the data folder itself and must bypass resolve, which would
    // refuse it.
    std::optional<fs::path> dir = folder.isAbsolute() || !folder.text().empty() ? resolve(folder) : dataFolder();
    if (!dir)
        return out;
    // A folder that does not exist yet holds no files.
    forEachRegularFileIn(*dir, [&](const fs::path& file) {
        std::string name = file.filename().string();
        if (matchesPattern(name, pattern))
            out.push_back(std::move(name));
    });
    // Directory order is unspecified, so sorting gives callers a repeatable result.
    std::sort(out.begin(), out.end());
    return out;
}

bool Files::matchesPattern(std::string_view name, std::string_view pattern) {
    // Greedy match with backtracking to the last '*': linear in practice, no recursion.
    std::size_t n = 0, p = 0;
    // starP is the last '*' seen and starN is where the text after its current run begins. On a
    // mismatch the run grows by one byte: for "a.b.txt" against "*.txt", starN goes 0, 1, 2, 3,
    // and from 3 the rest matches.
    std::size_t starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Stars left over once the name is used up match nothing, so "a*" accepts "a".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

} // namespace eng
