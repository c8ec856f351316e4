/*
 * Wraps a swatch by testing its world y but shifting its local y, by one period per frame.
 */
#include "game/toolbar/Select_Color_Loop.h"

#include "engine/scene/Object.h"

void Select_Color_Loop::update() {
    eng::Object& s = object();
    const float y = s.position().y;
    eng::Vec3 local = s.localPosition();
    if (y > kTop)
        local.y -= kPeriod;
    else if (y < kBottom)
        local.y += kPeriod;
    else
        return;
    s.setLocalPosition(local);
}
