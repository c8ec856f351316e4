#pragma once
#include "engine/messaging/Message.h"

// Messages answered by the photo booth ("ToolbarPhoto") and by the carousel props it drives.
namespace msg {

ENG_MESSAGE(Play_Idle);
ENG_MESSAGE(ChangeSpecial);
// The automatic photograph with its look document, asked for by the exit screen's OK.
ENG_MESSAGE(TakePhotoAutoSave);
// The photographs' own delayed calls, and the preview's "ShowPhotoFrame" sent right after it is made.
ENG_MESSAGE(ToTakePhoto);
ENG_MESSAGE(HideToolBar);
ENG_MESSAGE(PhotoOver);
ENG_MESSAGE(TakePhotoAutoSaveOver);
ENG_MESSAGE(ShowPhotoFrame);

// The carousel's ride: the bobbing figures (Special_Sin) and the switch (Special_Switch). The booth
// sends "ChageState" to the switch (it toggles the ride) and broadcasts into the props "Reset" (hides
// the ride), "SwitchShow" (raises the switch in its off state) and "ResetAgain" (restarts every
// figure's clock).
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

// The booth's own delayed and repeating calls.
ENG_MESSAGE(DelayLoad);
ENG_MESSAGE(DoChangeBg);
ENG_MESSAGE(DoChangePb);
ENG_MESSAGE(DoChangeFilter);
ENG_MESSAGE(SetAnimFalse);
ENG_MESSAGE(Play_Idle_false);
ENG_MESSAGE(Special_Idle_false);
ENG_MESSAGE(NerdMothFalse);

} // namespace msg
