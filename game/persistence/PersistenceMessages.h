#pragma once
#include "engine/messaging/Message.h"

// Messages and delayed calls answered by the look components (AutoSave, LoadStyle, AutoSaveHair).
namespace msg {

// AutoSave: the restore 0.25 s after the scene starts, and the end of the quiet restore time.
ENG_MESSAGE(SetInfo);
ENG_MESSAGE(SetInfoDefault);
ENG_MESSAGE(SetAudioTrue);
// AutoSave: writes the look file of a photograph (the path as argument).
ENG_MESSAGE(GetPathSave);
// AutoSaveHair and GetInfo_BodyColor: write the authoring file.
ENG_MESSAGE(GetInfo);

} // namespace msg
