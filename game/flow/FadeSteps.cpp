/*
 * Blackens a fade object and tweens its alpha; toAlpha returns the tween so that a caller can
 * attach a completion, and makeBlack only warns when there is no renderer.
 */
#include "game/flow/FadeSteps.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace fade {

void makeBlack(eng::Object& fadeObject) {
    if (auto* r = fadeObject.getComponent<eng::Renderer>())
        r->material()->setColor(eng::Color::black());
    else
        eng::logWarning("Fade object \"" + fadeObject.name() + "\" has no renderer");
}

eng::Tween toAlpha(eng::Object& fadeObject, float alpha, eng::Ease ease) {
    return eng::Tween::fade(&fadeObject, alpha, kFadeTime).ease(ease);
}

} // namespace fade
