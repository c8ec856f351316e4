#pragma once
#include "engine/messaging/Message.h"

// Messages answered by the colour-lab components. "ChangeBack" (a previewed leg tape returns to its
// earlier look) shares the washing list's id.
namespace msg {

ENG_MESSAGE(SelectGroup5Tape);
// Leg tapes (LegTape).
ENG_MESSAGE(ChangeColor);
ENG_MESSAGE(ChangeLegColor);

} // namespace msg
