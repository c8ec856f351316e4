#include "game/flow/Exit_LoadExitObj.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"
#include "game/core/Pub_FindName.h"
#include "game/flow/ExitNames.h"

void Exit_LoadExitObj::LoadExit() {
    // The back key and the home button can both ask while the dialog is up: one dialog is enough.
    if (eng::Object* up = obj.get(); up && !up->isDestroyed())
        return;
    obj = eng::Resources::instantiate(std::string(exitnames::ExitPrefix) + Pub_FindName::syslanguage);
    if (!obj.get())
        obj = eng::Resources::instantiate(exitnames::ExitFallback);
    if (!obj.get())
        eng::logError("Exit_LoadExitObj: no exit dialog \"" + std::string(exitnames::ExitFallback) + "\"");
}
