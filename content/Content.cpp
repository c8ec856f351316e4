#include "content/Content.h"

#include "content/GameScenes.h"
#include "content/SoundAssets.h"
#include "content/sample/EngineSample.h"

void registerContent(eng::World& world) {
    registerSoundAssets();
    registerEngineSample(world);
    registerGameScenes(world);
}

std::string defaultSceneName() { return "Menu"; }
