#pragma once

namespace eng {
class World;
}

namespace ms::content {

/// Registers the developer menu "Menu": five picture tiles, one per pony (its model in a frame in its
/// stable), each opening that pony's play scene. It stands in until the pony menu exists.
void registerDevMenu(eng::World& world);
/// Builds the developer menu in the active scene.
void buildDevMenu();

} // namespace ms::content
