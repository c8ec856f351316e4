#pragma once
#include "game/animation_audio/ThreePartSound.h"

// The hair dryer's wind: intro, loop and outro ("audioloop/4b_HAIRDRYER..."). Called by the pony's
// animation while the dryer blows: Audio_S on the first blowing frame, Audio_L every frame, Audio_Stop
// when the blowing ends.
class WindyAudioPlay : public ThreePartSound {
    ENG_COMPONENT(WindyAudioPlay)
  public:
    WindyAudioPlay();
};
