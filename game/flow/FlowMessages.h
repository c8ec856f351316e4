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

// The background counter and the rating prompt (also DestroySelf, below).
ENG_MESSAGE(Count);
ENG_MESSAGE(ResumeScene);
ENG_MESSAGE(ShowRating);

// The pony menu's delayed calls and the end of its automatic pan.
ENG_MESSAGE(autoMove);
ENG_MESSAGE(onMoveToEnd);
ENG_MESSAGE(ToScene);
ENG_MESSAGE(loadNext);
ENG_MESSAGE(PlayBgAudio);
// The native layer closed its store sheet: "pass", "not" or anything else, as the message's text.
ENG_MESSAGE(CloseBuyOnLineBGCollider);

// Sent upwards from the rating prompt's "RatingBG" when the native layer closes the store sheet.
ENG_MESSAGE(GoToAppStore);
ENG_MESSAGE(CanControlButton);

// The menu ponies' clip events: a clip started or ended, with its name ("idle", "happy").
ENG_MESSAGE(animEnd);

// Exit screen (Exit_Screen on the dialog): completions of its background fades; the rating prompt
// destroys itself with DestroySelf too.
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
