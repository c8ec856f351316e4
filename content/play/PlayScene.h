#pragma once
#include "content/play/PlayLayout.h"
#include "content/pony/Ponies.h"

namespace eng {
class World;
}

namespace ms::content {

/// Builds a pony's play scene in the active scene: cameras, backdrop, the pony, toolbar, buttons,
/// swatch strip, the named component holders and the fade object, then runs the attach hooks (core,
/// audio, hair, washing, animation, in this order).
void buildPlayScene(const PonyInfo& pony);
/// Registers "s_sporty", "s_girly", "s_nerd", "s_halfinger" and "s_kid".
void registerPlayScenes(eng::World& world);
/// Frames an existing play scene for a screen shape: cameras, backdrop, fade object, toolbar window.
void applyPlayView(const layout::ViewFit& fit);

} // namespace ms::content
