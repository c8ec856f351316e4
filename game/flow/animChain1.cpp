/*
 * Runs one link of a message-driven chain. The start message sets a once-only flag and begins a
 * fade whose completion message comes back to this object. m_iNotifyEvent then decides which event
 * goes on to triggerNext: 0 takes onBrightFinished, 1 takes onDarkFinished and 2 takes the timer.
 */
#include "game/flow/animChain1.h"

#include "engine/tween/Tween.h"
#include "game/flow/FlowMessages.h"

namespace {
constexpr int kChainOnBright = 0;
constexpr int kChainOnDark = 1;
constexpr int kChainAfterTime = 2;
} // namespace

void animChain1::bindMessages(eng::MessageTable<animChain1>& t) {
    t.on(msg::startAnimation, &animChain1::startAnimation);
    t.on(msg::onBrightFinished, &animChain1::onBrightFinished);
    t.on(msg::onDarkFinished, &animChain1::onDarkFinished);
    t.on(msg::triggerNext, &animChain1::triggerNext);
}

void animChain1::awake() { m_bStarted = false; }

void animChain1::startAnimation() {
    if (m_bStarted)
        return;
    m_bStarted = true;
    eng::Tween::fade(&object(), 1.0f, m_tmToBright)
        .ease(eng::Ease::InOutQuad)
        .onComplete(&object(), msg::onBrightFinished);
    // The timer starts together with the fade: with m_tmToBright 1 and m_NotifyTime 0.5 the next
    // element starts halfway through this one's fade in.
    if (m_iNotifyEvent == kChainAfterTime)
        invoke(msg::triggerNext, m_NotifyTime);
}

void animChain1::onBrightFinished() {
    if (m_iNotifyEvent == kChainOnBright)
        triggerNext();
}

void animChain1::onDarkFinished() {
    if (m_iNotifyEvent == kChainOnDark)
        triggerNext();
}

void animChain1::triggerNext() {
    if (eng::Object* next = m_goNotify.get())
        next->sendMessageOptional(msg::startAnimation);
}
