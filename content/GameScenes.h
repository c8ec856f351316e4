#pragma once

namespace eng {
class World;
}

/// Registers the game's own scenes with the world: the art as resources, the five pony templates,
/// the sticker and rosette templates, the play scenes "s_sporty", "s_girly", "s_nerd", "s_halfinger", "s_kid" and the
/// pony menu "Menu" with the boards of what it opens that is not built yet.
void registerGameScenes(eng::World& world);
