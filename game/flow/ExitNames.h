#pragma once
#include <string_view>

// Resource paths, object names and timings of the exit dialog and the credits scene.
namespace exitnames {

// The dialog: one resource per app language code, the English one as the fallback.
inline constexpr std::string_view ExitPrefix = "Exit/Exit_";
inline constexpr std::string_view ExitFallback = "Exit/Exit_en";
inline constexpr std::string_view OkButton = "OK_OK";
inline constexpr std::string_view CrossButton = "X_X";
// The small close marks, one per dialog background (wide, 4:3, 3:2 screens).
inline constexpr std::string_view CloseMark169 = "X_X_16bi9";
inline constexpr std::string_view CloseMark43 = "X_X_4bi3";
inline constexpr std::string_view CloseMark32 = "X_X_3bi2";
// The tap-sound key both buttons and the close marks sound with.
inline constexpr std::string_view TapKey = "photobooth";

} // namespace exitnames

namespace creditsnames {

inline constexpr std::string_view Scene = "Credits";
inline constexpr std::string_view MenuScene = "Menu";
inline constexpr std::string_view Player = "Credits_01"; // carries CreditsPlay
inline constexpr std::string_view FirstPage = "PAGE1_CharacterDesign";
inline constexpr std::string_view SkipCollider = "goCollider";
inline constexpr std::string_view BackButton = "BackButton";
inline constexpr std::string_view InputBlocker = "LoadingCollider"; // resource put up while leaving

} // namespace creditsnames
