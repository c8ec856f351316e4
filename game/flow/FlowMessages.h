#pragma once
#include "engine/messaging/Message.h"

// Messages answered by the scene-flow components (fades and the components that leave a scene).
namespace msg {

ENG_MESSAGE(TurnDark);
ENG_MESSAGE(TurnBright);
ENG_MESSAGE(SetMEssageToTarget);
ENG_MESSAGE(FinishFadeToDark);
ENG_MESSAGE(FinishFadeToBright);

// Exit screen (Exit_Screen on the dialog): completions of its background fades.
ENG_MESSAGE(DestroySelf);
ENG_MESSAGE(ItweenComplete);

// Credits: the page chain (animChain1, animChain2) and the scene's CreditsPlay.
ENG_MESSAGE(startAnimation);
ENG_MESSAGE(onBrightFinished);
ENG_MESSAGE(onDarkFinished);
ENG_MESSAGE(triggerNext);
ENG_MESSAGE(ToHideAll);
ENG_MESSAGE(onAnimStay);

} // namespace msg
