/*
 * Clears the screen from black at start and darkens it again on TurnDark. Clearing notifies target
 * from the tween's completion; darkening notifies it from a separate timer, which outlasts the 1.5
 * s fade by 0.2 s.
 */
#include "game/flow/H_UI_DarkObj.h"

#include "game/flow/FadeSteps.h"
#include "game/flow/FlowMessages.h"

namespace {
constexpr float kParentAreaFade = 1.0f;
}

void H_UI_DarkObj::bindMessages(eng::MessageTable<H_UI_DarkObj>& t) {
    t.on(msg::TurnDark, &H_UI_DarkObj::TurnDark);
    t.on(msg::TurnBright, &H_UI_DarkObj::TurnBright);
    t.on(msg::SetMEssageToTarget, &H_UI_DarkObj::SetMEssageToTarget);
    t.on(msg::FinishFadeToDark, &H_UI_DarkObj::FinishFadeToDark);
    t.on(msg::FinishFadeToBright, &H_UI_DarkObj::FinishFadeToBright);
}

void H_UI_DarkObj::start() {
    fade::makeBlack(object());
    // Has to come before TurnBright, which reads target when it attaches the completion.
    if (!target)
        target = &object();
    TurnBright();
}

void H_UI_DarkObj::TurnDark() {
    invoke(msg::SetMEssageToTarget, fade::kDarkMessage);
    fade::toAlpha(object(), 1.0f, eng::Ease::Linear);
    // The button is gone after 1 s, half a second before the screen is black; TurnBright does not
    // bring it back.
    if (eng::CanvasGroup* button = parentAreaButton.get())
        eng::Tween::fade(&button->object(), 0.0f, kParentAreaFade);
}

void H_UI_DarkObj::TurnBright() {
    fade::toAlpha(object(), 0.0f, eng::Ease::Linear)
        .onComplete(target.get(), msg::FinishFadeToBright, {}, eng::SendOptions::RequireReceiver);
}

void H_UI_DarkObj::SetMEssageToTarget() {
    if (eng::Object* t = target.get())
        t->sendMessage(msg::FinishFadeToDark);
}

// Receives the message when target is this object itself; another target gets it instead.
void H_UI_DarkObj::FinishFadeToDark() {}

void H_UI_DarkObj::FinishFadeToBright() {}
