#pragma once
#include <array>
#include <string_view>

// Scene names, resource paths and stored-setting keys of the start-up and loading scenes.
namespace startup {

inline constexpr std::string_view StartupScene = "Startup"; // the app's first scene; nothing loads it by name
inline constexpr std::string_view LoadingScene = "LoadingScene";
inline constexpr std::string_view MenuScene = "Menu";
inline constexpr std::string_view LogoFilmScene = "LogoFilm"; // renders the pictures of the logo film

inline constexpr std::string_view DayCountKey = "daycount";
inline constexpr const char* LogoFilmFile = "logo.mp4";
inline constexpr std::string_view LoadingBoxPrefix = "LoadingAnimation/LoadingStyleBox_";
inline constexpr std::string_view LoadingBoxFallback = "LoadingAnimation/LoadingStyleBox_en";
inline constexpr std::string_view LoadingIndicator = "LoadingAnimation";   // template of the corner indicator
inline constexpr std::string_view LoadingFrames = "loading/LoadingFrame_"; // + two digits 00 ... 15
inline constexpr int FlipbookFrames = 16;

} // namespace startup
