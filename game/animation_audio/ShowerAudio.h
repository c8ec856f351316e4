#pragma once
#include "game/animation_audio/ThreePartSound.h"

// The shower hose's running water: intro, loop and outro ("audioloop/00_SHOWERING..."). Called by the
// hose: Audio_S when it is taken, Audio_L every held frame, Audio_Stop when it is let go.
class ShowerAudio : public ThreePartSound {
    ENG_COMPONENT(ShowerAudio)
  public:
    ShowerAudio();
};
