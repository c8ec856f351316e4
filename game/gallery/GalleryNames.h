#pragma once
#include <array>
#include <string_view>

// Tags of the gallery's scrolling backdrops: only pointer hits on colliders with this tag drag the
// camera of MoveCamera and Z_Gallery_MoveCamera. The gallery wall and every frame carry it too.
namespace tags {

inline constexpr std::string_view GalleryBG = "GalleryBG";

} // namespace tags

// Scene, object and resource names of the gallery scene "Gallery", as its builder lays them out and
// Z_Gallery, Z_Gallery_Flame and GetPhoto_AutoSave look them up.
namespace gallerynames {

inline constexpr std::string_view Gallery = "Gallery";
inline constexpr std::string_view Menu = "Menu";

// Buttons, the frames' parts and the wall.
inline constexpr std::string_view HomeButton = "HomeButton";
inline constexpr std::string_view TrashCan_TtrunOff = "TrashCan_TtrunOff"; // the closed can
inline constexpr std::string_view TrashCan_Open = "TrashCan_Open";
inline constexpr std::string_view Delete_X = "Delete_X";
inline constexpr std::string_view FlameCollider = "FlameCollider"; // + photograph index: a photograph's frame
inline constexpr std::string_view DecorationFlame = "_Flame";      // in the name of every decoration frame
inline constexpr std::string_view GalleryBackGroundClone = "GalleryBackGround(Clone)";
inline constexpr std::string_view BackgroundWord = "BG"; // in the name of every other piece of background
inline constexpr std::string_view galleryFlameParent = "galleryFlameParent";
inline constexpr std::string_view BG_BG1p = "BG_BG1p";
inline constexpr std::string_view SectionPrefix = "Gallery"; // + section number: an added wall section

// Resources: a wall section, a background tile and the frames ("Gallery/" + prefix + shape).
inline constexpr std::string_view GalleryElement = "Gallery/GalleryElement";
inline constexpr std::string_view GalleryBackGround = "Gallery/GalleryBackGround";
inline constexpr std::string_view FrameFolder = "Gallery/";
inline constexpr std::string_view IpadPrefix = "Ipad/ipad_";
inline constexpr std::string_view Iphone4Prefix = "Iphone4/ip4_";
inline constexpr std::string_view Iphone5Prefix = "Iphone5/ip5_";
inline constexpr std::array<std::string_view, 3> kPrefixes = {IpadPrefix, Iphone4Prefix, Iphone5Prefix};
inline constexpr std::array<std::string_view, 7> kShapes = {"FlameA", "FlameB", "FlameC", "FlameD",
                                                            "FlameE", "FlameF", "FlameG"};

// The decoration pieces that move when there is no photograph.
inline constexpr std::string_view ipad_FlameEClone = "ipad_FlameE(Clone)";
inline constexpr std::string_view IPad_FlameAClone = "IPad_FlameA(Clone)";
inline constexpr std::string_view IPad_FlameA = "IPad_FlameA"; // the root name of the ipad FlameA template
inline constexpr std::string_view DoubleAwardA = "DoubleAwardA";
inline constexpr std::string_view Horse2p_2x2_Horse2pA = "Horse2p_2x2_Horse2pA";

// Files of the data folder.
inline constexpr std::string_view PhotoPattern = "*.jpg";
inline constexpr std::string_view PhotoExtension = ".jpg";
inline constexpr std::string_view LookExtension = ".txt";
inline constexpr std::string_view BoothScratch = "aaaaa.jpg";
inline constexpr std::string_view MenuScratch = "image.jpg";

// The ponies a frame can open: the word in a photograph's file name, the upper-case name of a
// decoration picture, and the play scene.
struct GalleryPony {
    std::string_view fileWord;    ///< in a photograph's name ("kid")
    std::string_view pictureName; ///< a decoration picture's name in upper case ("KID")
    std::string_view scene;       ///< the play scene ("s_kid")
};
// In the order the file names are tested.
inline constexpr std::array<GalleryPony, 5> kFileWordOrder = {{
    {"sporty", "SPORTY", "s_sporty"},
    {"nerd", "NERD", "s_nerd"},
    {"girly", "GIRLY", "s_girly"},
    {"kid", "KID", "s_kid"},
    {"halfinger", "HALFINGER", "s_halfinger"},
}};
// In the order the picture names are tested.
inline constexpr std::array<GalleryPony, 5> kPictureOrder = {{
    {"girly", "GIRLY", "s_girly"},
    {"halfinger", "HALFINGER", "s_halfinger"},
    {"kid", "KID", "s_kid"},
    {"nerd", "NERD", "s_nerd"},
    {"sporty", "SPORTY", "s_sporty"},
}};

} // namespace gallerynames
