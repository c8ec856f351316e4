#pragma once
#include "engine/messaging/Message.h"

// Messages answered by the photo booth ("ToolbarPhoto").
namespace msg {

ENG_MESSAGE(Play_Idle);
ENG_MESSAGE(ChangeSpecial);
// The automatic photograph with its look document, asked for by the exit screen's OK.
ENG_MESSAGE(TakePhotoAutoSave);

} // namespace msg
