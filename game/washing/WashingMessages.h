#pragma once
#include "engine/messaging/Message.h"
#include "game/toolbar/ToolbarMessages.h"

// Messages answered by the washing components: foam blobs, dirt patches, grass and sparkle, red eye,
// water drops and the shower hose.
namespace msg {

// Foam blobs (ShampooShow); the water drops share ChangeImg and DestoryGm for their splash.
ENG_MESSAGE(HideShampoo);
ENG_MESSAGE(HideShampooNow);
ENG_MESSAGE(ChangeImg);
ENG_MESSAGE(DelayHide);
ENG_MESSAGE(DestoryGm);

// Dirt patches (Dirt_Body).
ENG_MESSAGE(ShowNext_Water);
ENG_MESSAGE(ShowSaveState);
ENG_MESSAGE(SetWait);

// Grass and the clean sparkle (DirtyHide).
ENG_MESSAGE(ToPlaysparkel);

// Red eye (RedEye).
ENG_MESSAGE(ChangeBack);

// Water drops (WaterShow).
ENG_MESSAGE(SetTrue);

// The hose (WaterpipeControl): tween steps of its end point.
ENG_MESSAGE(Movep3x);
ENG_MESSAGE(Movep3y);

} // namespace msg

// Messages the water drops send to the stickers of the toolbar subsystem, which declares and answers them.
namespace msg::washing_out {

using ::msg::WaterCloser;

} // namespace msg::washing_out
