#include "engine/platform/DesktopPlatform.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"

extern char** environ;

namespace eng {

namespace {

// Children started by posixSpawn that have not been reaped yet. The link opener usually exits at once
// (the browser it starts lives on by itself), so reaping on the next call keeps at most a few zombies.
std::vector<pid_t>& pendingChildren() {
    static std::vector<pid_t> pids;
    return pids;
}

void reapFinishedChildren() {
    auto& pids = pendingChildren();
    std::erase_if(pids, [](pid_t pid) {
        int status = 0;
        pid_t r = waitpid(pid, &status, WNOHANG);
        return r == pid || (r < 0 && errno == ECHILD);
    });
}

} // namespace

DesktopPlatform::DesktopPlatform() : spawner_(&DesktopPlatform::posixSpawn) {}

DesktopPlatform::DesktopPlatform(ProcessSpawner spawner) : spawner_(std::move(spawner)) {
    if (!spawner_)
        spawner_ = &DesktopPlatform::posixSpawn;
}

std::string DesktopPlatform::systemLocale() const {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        if (v && *v)
            return v;
    }
    return {};
}

bool DesktopPlatform::openURL(const std::string& url) { return spawner_({"xdg-open", url}); }

bool DesktopPlatform::posixSpawn(const std::vector<std::string>& argv) {
    reapFinishedChildren();
    if (argv.empty() || argv[0].empty()) {
        logError("DesktopPlatform::posixSpawn: no program given");
        return false;
    }
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The opener must not read the game's terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    pid_t pid = 0;
#ifdef __EMSCRIPTEN__
    // A page starts no programs (the browser build opens links through its own services).
    int rc = ENOSYS;
#else
    int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
#endif
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        logError("DesktopPlatform: could not start " + argv[0] + ": " + std::strerror(rc));
        return false;
    }
    pendingChildren().push_back(pid);
    return true;
}

} // namespace eng
