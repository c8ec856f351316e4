#pragma once
#include "engine/messaging/Message.h"

// Messages answered by the colour-lab components. "ChangeBack" (a previewed leg tape returns to its
// earlier look) shares the washing list's id.
namespace msg {

ENG_MESSAGE(SelectGroup5Tape);
// Leg tapes (LegTape).
ENG_MESSAGE(ChangeColor);
ENG_MESSAGE(ChangeLegColor);

// Body colouring (ChangeBodyColor), each with the colour: the body spray and the look restore.
ENG_MESSAGE(Set_Body);
ENG_MESSAGE(Set_BodyWhite);
ENG_MESSAGE(Set_FHoof);
ENG_MESSAGE(Set_BHoof);
ENG_MESSAGE(SetFLeg);
ENG_MESSAGE(SetBLeg);
ENG_MESSAGE(Set_Spot1);
ENG_MESSAGE(Set_Spot2);
ENG_MESSAGE(Set_Spot3);
ENG_MESSAGE(Set_Spot4);
ENG_MESSAGE(Set_Spot5);
ENG_MESSAGE(Set_Spot6);
ENG_MESSAGE(Set_Spot7);
ENG_MESSAGE(Set_Spot8);
ENG_MESSAGE(Set_Spot9);
// The body colour handed to every part under the pony's geometry group (Change_HeadColor).
ENG_MESSAGE(Changes);

} // namespace msg
