#pragma once
#include "engine/messaging/Message.h"

// Messages answered by the parent-services components: the number pad and close button of the parent
// gates send the first two; the gates send the third to themselves half a second after an answer; the
// buttons that carry a promo button send the last two.
namespace msg {

ENG_MESSAGE(OnNumberClick);
ENG_MESSAGE(OnCloseClick);
ENG_MESSAGE(CheckResult);
ENG_MESSAGE(OpenStore);
ENG_MESSAGE(OpenSimpleGate);

} // namespace msg
