#pragma once
#include <array>

#include "engine/core/Math.h"

// The pony menu's layout in world units. The panorama root faces the camera, which stands at z 20
// looking back along -z (the scrolling camera keeps it there), so the root is turned half a round
// about y too: in the root's own coordinates +x is the screen's right and more positive z is farther.
// The UI sits on the camera itself, in its own coordinates (+x right, +y up, +z in front).
namespace ms::content::menulayout {

inline constexpr float kHalfHeight = 10.125f; // the panorama's height fills the view
inline constexpr float kCameraZ = 20.0f;
inline constexpr eng::Vec2 kPanoramaSize{66.0f, 20.25f};
inline constexpr float kPanoramaZ = 30.0f; // local depth of the backdrop in the root
inline constexpr float kPonyZ = 10.0f;
inline constexpr float kTouchZ = 4.0f; // the ponies' touch areas lie in front of their pictures

// Border markers (root x): the screen's edges spring back onto B (left end) and C (right end), three
// units inside the picture so an overshoot shows more meadow; the
// camera's x stays between D and A, which leave room to overshoot the ends on a 4:3 screen.
inline constexpr float kSoftLeft = -30.0f;
inline constexpr float kSoftRight = 30.0f;
inline constexpr float kOvershoot = 2.0f;
inline constexpr float kNarrowHalfWidth = kHalfHeight * 4.0f / 3.0f;

// The ponies, left to right as seen, in two rows: those in front stand lower and larger.
struct MenuPonySpot {
    int ponyscene;   ///< 1 SPORTY ... 5 KID
    eng::Vec2 floor; ///< root position of the pony's model root
    float scale;
};
inline constexpr std::array<MenuPonySpot, 5> kPonySpots = {{
    {2, {-19.5f, -9.6f}, 0.46f}, // GIRLY by the pond
    {1, {-9.5f, -6.2f}, 0.40f},  // SPORTY
    {4, {0.5f, -9.8f}, 0.48f},   // HAFLINGER
    {3, {10.5f, -6.2f}, 0.40f},  // NERD
    {5, {21.5f, -9.4f}, 0.44f},  // KID at the stable door
}};
// The touch area of a pony in its model's own units (the model's muzzle is at -14, its tail at 11).
inline constexpr eng::Vec2 kPonyTouchCenter{-1.5f, 9.5f};
inline constexpr eng::Vec2 kPonyTouchSize{24.0f, 17.0f};

// Buttons on the camera: 2:1 pictures a tenth of the view height in from the top corners.
inline constexpr eng::Vec2 kButtonSize{6.4f, 3.2f};
inline constexpr float kButtonInset = 0.9f; // from the top and side edges
inline constexpr float kUiZ = 8.0f;
inline constexpr float kPressedLift = 0.05f; // the pressed picture lies just in front of the button
inline constexpr float kMoreAppsGap = 0.6f;  // between the gallery and the more-apps buttons

// The hint arrow: at the right edge, in the sky, pointing on along the panorama. The menu moves the arrow's
// parent to local x 3.46 (screen type 2) or 6 (type 1) and leaves it at 0 on 16:9 screens, so its
// anchor is placed to make each of those land the arrow kArrowInset in from the right edge.
inline constexpr eng::Vec2 kArrowSize{4.2f, 3.675f};
inline constexpr float kArrowInset = 2.8f;
inline constexpr float kArrowY = 2.6f;
inline constexpr float kArrowTypeX[4] = {0.0f, 6.0f, 3.46f, 0.0f}; // by screen type 1 ... 3
inline constexpr float kArrowNudge = 0.5f;                         // its little push to the right
inline constexpr float kArrowNudgeTime = 0.6f;

// The fade object and the input blocker on the camera.
inline constexpr float kDarkZ = 2.0f;
inline constexpr float kCoverMargin = 2.0f;
inline constexpr eng::Vec2 kBlockerSize{200.0f, 100.0f};

} // namespace ms::content::menulayout
