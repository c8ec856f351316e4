/*
 * Slides its object between a remembered resting place and a point kSlideHeight above it. With a
 * rest y of 2, Show runs from 16 to 2 and Hide from 2 to 16.
 */
#include "game/parent_services/Banner.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace LarkhollowUtils {

// Recorded once, before the first move, so a call during a slide does not take a passing position
// for the resting one.
eng::Vec3 Banner::restingPosition() {
    if (!haveRest_) {
        rest_ = object().position();
        haveRest_ = true;
    }
    return rest_;
}

void Banner::Show(bool alreadyActive) {
    const eng::Vec3 rest = restingPosition();
    object().setPosition(rest);
    object().setActive(true);
    if (alreadyActive)
        return;
    eng::Tween::moveY(&object(), rest.y, UI_TRANSITION_DURATION)
        .from(rest.y + kSlideHeight)
        .ease(eng::Ease::OutBack)
        .delay(UI_TRANSITION_DURATION);
}

void Banner::Hide() {
    const eng::Vec3 rest = restingPosition();
    eng::Handle<eng::Object> moved = &object();
    eng::Tween::moveY(&object(), rest.y + kSlideHeight, UI_TRANSITION_DURATION)
        .ease(eng::Ease::OutBack)
        .onComplete([moved] {
            if (eng::Object* o = moved.get())
                o->setActive(false);
        });
}

} // namespace LarkhollowUtils
