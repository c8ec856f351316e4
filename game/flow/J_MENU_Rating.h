#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Ray.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

namespace LarkhollowUtils {
class LHPromoButton;
}

// The rating prompt itself. A press on its rate button ("..._Button") opens the simple parent gate of
// its promo button; passing it (GoToAppStore) marks the app as rated, opens this app's store page and
// removes the prompt. The cross ("..._X") or the backdrop "RatingBG" fades the prompt out, but not while
// the gate is open; the gate's close (CanControlButton) lets them work again.
class J_MENU_Rating : public eng::Component {
    ENG_COMPONENT(J_MENU_Rating)
  public:
    /// Seconds of the fade out, and the wait before the prompt is removed.
    static constexpr float kFadeSeconds = 0.5f;

    J_MENU_Rating() = default;
    /// A copy starts without the original's promo button and subscriptions.
    J_MENU_Rating(const J_MENU_Rating& other) : eng::Component(other) {}

    static void bindMessages(eng::MessageTable<J_MENU_Rating>& t);
    void start() override;
    void update() override;

    void GoToAppStore();
    void CanControlButton();
    void RatingObjFadeOut();
    void DestroySelf();

    eng::Ray ray{};
    eng::RaycastHit hit{};
    bool key = true;
    bool buttonEnable = true;
    eng::Handle<LarkhollowUtils::LHPromoButton> promo;

  private:
    void playClick();
};
