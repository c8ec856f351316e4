/*
 * Passes each animation start, with this object and its idle and happy members, to the voice code
 * shared by the menu ponies.
 */
#include "game/flow/MenuGirlyPlay.h"

#include "game/animation_audio/PonyAnimationMessages.h"
#include "game/flow/FlowMessages.h"
#include "game/flow/MenuPonyVoice.h"

void MenuGirlyPlay::bindMessages(eng::MessageTable<MenuGirlyPlay>& t) {
    t.on(msg::animBegin, &MenuGirlyPlay::animBegin);
    t.on(msg::animEnd, &MenuGirlyPlay::animEnd);
}

void MenuGirlyPlay::animBegin(const std::string& nameAnim) {
    menuponyvoice::animBegin(object(), m_acIdle, m_acHappy, nameAnim);
}

// Bound, but an animation's end needs no action.
void MenuGirlyPlay::animEnd(const std::string&) {}
