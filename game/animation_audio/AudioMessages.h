#pragma once
#include "engine/messaging/Message.h"

// Messages answered by the sound players ("AudioWithFade").
namespace msg {

// The razor's cutting sound: end it shortly after the last cut, unless another cut comes first.
ENG_MESSAGE(InvokeDestroy);
ENG_MESSAGE(CancelInvodeObj);
ENG_MESSAGE(DestroyObj);

} // namespace msg
