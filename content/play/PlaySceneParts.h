#pragma once
#include "content/play/PlayLayout.h"
#include "engine/core/Math.h"

namespace eng {
class Object;
}

// The pieces a play scene is built from (one file each); PlayScene.cpp puts them together.
namespace ms::content {

/// "ToolBarRoot" with the turned snap frame, the seven pages and their icons, markers and stacks,
/// and the static frame (arrow caps, side covers, page dots with "WhiteDot").
void buildToolbar(const layout::ViewFit& fit);
/// Moves the toolbar's window onto a new framing (the pages and the static frame follow the camera).
void placeToolbar(const layout::ViewFit& fit);
/// "SwatchStrip" with its 32 swatches; twelve of them are the start swatches
/// "D_COLOURLAB_SwatchStart0" … "11".
void buildSwatchStrip();
/// The colour of start swatch k (0 … 11).
eng::Color startSwatchColour(int k);

} // namespace ms::content
