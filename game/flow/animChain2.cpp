/*
 * Holds a page for a while, then fades its active subtree and passes control on. startAnimation
 * only schedules ToHideAll; the fades report back to this object through onDarkFinished, and
 * ToTriggerNext picks between the next object and the menu.
 */
#include "game/flow/animChain2.h"

#include <vector>

#include "engine/tween/Tween.h"
#include "game/flow/CreditsPlay.h"
#include "game/flow/ExitNames.h"
#include "game/flow/FlowMessages.h"

namespace {

void collectActiveChainObjects(eng::Object& o, std::vector<eng::Object*>& out) {
    // An inactive object ends the descent, so its children are left out too.
    if (!o.activeInHierarchy())
        return;
    out.push_back(&o);
    for (eng::Object* c : o.children())
        collectActiveChainObjects(*c, out);
}

CreditsPlay* creditsPlayer() {
    eng::Object* o = eng::Object::find(creditsnames::Player);
    return o ? o->getComponent<CreditsPlay>() : nullptr;
}

} // namespace

void animChain2::bindMessages(eng::MessageTable<animChain2>& t) {
    t.on(msg::startAnimation, &animChain2::startAnimation);
    t.on(msg::ToHideAll, &animChain2::ToHideAll);
    t.on(msg::onDarkFinished, &animChain2::onDarkFinished);
}

void animChain2::awake() { m_bHide = false; }

void animChain2::startAnimation() {
    if (eng::Object* player = eng::Object::find(creditsnames::Player))
        player->sendMessageOptional(msg::onAnimStay, eng::Handle<eng::Object>(&object()));
    invoke(msg::ToHideAll, m_StayTime);
}

void animChain2::ToHideAll() {
    // The call can come from the timer or as a message from outside; only the first one starts
    // fades.
    if (m_bHide)
        return;
    m_bHide = true;
    std::vector<eng::Object*> parts;
    collectActiveChainObjects(object(), parts);
    // Each part reports its own end: a page with two active, childless children gets
    // onDarkFinished three times, so m_goNotify must bear repeated starts, as animChain1 does with
    // m_bStarted.
    for (eng::Object* part : parts)
        eng::Tween::fade(part, 0.0f, m_tmToDark, false)
            .ease(eng::Ease::InQuart)
            .onComplete(&object(), msg::onDarkFinished);
}

void animChain2::onDarkFinished() { ToTriggerNext(); }

void animChain2::ToTriggerNext() {
    if (eng::Object* next = m_goNotify.get()) {
        next->sendMessageOptional(msg::startAnimation);
        return;
    }
    if (CreditsPlay* player = creditsPlayer())
        player->backToMenu();
}
