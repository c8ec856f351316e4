/*
 * Drives the alpha of a canvas group with a single tween held in fade_. Fades and direct sets both
 * drop the running tween first, so two never write the alpha at once.
 */
#include "game/parent_services/FadeableCanvasGroup.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"

namespace LarkhollowUtils {

// Looks the group up on first use and again whenever the handle has gone empty; null when the
// object has none.
eng::CanvasGroup* FadeableCanvasGroup::group() {
    if (!canvasGroup_.get())
        canvasGroup_ = object().getComponent<eng::CanvasGroup>();
    return canvasGroup_.get();
}

void FadeableCanvasGroup::ResetTween() {
    fade_.cancel();
    fade_ = eng::Tween();
}

void FadeableCanvasGroup::FadeIn(Action onComplete) { FadeTo(1.0f, fadeDuration, std::move(onComplete)); }

void FadeableCanvasGroup::FadeOut(Action onComplete) { FadeTo(0.0f, fadeDuration, std::move(onComplete)); }

void FadeableCanvasGroup::FadeTo(float targetValue, float duration, Action onComplete) {
    ResetTween();
    eng::CanvasGroup* g = group();
    if (!g) {
        eng::logWarning("[FadeableCanvasGroup] No canvas group on " + object().name());
        return;
    }
    eng::Handle<eng::CanvasGroup> target = g;
    eng::Handle<FadeableCanvasGroup> self = this;
    // Starts from the current alpha: a fade-in begun at 0.4 runs from 0.4 to 1 over the full
    // duration.
    fade_ = eng::Tween::value(&object(), g->alpha(), targetValue, duration, [target](float a) {
                if (eng::CanvasGroup* c = target.get())
                    c->setAlpha(a);
            }).onComplete([self, onComplete = std::move(onComplete)] {
        // Cleared before onComplete, so a new fade started by that callback is not overwritten.
        if (FadeableCanvasGroup* f = self.get())
            f->fade_ = eng::Tween();
        if (onComplete)
            onComplete();
    });
}

void FadeableCanvasGroup::SetAlpha(float alpha) {
    ResetTween();
    if (eng::CanvasGroup* g = group())
        g->setAlpha(alpha);
}

} // namespace LarkhollowUtils
