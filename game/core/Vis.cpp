#include "game/core/Vis.h"

#include "game/core/VisTarget.h"

namespace {
constexpr float kShowAbove = 0.05f;
}

void Vis::start() {
    names = vis::targetName(object().name(), {"_Vis"});
    target = vis::findTarget(names);
}

void Vis::update() {
    if (eng::Object* t = target.get())
        vis::show(t, transform().localPosition().y > kShowAbove);
}
