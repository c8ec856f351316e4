#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/PlatformServices.h"

namespace eng {

/// Starts a program with the given argument vector (argv[0] is looked up in PATH) without a shell;
/// returns false when it could not be started.
using ProcessSpawner = std::function<bool(const std::vector<std::string>& argv)>;

/// Platform services of a desktop (POSIX) build: the locale from LC_ALL, LC_MESSAGES or LANG (the first
/// that is set and not empty) and links opened with `xdg-open <address>`.
class DesktopPlatform : public PlatformServices {
  public:
    /// Uses posixSpawn to start the link opener.
    DesktopPlatform();
    /// Uses the given spawner (tests record the argument vector instead of starting a browser).
    explicit DesktopPlatform(ProcessSpawner spawner);

    /// Reads LC_ALL, LC_MESSAGES, LANG in that order.
    std::string systemLocale() const override;
    /// DesktopHost.
    PlatformCode platform() const override { return PlatformCode::DesktopHost; }
    /// Runs {"xdg-open", url} through the spawner.
    bool openURL(const std::string& url) override;

    /// Starts argv with posix_spawnp (stdin from /dev/null, the current environment) and does not wait;
    /// finished children are reaped on later calls. Logs and returns false on failure.
    static bool posixSpawn(const std::vector<std::string>& argv);

  private:
    ProcessSpawner spawner_;
};

} // namespace eng
