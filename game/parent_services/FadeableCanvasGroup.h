#pragma once
#include <functional>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace eng {
class CanvasGroup;
}

namespace LarkhollowUtils {

// Fades the canvas group on its own object: FadeIn and FadeOut over fadeDuration, FadeTo any alpha;
// a new fade (or SetAlpha) stops the running one without completing it.
class FadeableCanvasGroup : public eng::Component {
    ENG_COMPONENT(FadeableCanvasGroup)
  public:
    using Action = std::function<void()>;

    FadeableCanvasGroup() = default;
    /// A copy keeps the duration and finds its own group.
    FadeableCanvasGroup(const FadeableCanvasGroup& other) : eng::Component(other), fadeDuration(other.fadeDuration) {}

    void FadeIn(Action onComplete = nullptr);
    void FadeOut(Action onComplete = nullptr);
    void FadeTo(float targetValue, float duration, Action onComplete = nullptr);
    void SetAlpha(float alpha);
    void ResetTween();

    float fadeDuration = 0.5f;

  private:
    eng::CanvasGroup* group();

    eng::Handle<eng::CanvasGroup> canvasGroup_;
    eng::Tween fade_;
};

} // namespace LarkhollowUtils
