/*
 * Works as Vis does but strips the upper-case "_VIS", so "eye_VIS" drives "eye".
 */
#include "game/core/Vis01.h"

#include "game/core/VisTarget.h"

void Vis01::start() {
    names = vis::targetName(object().name(), {"_VIS"});
    target = vis::findTarget(names);
}

void Vis01::update() {
    if (eng::Object* t = target.get())
        vis::show(t, transform().localPosition().y > vis::kShowAbove);
}
