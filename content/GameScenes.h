#pragma once

namespace eng {
class World;
}

/// Registers the game's own scenes with the world: the art as resources, the five pony templates,
/// the sticker and rosette templates, the play scenes "s_sporty", "s_girly", "s_nerd", "s_halfinger", "s_kid" and the
/// developer menu "Menu".
void registerGameScenes(eng::World& world);
