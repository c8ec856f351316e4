#pragma once
#include "engine/messaging/Message.h"

// Messages answered by the pony's animation components (PlayAnimation, Animation_Eve) and its voice
// (GirlyAudio, SportyAudio, NerdAudio, KidAudio, HaflingerAudio), all on the pony's animated root.
// The animation clips' events call SelectTools, KidApple and animBegin by these names.
namespace msg {

// PlayAnimation: its own delayed calls and the clip event that ends a bored spell.
ENG_MESSAGE(GenericAction);
ENG_MESSAGE(GenericActionPhotoBooth);
ENG_MESSAGE(GenericTrue);
ENG_MESSAGE(SelectTools);

// Animation_Eve: the apple prop.
ENG_MESSAGE(KidApple);
ENG_MESSAGE(KidAppleStop);

// The voice components: a clip started, with its voice key.
ENG_MESSAGE(animBegin);

} // namespace msg
