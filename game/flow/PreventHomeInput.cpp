/*
 * Ties the menu's enableInput to this component's enabled state, skipping an empty menu handle.
 */
#include "game/flow/PreventHomeInput.h"

#include "game/flow/MenuPlay.h"

void PreventHomeInput::onEnable() {
    if (MenuPlay* m = menu.get())
        m->enableInput = false;
}

void PreventHomeInput::onDisable() {
    if (MenuPlay* m = menu.get())
        m->enableInput = true;
}
