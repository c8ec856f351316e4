#pragma once
#include "engine/messaging/Message.h"
#include "game/flow/StartupMessages.h" // ChangeScene

// Messages and delayed calls of the gallery wall and its frames.
namespace msg {

// Z_Gallery: the wall is loaded, the long press and the trash can (its scene change is ChangeScene).
ENG_MESSAGE(SetStart);
ENG_MESSAGE(OpenTrash);
ENG_MESSAGE(CloseTrash);
ENG_MESSAGE(PrepareToDelete);
// Z_Gallery_Flame: the delete mode's wobble (PrepareToDelete and RotateToLeft are its swings).
ENG_MESSAGE(SetShake);
ENG_MESSAGE(StopShake);
ENG_MESSAGE(RotateToLeft);

} // namespace msg
