#pragma once
#include <string>

namespace eng {
class World;
}

/// Registers every scene (and the object templates they use) with the world.
void registerContent(eng::World& world);
/// The scene the app opens when no --scene is given.
std::string defaultSceneName();
