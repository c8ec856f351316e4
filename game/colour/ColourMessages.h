#pragma once
#include "engine/messaging/Message.h"

// Messages answered by the colour-lab components.
namespace msg {

ENG_MESSAGE(SelectGroup5Tape);

} // namespace msg
