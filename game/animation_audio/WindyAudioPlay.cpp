/*
 * Hands the hair dryer's three clip paths and its numeric settings to ThreePartSound through the
 * constructor; playback itself comes from that base, and nothing is overridden here.
 */
#include "game/animation_audio/WindyAudioPlay.h"

namespace {

constexpr ThreePartSound::Parts kDryer{"audioloop/4b_HAIRDRYER_LOOPin-yes",
                                       "audioloop/4b_HAIRDRYER_5secLOOPED",
                                       "audioloop/4b_HAIRDRYER_LOOPout-yes",
                                       0.3f,
                                       0.5f,
                                       0.8f,
                                       0.8f,
                                       true};

} // namespace

WindyAudioPlay::WindyAudioPlay() : ThreePartSound(kDryer) {}
