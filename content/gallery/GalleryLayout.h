#pragma once
#include <array>
#include <string_view>

#include "engine/core/Math.h"

// The gallery scene's layout in world units. The camera stands at z 20 looking back along -z, and the
// wall's root is turned half a round about y like it, so in the root's own coordinates +x runs along
// the wall to the screen's right, +y is up and more positive z is farther. The wall starts at root
// x 0; wall section k starts at root x 59.9 k. The right curtain is a root of the scene in world
// axes (its added wall sections run back along +x world, towards the wall's start).
namespace ms::content::gallerylayout {

inline constexpr float kHalfHeight = 10.125f;
inline constexpr float kCameraZ = 20.0f;

// Depths in the root (more positive is farther from the camera).
inline constexpr float kTileZ = 1.0f;
inline constexpr float kWallStripZ = 0.6f;
inline constexpr float kFrameZ = 0.0f;
inline constexpr float kDecorZ = -0.4f;
inline constexpr float kCurtainZ = -2.5f;

// A frame: its outer size and the opening the picture shows through (the art's moulding is 0.7 wide).
struct FrameShape {
    std::string_view shape;
    eng::Vec2 outer;
    bool oval;
};
inline constexpr float kFrameBorder = 0.7f;
inline constexpr std::array<FrameShape, 7> kFrameShapes = {{
    {"FlameA", {6.4f, 5.0f}, false},
    {"FlameB", {7.6f, 4.6f}, false},
    {"FlameC", {5.0f, 6.4f}, false},
    {"FlameD", {4.6f, 4.6f}, false},
    {"FlameE", {8.8f, 6.4f}, false},
    {"FlameF", {5.4f, 6.6f}, true},
    {"FlameG", {5.6f, 5.6f}, true},
}};
// Within a frame (its own coordinates, nearer is more negative): the picture, the moulding in front
// of it and the delete button in front of both, at the opening's upper right corner.
inline constexpr float kPictureZ = 0.05f;
inline constexpr float kMouldingZ = -0.05f;
inline constexpr float kDeleteZ = -0.4f;
inline constexpr float kDeleteSize = 1.6f;
inline constexpr float kFrameThickness = 0.3f;

// The 15 slots of a section, left to right in two rows (root x, y), and the slot shapes.
inline constexpr std::array<eng::Vec2, 15> kSlots = {{
    {5.6f, 2.3f},   // 1 E
    {6.0f, -4.9f},  // 2 C
    {13.5f, -4.9f}, // 3 A
    {18.5f, 3.5f},  // 4 G
    {25.3f, 3.7f},  // 5 D
    {24.8f, -5.3f}, // 6 D
    {31.2f, 2.5f},  // 7 A
    {30.9f, -5.7f}, // 8 C
    {37.5f, 2.9f},  // 9 F
    {36.6f, -5.7f}, // 10 D
    {43.6f, 2.3f},  // 11 A
    {42.1f, -5.7f}, // 12 C
    {49.6f, 3.7f},  // 13 D
    {49.0f, -5.1f}, // 14 A
    {55.8f, -0.3f}, // 15 C
}};
// The right curtain's inner edge keeps this far from the last frame (on 3:2 screens; the screen
// class's shift moves it by a unit or two either way).
inline constexpr float kCurtainGap = 3.0f;
inline constexpr eng::Vec2 kCurtainSize{7.0f, 21.5f};
// The dark stage beyond each curtain, just behind its drape and in front of the wall (the right
// curtain hangs in world axes, so there the depth is taken the other way).
inline constexpr eng::Vec2 kBackstageSize{40.0f, 24.0f};
inline constexpr float kBackstageZ = 0.5f;
// The left curtain's anchor: its inner edge, before the screen class's shift.
inline constexpr float kCurtainLAnchorX = -1.0f;
// At the ends the camera shows this much of the curtain, and may overshoot by this much more.
inline constexpr float kCurtainShown = 3.0f;
inline constexpr float kOvershoot = 2.0f;
// The nominal width / height of each screen class (class 2 takes the real screen when wider).
inline constexpr std::array<float, 3> kClassAspect = {4.0f / 3.0f, 1.5f, 16.0f / 9.0f};

// The wallpaper tiles of the first section (root x of tile j is 10.2 j) and the wall strips.
inline constexpr int kFirstTile = -2;
inline constexpr int kLastTile = 5;
inline constexpr eng::Vec2 kTileSize{10.2f, 21.0f};
inline constexpr float kStripLength = 62.0f;
inline constexpr float kFirstStripX = -26.0f; // the first section's strip reaches behind the left curtain
inline constexpr eng::Vec2 kFloorSize{62.0f, 2.0f};
inline constexpr float kFloorY = -9.2f;
inline constexpr eng::Vec2 kRailSize{62.0f, 1.2f};
inline constexpr float kRailY = 6.9f;

// The decoration pieces where a wall with photographs has them (root x, y): the rosettes hang where
// the empty wall has them too (Z_Gallery::kEmptyAward), the toy horse stands on the floor before a
// frame's corner. An empty wall moves it and two decoration frames to the places Z_Gallery knows;
// the slots leave those free.
inline constexpr eng::Vec2 kAwardSize{2.4f, 2.72f};
inline constexpr eng::Vec2 kHorseAt{47.8f, -8.3f};
inline constexpr eng::Vec2 kHorseSize{2.2f, 2.2f};

// Buttons on the camera (their depth; Z_Gallery places them in the corners), the fade and the blocker.
inline constexpr float kButtonDepth = 10.0f;
inline constexpr float kHomeSize = 3.0f;
inline constexpr float kTrashPicture = 2.0f; // the can's rest scale is 1.59
inline constexpr float kDarkDepth = 6.0f;
inline constexpr float kCoverMargin = 2.0f;

} // namespace ms::content::gallerylayout
