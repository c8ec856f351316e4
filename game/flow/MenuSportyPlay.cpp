/*
 * Registers the two clip messages and passes a started clip's name, with this component's own idle
 * and happy voices, to the rule in menuponyvoice.
 */
#include "game/flow/MenuSportyPlay.h"

#include "game/animation_audio/PonyAnimationMessages.h"
#include "game/flow/FlowMessages.h"
#include "game/flow/MenuPonyVoice.h"

void MenuSportyPlay::bindMessages(eng::MessageTable<MenuSportyPlay>& t) {
    t.on(msg::animBegin, &MenuSportyPlay::animBegin);
    t.on(msg::animEnd, &MenuSportyPlay::animEnd);
}

void MenuSportyPlay::animBegin(const std::string& nameAnim) {
    menuponyvoice::animBegin(object(), m_acIdle, m_acHappy, nameAnim);
}

void MenuSportyPlay::animEnd(const std::string&) {}
