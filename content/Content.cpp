#include "content/Content.h"

#include "content/sample/EngineSample.h"

void registerContent(eng::World& world) { registerEngineSample(world); }

std::string defaultSceneName() { return "EngineSample"; }
