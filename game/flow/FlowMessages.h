#pragma once
#include "engine/messaging/Message.h"

// Messages answered by the scene-flow components (fades, the components that leave a scene, and the
// rating prompt with its background counter: the platform layer sends Count and ResumeScene).
namespace msg {

ENG_MESSAGE(TurnDark);
ENG_MESSAGE(TurnBright);
ENG_MESSAGE(SetMEssageToTarget);
ENG_MESSAGE(FinishFadeToDark);
ENG_MESSAGE(FinishFadeToBright);
ENG_MESSAGE(Count);
ENG_MESSAGE(ResumeScene);
ENG_MESSAGE(ShowRating);
ENG_MESSAGE(GoToAppStore);
ENG_MESSAGE(CanControlButton);
ENG_MESSAGE(DestroySelf);

} // namespace msg
