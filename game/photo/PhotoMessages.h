#pragma once
#include "engine/messaging/Message.h"

// Messages answered by the photo booth ("ToolbarPhoto").
namespace msg {

ENG_MESSAGE(Play_Idle);
ENG_MESSAGE(ChangeSpecial);
// The automatic photograph with its look document, asked for by the exit screen's OK.
ENG_MESSAGE(TakePhotoAutoSave);

// The carousel's ride: the bobbing figures (Special_Sin) and the switch (Special_Switch). The booth
// sends "ChageState" to the switch and broadcasts "Reset", "SwitchShow" and "ResetAgain" into the props.
ENG_MESSAGE(Speed_High);
ENG_MESSAGE(Speed_Slow);
ENG_MESSAGE(Reset);
ENG_MESSAGE(ResetTime);
ENG_MESSAGE(SetSpeed);
ENG_MESSAGE(ChageState);
ENG_MESSAGE(SwitchShow);
ENG_MESSAGE(ResetAgain);
ENG_MESSAGE(ColliderBack);
ENG_MESSAGE(DelayOn);
ENG_MESSAGE(DelayOff);

} // namespace msg
