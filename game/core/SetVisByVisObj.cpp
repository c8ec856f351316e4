/*
 * Resolves the target once in awake(), then turns the driver's height into the target's visibility
 * on each update.
 */
#include "game/core/SetVisByVisObj.h"

#include "game/core/VisTarget.h"

namespace {
// Ten times vis::kShowAbove: a local y of 0.3 hides here but shows under Vis.
constexpr float kShowAbove = 0.5f;
}

void SetVisByVisObj::awake() {
    s = vis::targetName(object().name(), {"_VIS", "_Vis", "_vis"});
    target = vis::findTarget(s);
}

void SetVisByVisObj::update() {
    if (eng::Object* t = target.get())
        vis::show(t, transform().localPosition().y > kShowAbove);
}
