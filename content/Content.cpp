#include "content/Content.h"

#include "content/SoundAssets.h"
#include "content/sample/EngineSample.h"

void registerContent(eng::World& world) {
    registerSoundAssets();
    registerEngineSample(world);
}

std::string defaultSceneName() { return "EngineSample"; }
