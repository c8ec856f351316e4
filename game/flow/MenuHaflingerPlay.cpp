/*
 * Hands the name of a starting animation to the shared menuponyvoice code, together with this
 * object and its own idle and happy members.
 */
#include "game/flow/MenuHaflingerPlay.h"

#include "game/animation_audio/PonyAnimationMessages.h"
#include "game/flow/FlowMessages.h"
#include "game/flow/MenuPonyVoice.h"

void MenuHaflingerPlay::bindMessages(eng::MessageTable<MenuHaflingerPlay>& t) {
    t.on(msg::animBegin, &MenuHaflingerPlay::animBegin);
    t.on(msg::animEnd, &MenuHaflingerPlay::animEnd);
}

void MenuHaflingerPlay::animBegin(const std::string& nameAnim) {
    menuponyvoice::animBegin(object(), m_acIdle, m_acHappy, nameAnim);
}

// The end message is accepted and has no effect.
void MenuHaflingerPlay::animEnd(const std::string&) {}
