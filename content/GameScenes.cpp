#include "content/GameScenes.h"

#include "content/art/ArtLibrary.h"
#include "content/menu/DevMenu.h"
#include "content/parent/GateCanvas.h"
#include "content/parent/ParentScreens.h"
#include "content/play/PlayScene.h"
#include "content/play/StickerTemplates.h"
#include "content/pony/PonyTemplate.h"

void registerGameScenes(eng::World& world) {
    ms::content::registerArt();
    ms::content::registerPonyTemplates();
    ms::content::registerStickerTemplates();
    ms::content::registerPlayScenes(world);
    ms::content::registerDevMenu(world);
    ms::content::registerGateCanvas(world);
    ms::content::registerParentScreens(world);
}
