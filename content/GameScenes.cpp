/*
 * Runs the registration hooks of the game's art, templates, dialogs and scenes in one fixed
 * sequence for the world that registerContent passes in.
 */
#include "content/GameScenes.h"

#include "content/art/ArtLibrary.h"
#include "content/credits/CreditsScene.h"
#include "content/flow/ExitHooks.h"
#include "content/gallery/GalleryScene.h"
#include "content/menu/ComingSoonScene.h"
#include "content/menu/MenuScene.h"
#include "content/menu/MenuTemplates.h"
#include "content/parent/GateCanvas.h"
#include "content/parent/ParentScreens.h"
#include "content/play/PlayScene.h"
#include "content/play/StickerTemplates.h"
#include "content/pony/PonyTemplate.h"

void registerGameScenes(eng::World& world) {
    // Art, pony and sticker templates go in ahead of the play scenes, and the menu templates ahead
    // of the menu scene, so they are already registered when those scene hooks run.
    ms::content::registerArt();
    ms::content::registerPonyTemplates();
    ms::content::registerStickerTemplates();
    ms::content::registerPlayScenes(world);
    ms::content::registerExitDialogs();
    ms::content::registerCreditsScene(world);
    ms::content::registerGateCanvas(world);
    ms::content::registerMenuTemplates();
    ms::content::registerMenuScene(world);
    ms::content::registerGalleryScene(world);
    ms::content::registerComingSoonScenes(world);
    ms::content::registerParentScreens(world);
}
