#pragma once
#include <array>
#include <string_view>

// Scene object names and tags of the play scenes that the scene builders, the components and the
// tests look up, each named as it is written (a space dropped). The main camera's tag and the
// default tag are the engine's: eng::Camera::kMainTag and eng::Object::kUntagged.
namespace names {

// Cameras.
inline constexpr std::string_view MainCamera = "Main Camera";
inline constexpr std::string_view Camera_Filter = "Camera_Filter"; // the fade and photo camera

// Screen buttons (layer UI), the object whose UI_Btn answers them, and the guard over the home button
// while the scene fades in.
inline constexpr std::string_view HoneButton = "HoneButton";
inline constexpr std::string_view CameraButton = "CameraButton";
inline constexpr std::string_view BackButton = "BackButton";
inline constexpr std::string_view A_StaticObj = "A_StaticObj";
inline constexpr std::string_view bt = "bt"; // under "A_StaticObj": the buttons, hidden as one
inline constexpr std::string_view homecollider = "homecollider";

// Toolbar.
inline constexpr std::string_view ToolBarRoot = "ToolBarRoot";
inline constexpr std::string_view PageRoot = "PageRoot";
inline constexpr std::string_view Toolbar = "Toolbar";
inline constexpr std::string_view ToolbarPhoto = "ToolbarPhoto"; // the photo booth's page
inline constexpr std::string_view SwatchStrip = "SwatchStrip";
inline constexpr std::string_view D_COLOURLAB_Swatch = "D_COLOURLAB_Swatch";           // in every swatch's name
inline constexpr std::string_view D_COLOURLAB_SwatchStart = "D_COLOURLAB_SwatchStart"; // + k: start swatch k

// The pony models' colour colliders shared by every pony, and the accessory drop area.
inline constexpr std::string_view frontHoof_Collider = "frontHoof_Collider";
inline constexpr std::string_view backHoof_Collider = "backHoof_Collider";
inline constexpr std::string_view legf_Collider = "legf_Collider";
inline constexpr std::string_view legb_Collider = "legb_Collider";
inline constexpr std::string_view Collider_F_ACCESSOIRES = "Collider_F_ACCESSOIRES";

// Session state, sound players and the fade.
inline constexpr std::string_view ActionScripts = "ActionScripts";
inline constexpr std::string_view goTabSound = "goTabSound";
inline constexpr std::string_view goToolAudio = "goToolAudio";
inline constexpr std::string_view AudioWithFade = "AudioWithFade";
inline constexpr std::string_view DarkObj = "DarkObj";

} // namespace names

namespace tags {

inline constexpr std::string_view hairtag = "hairtag";                     // strands
inline constexpr std::string_view hairparent_tag = "hairparent_tag";       // the parent of a pony's strands
inline constexpr std::string_view cp_tag = "cp_tag";                       // strand handles "cp1", "cp2", "cp4"
inline constexpr std::string_view dirt_collider_tag = "dirt_collider_tag"; // dirt patches the sponge washes
inline constexpr std::string_view dirt_tag = "dirt_tag";                   // grass the brush takes off
inline constexpr std::string_view legtape_tag = "legtape_tag";
inline constexpr std::string_view sticker = "sticker";
// Toolbar page backgrounds: the booth page and the toolbar frame carry ToolBarTag, page g carries
// ToolBarState[g].
inline constexpr std::string_view ToolBarTag = "ToolBarTag";
inline constexpr std::array<std::string_view, 6> ToolBarState = {"ToolBarState0", "ToolBarState1", "ToolBarState2",
                                                                 "ToolBarState3", "ToolBarState4", "ToolBarState5"};

} // namespace tags
