/*
 * Hands the shower's paths and timings to ThreePartSound, which does the work: the loop fades in
 * over 0.2 s to volume 1, and the outro gets no explicit play call.
 */
#include "game/animation_audio/ShowerAudio.h"

namespace {

constexpr ThreePartSound::Parts kShower{"audioloop/00_SHOWERING-intro",
                                        "audioloop/00_SHOWERINGloop_5secs",
                                        "audioloop/00_SHOWERING-outro",
                                        0.2f,
                                        0.2f,
                                        1.0f,
                                        0.2f,
                                        false};

} // namespace

ShowerAudio::ShowerAudio() : ThreePartSound(kShower) {}
