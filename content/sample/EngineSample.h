#pragma once

namespace eng {
class World;
}

/// Registers the engine's sample scene "EngineSample".
void registerEngineSample(eng::World& world);
