#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ms {

/// Longest frame the game steps: longer real frames (a stall, a debugger) count as this long.
inline constexpr float kMaxFrameSeconds = 0.1f;
/// Shortest --fixed-dt accepted.
inline constexpr float kMinFixedDt = 0.001f;
/// Longest --fixed-dt accepted: no longer than the longest real frame, so fixed runs play like real ones.
inline constexpr float kMaxFixedDt = kMaxFrameSeconds;

/// Command-line settings of the game executable.
struct AppOptions {
    bool help = false;    ///< --help: print usage and exit
    std::string scene;    ///< --scene NAME (empty: the default scene)
    std::string look;     ///< --look NAME: a pony word or a photograph's name, applied when a play scene opens
    std::string keepLook; ///< --keep-look NAME: after the last frame, write the look file of photograph NAME
    int width = 1280;     ///< --size WxH
    int height = 720;
    bool fullscreen = false;            ///< --fullscreen
    std::string dataDir;                ///< --data-dir DIR
    std::string lang;                   ///< --lang CODE (checked with languageOverrideFor, LaunchChecks.h)
    bool headless = false;              ///< --headless (also chosen when no display is available)
    int frames = -1;                    ///< --frames N (-1: no limit)
    float seconds = -1;                 ///< --seconds S of game time (-1: no limit)
    float fixedDt = 0;                  ///< --fixed-dt S (0: real time)
    std::optional<unsigned> seed;       ///< --seed N
    std::string script;                 ///< --script FILE of scripted input
    std::optional<unsigned> randomPlay; ///< --random-play SEED: seeded random gestures (RandomPlayer.h)
    std::string screenshot;             ///< --screenshot FILE written after the last frame
    std::string screenshotDir;          ///< --screenshots DIR
    int every = 0;                      ///< --every N frames for --screenshots (0: 60)
    bool noPictureCopy = false;         ///< --no-picture-copy: booth photographs stay out of the Pictures folder
    bool startupClock = false;          ///< --startup-clock: print the wall clock once the first frame is drawn
};

/// An argument in double quotes for an error line, control characters (a newline would split the line) as '?'.
std::string quotedArg(std::string_view text);
/// Parses argv (names and paths may not be empty); on a bad argument returns nullopt and sets error to a one-line
/// reason.
std::optional<AppOptions> parseAppOptions(const std::vector<std::string>& args, std::string& error);
/// The --help text.
std::string appUsage();

} // namespace ms
