#pragma once
#include "engine/core/Math.h"
#include "game/core/ToolbarLayout.h"

// The play scenes' layout in world units. The toolbar numbers the game components read (the toolbar
// top, the booth page's page-root x, the white-dot rule) come from game/core/ToolbarLayout.h; those
// and the numbers the components use as they stand (the swatch at y 8, the head zone, the booth
// boards at y 7.68 and -8, the hose at y 16.2) fix the ones below; content/README.md explains how.
namespace ms::content::layout {

// Depths (the cameras look along +z; more negative is nearer).
inline constexpr float kCameraZ = -100.0f;
inline constexpr float kDarkZ = -98.0f;    // the fade object, in front of everything
inline constexpr float kGuardZ = -97.0f;   // "homecollider", over the home button while the scene fades in
inline constexpr float kButtonsZ = -90.0f; // "A_StaticObj" and its buttons
inline constexpr float kToolbarZ = -80.0f; // "ToolBarRoot" and the pages
inline constexpr float kBoardsZ = -70.0f;  // photo-booth frame boards
inline constexpr float kPonyZ = -40.0f;    // the pony's root
inline constexpr float kSwatchZ = -10.0f;  // the swatch strip (its components keep it at z -10)
inline constexpr float kBackdropZ = 20.0f; // "Background"

// The view: its top edge stays at kViewTop; wide screens see 2 x kWideHalfHeight units, narrower ones
// grow the view downwards (more toolbar) until the toolbar frame and the pony with the swatch strip
// beside it fit across.
inline constexpr float kViewTop = 18.9f;
inline constexpr float kWideHalfHeight = 10.125f; // 16:9 then shows exactly the 36 x 20.25 backdrop
inline constexpr float kPonyLeft = -14.1f;        // leftmost muzzle plus a little air
inline constexpr float kPonyRight = 11.2f;        // tail tips
using toolbarlayout::kToolbarTop;

// The toolbar.
using toolbarlayout::kPhotoPageX;                         // page-root x of the photo-booth page
inline constexpr float kPageSpacing = kPhotoPageX / 6.0f; // page root x of group g is g x spacing
inline constexpr float kPosParentX = 2.0f * kPhotoPageX;  // world x of the turned snap frame
using toolbarlayout::kDotOffset;
using toolbarlayout::kDotScale;             // the paging component's scale of the white dot
using toolbarlayout::kDotSlope;             // white dot x = page root x x slope + offset
inline constexpr float kBorderSlack = 0.1f; // borders lie this far beyond the first and last snap
inline constexpr float kCapWidth = 1.9f;    // the arrow caps at the ends of the toolbar window
inline constexpr float kCapHeight = 3.8f;
inline constexpr float kWindowHalfWidth = kPageSpacing / 2.0f; // one page shows through the window
inline constexpr float kFrameHalfWidth = kWindowHalfWidth + kCapWidth;
inline constexpr float kIconSize = 2.4f;
inline constexpr float kIconRestY = 1.15f; // the icons' resting local y (the selector's rule)
inline constexpr float kMarkerHiddenY = -1.0f;
inline constexpr float kBandHeight = 3.0f;  // the page picture, top edge at kToolbarTop
inline constexpr float kBandBottom = -9.0f; // the page colour reaches this far down
inline constexpr float kNavY = -0.72f;      // page dots under the icons
inline constexpr float kNavDotSpacing = 1.2f;
inline constexpr float kNavDotSize = 0.42f;
inline constexpr float kWhiteDotSize = 0.62f; // after the paging component scales it by 1.3

// Buttons: the play-scene buttons sit a tenth of the screen height in from the top corners.
inline constexpr float kButtonInset = 0.1f;
inline constexpr float kButtonSize = 2.6f;

// The swatch strip: 32 swatches 1.7 apart make the 54.4 period it wraps with (above 37, below -20).
inline constexpr int kSwatchCount = 32;
inline constexpr float kSwatchSpacing = 1.7f;
inline constexpr float kSwatchFirstY = -19.15f; // local y of swatch 0 while the strip is at y 0
inline constexpr float kSwatchSize = 1.55f;
inline constexpr float kSwatchInset = 1.2f;    // dab centre right of the strip's x
inline constexpr float kStripEdge = 0.03f;     // the strip's x: 0.03 screen heights from the left
inline constexpr float kSwatchSelected = 1.0f; // a chosen swatch moves this far left

// The shower hose. Its component lowers the hose's root to y 16.2 on the cleaning page; raised, the
// whole hose (the hose hangs 4.5 below its root, the nozzle picture below that, plus the elastic
// swing) is above the view's top edge. Sideways it hangs right of the pony's back where the screen
// is wide enough, and always left of the camera button, clear of it by the nozzle's half width.
inline constexpr float kHoseShownY = 16.2f;
inline constexpr float kHoseReach = 6.5f; // root to the lowest point of the nozzle picture, with swing
inline constexpr float kHoseRaisedY = kViewTop + kHoseReach;
inline constexpr float kHoseWideX = 13.0f;
inline constexpr float kHoseClearance = 1.0f;

// Photo booth: boards show at y 7.68 and hide at y -8.
inline constexpr float kBoardShownY = 7.68f;
inline constexpr float kBoardHiddenY = -8.0f;
// Shown, a board reaches from just below the toolbar top past the view's top edge and past both side
// edges; its corner pieces sit inside its border.
inline constexpr float kBoardBottom = kToolbarTop - 0.1f;
inline constexpr float kBoardTop = kViewTop + 0.2f;
inline constexpr float kBoardSideMargin = 0.2f;
inline constexpr float kBoardCornerSize = 1.8f;
inline constexpr float kBoardCornerInset = 1.3f; // corner piece centre from the board's edges
// The tap areas of the special backgrounds lie over the pony, behind anything the props put in front.
inline constexpr float kTapAreaZ = -30.0f;
inline constexpr eng::Vec2 kTapAreaCenter{-1.5f, 9.6f};
inline constexpr eng::Vec2 kTapAreaSize{26.0f, 13.0f};
inline constexpr float kFlashZ = -95.0f; // the photograph flash, in front of the buttons
// The booth photograph's preview: between the buttons and the flash (the flash whitens it too). Its
// frames are laid out for a view 20 units high and scaled with the view; the photograph fills this
// share of the view's height, its painted wooden frame (booth/PreviewFrame_<shape>, drawn by the art
// generator's previewframes.py for this height and rim) adds kPreviewBorder on each side.
inline constexpr float kPreviewZ = -93.0f;
inline constexpr float kPreviewViewHalfHeight = 10.0f;
inline constexpr float kPreviewPhotoHeight = 14.0f;
inline constexpr float kPreviewBorder = 1.6f;
inline constexpr float kPreviewBackdropAlpha = 0.72f;

// The exit dialog: its card with the buttons stands at the bottom of the view, over the toolbar it
// hides, this share of the view's height high and this far above the bottom edge, so the pony above
// it shows with everything it wears. The card is built kExitCardHeight high.
inline constexpr float kExitCardHeight = 10.0f;
inline constexpr float kExitPanelShareOfView = 0.3f;
inline constexpr float kExitPanelMargin = 0.3f;

/// The camera framing for one screen shape.
struct ViewFit {
    float aspect = 16.0f / 9.0f;        ///< width over height
    float halfHeight = kWideHalfHeight; ///< orthographic size
    eng::Vec2 center;                   ///< camera x, y

    /// Half the visible width.
    float halfWidth() const { return halfHeight * aspect; }
    /// World x of the left screen edge.
    float left() const { return center.x - halfWidth(); }
    /// World x of the right screen edge.
    float right() const { return center.x + halfWidth(); }
    /// World y of the bottom screen edge.
    float bottom() const { return center.y - halfHeight; }
    /// World y of the top screen edge.
    float top() const { return center.y + halfHeight; }
};

/// The framing for a screen of this width over height.
ViewFit fitView(float aspect);
/// The framing for the current screen size.
ViewFit fitScreen();
/// World x of the hose's root for a framing: inside the view and clear of the camera button.
float hoseX(const ViewFit& fit);
/// Right edge of the swatch dabs for a framing (they must stay left of the pony).
float swatchStripRight(const ViewFit& fit);

} // namespace ms::content::layout
