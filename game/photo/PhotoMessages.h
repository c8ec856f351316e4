#pragma once
#include "engine/messaging/Message.h"

// Messages answered by the photo booth ("ToolbarPhoto").
namespace msg {

ENG_MESSAGE(Play_Idle);
ENG_MESSAGE(ChangeSpecial);

} // namespace msg
