/*
 * Blackens the object at start, then clears it through TurnBright, called directly or as a delayed
 * message. The two directions report differently: the clearing tween itself notifies target, while
 * TurnDark relies on a timer that runs SetMEssageToTarget.
 */
#include "game/flow/H_UI_DarkDelay.h"

#include "game/core/Pub_FindName.h"
#include "game/flow/FadeSteps.h"
#include "game/flow/FlowMessages.h"

namespace {
constexpr float kRestoreWait = 1.0f;
}

void H_UI_DarkDelay::bindMessages(eng::MessageTable<H_UI_DarkDelay>& t) {
    t.on(msg::TurnDark, &H_UI_DarkDelay::TurnDark);
    t.on(msg::TurnBright, &H_UI_DarkDelay::TurnBright);
    t.on(msg::SetMEssageToTarget, &H_UI_DarkDelay::SetMEssageToTarget);
    t.on(msg::FinishFadeToDark, &H_UI_DarkDelay::FinishFadeToDark);
    t.on(msg::FinishFadeToBright, &H_UI_DarkDelay::FinishFadeToBright);
}

void H_UI_DarkDelay::start() {
    fade::makeBlack(object());
    if (!target)
        target = &object();
    if (Pub_FindName::autoloadname == "no")
        TurnBright();
    else
        invoke(msg::TurnBright, kRestoreWait);
}

void H_UI_DarkDelay::TurnDark() {
    // The timer runs 1.7 s and the fade 1.5 s, so the target hears of the dark after about 0.2 s
    // of full black.
    invoke(msg::SetMEssageToTarget, fade::kDarkMessage);
    fade::toAlpha(object(), 1.0f, eng::Ease::Linear);
}

void H_UI_DarkDelay::TurnBright() {
    fade::toAlpha(object(), 0.0f, eng::Ease::InCirc)
        .onComplete(target.get(), msg::FinishFadeToBright, {}, eng::SendOptions::RequireReceiver);
}

void H_UI_DarkDelay::SetMEssageToTarget() {
    if (eng::Object* t = target.get())
        t->sendMessage(msg::FinishFadeToDark);
}

void H_UI_DarkDelay::FinishFadeToDark() {}

// Bound although empty: with the default target, the completion of TurnBright lands here, and it
// is sent with RequireReceiver.
void H_UI_DarkDelay::FinishFadeToBright() {}
