/*
 * Forwards animation starts to menuponyvoice, supplying this object and its members, so the voice
 * logic stays in one place for the menu ponies.
 */
#include "game/flow/MenuNerdPlay.h"

#include "game/animation_audio/PonyAnimationMessages.h"
#include "game/flow/FlowMessages.h"
#include "game/flow/MenuPonyVoice.h"

void MenuNerdPlay::bindMessages(eng::MessageTable<MenuNerdPlay>& t) {
    t.on(msg::animBegin, &MenuNerdPlay::animBegin);
    t.on(msg::animEnd, &MenuNerdPlay::animEnd);
}

void MenuNerdPlay::animBegin(const std::string& nameAnim) {
    menuponyvoice::animBegin(object(), m_acIdle, m_acHappy, nameAnim);
}

// Ends are received and ignored.
void MenuNerdPlay::animEnd(const std::string&) {}
