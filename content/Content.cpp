/*
 * Fills a world with its scenes, the engine sample first, then the game, then startup, after
 * registering the sound assets, which take no world.
 */
#include "content/Content.h"

#include "content/GameScenes.h"
#include "content/SoundAssets.h"
#include "content/sample/EngineSample.h"
#include "content/startup/StartupScenes.h"
#include "game/flow/StartupNames.h"

void registerContent(eng::World& world) {
    registerSoundAssets();
    registerEngineSample(world);
    registerGameScenes(world);
    ms::content::registerStartupScenes(world);
}

std::string defaultSceneName() { return std::string(startup::StartupScene); }
