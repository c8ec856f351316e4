#pragma once
#include "engine/messaging/Message.h"

// Messages answered by the scene-flow components (fades and the components that leave a scene).
namespace msg {

ENG_MESSAGE(TurnDark);
ENG_MESSAGE(TurnBright);
ENG_MESSAGE(SetMEssageToTarget);
ENG_MESSAGE(FinishFadeToDark);
ENG_MESSAGE(FinishFadeToBright);

} // namespace msg
