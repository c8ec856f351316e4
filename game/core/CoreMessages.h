#pragma once
#include "engine/messaging/Message.h"

// Messages answered by the session-state components.
namespace msg {
ENG_MESSAGE(CleanMemory);
} // namespace msg
