/*
 * Connects this pony's animation messages to the shared voice code, which receives the object,
 * both members and the animation name.
 */
#include "game/flow/MenuKidPlay.h"

#include "game/animation_audio/PonyAnimationMessages.h"
#include "game/flow/FlowMessages.h"
#include "game/flow/MenuPonyVoice.h"

void MenuKidPlay::bindMessages(eng::MessageTable<MenuKidPlay>& t) {
    t.on(msg::animBegin, &MenuKidPlay::animBegin);
    t.on(msg::animEnd, &MenuKidPlay::animEnd);
}

void MenuKidPlay::animBegin(const std::string& nameAnim) {
    menuponyvoice::animBegin(object(), m_acIdle, m_acHappy, nameAnim);
}

// Nothing happens when an animation ends.
void MenuKidPlay::animEnd(const std::string&) {}
