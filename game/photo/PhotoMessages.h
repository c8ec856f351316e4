#pragma once
#include "engine/messaging/Message.h"

// Messages answered by the photo booth ("ToolbarPhoto") and by the carousel props it drives.
namespace msg {

ENG_MESSAGE(Play_Idle);
ENG_MESSAGE(ChangeSpecial);

// The booth's own delayed and repeating calls.
ENG_MESSAGE(DelayLoad);
ENG_MESSAGE(DoChangeBg);
ENG_MESSAGE(DoChangePb);
ENG_MESSAGE(DoChangeFilter);
ENG_MESSAGE(SetAnimFalse);
ENG_MESSAGE(Play_Idle_false);
ENG_MESSAGE(Special_Idle_false);
ENG_MESSAGE(NerdMothFalse);

// Into the carousel props: the switch toggles the ride; Reset hides the ride, SwitchShow raises the
// switch in its off state, ResetAgain restarts every figure's clock.
ENG_MESSAGE(ChageState);
ENG_MESSAGE(Reset);
ENG_MESSAGE(SwitchShow);
ENG_MESSAGE(ResetAgain);

} // namespace msg
