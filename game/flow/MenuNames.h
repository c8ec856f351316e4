#pragma once
#include <array>
#include <string_view>

// Scene names and scene object names of the pony menu "Menu", as its builder lays them out and its
// components look them up.
namespace menunames {

// Scenes the menu opens, and its own.
inline constexpr std::string_view Menu = "Menu";
inline constexpr std::string_view Gallery = "Gallery";
inline constexpr std::string_view Credits = "Credits";

// The five ponies, each with the collider a tap on it hits and the play scene it opens.
struct MenuPony {
    std::string_view pony;     ///< the pony's object ("GIRLY")
    std::string_view collider; ///< its touch area ("goGIRLY")
    std::string_view scene;    ///< its play scene ("s_girly")
};
inline constexpr std::array<MenuPony, 5> kMenuPonies = {{
    {"GIRLY", "goGIRLY", "s_girly"},
    {"SPORTY", "goSPORTY", "s_sporty"},
    {"HAFLINGER", "goHAFLINGER", "s_halfinger"},
    {"NERD", "goNERD", "s_nerd"},
    {"KID", "goKID", "s_kid"},
}};

// Touch areas of the buttons and the hint arrow.
inline constexpr std::string_view goGallery = "goGallery";
inline constexpr std::string_view goGallery2 = "goGallery2";
inline constexpr std::string_view goCredits = "goCredits";
inline constexpr std::string_view goMoreApp = "goMoreApp";
inline constexpr std::string_view goArrow = "goArrow";

// Pictures: the buttons with their pressed states, and the hint arrow.
inline constexpr std::string_view Gallery_Gallery = "Gallery:Gallery_Gallery";
inline constexpr std::string_view Gallery_Gallery_active = "Gallery:Gallery_Gallery_active";
inline constexpr std::string_view Credits_Credits = "Credits:Credits_Credits";
inline constexpr std::string_view Credits_Credits_active = "Credits:Credits_Credits_active";
inline constexpr std::string_view MoreApps_MoreApps = "MoreApps:MoreApps_MoreApps";
inline constexpr std::string_view MoreApps_MoreApps_acitve = "MoreApps:MoreApps_MoreApps_acitve";
inline constexpr std::string_view More_Arrow = "More:More_Arrow";

// The drag area of a strip that MenuCamera scrolls: only pointer rays that hit a collider of this name
// (on the scroller's layers) move the strip.
inline constexpr std::string_view Cube = "Cube";

// The music and the input blocker (resources), and the blocker's copy.
inline constexpr std::string_view audiobg = "audiobg";
inline constexpr std::string_view LoadingCollider = "LoadingCollider";
inline constexpr std::string_view LoadingColliderClone = "LoadingCollider(Clone)";

// The localized button folders: folder + language code + "/" + picture.
inline constexpr std::string_view GalleryLangFolder = "GalleryLang/Gallery_";
inline constexpr std::string_view MoreAppsFolder = "MoreApps/MoreApps_";

// The animator state a chosen pony plays.
inline constexpr std::string_view happy = "happy";

} // namespace menunames
