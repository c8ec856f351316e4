/*
 * Resolves its target once in start(), then passes its own height test to vis::show() on each
 * update.
 */
#include "game/core/Vis.h"

#include "game/core/VisTarget.h"

void Vis::start() {
    names = vis::targetName(object().name(), {"_Vis"});
    target = vis::findTarget(names);
}

void Vis::update() {
    if (eng::Object* t = target.get())
        vis::show(t, transform().localPosition().y > vis::kShowAbove);
}
