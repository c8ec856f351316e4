#pragma once
#include <span>

#include "engine/audio/AudioClip.h"

namespace eng {

/// The sample-level part of mixing: reading a clip at a fractional position with linear resampling,
/// adding it to a stereo buffer, and the soft clipper that keeps the sum inside [-1, 1].
class AudioMixer {
  public:
    /// Adds `frames` stereo frames of the clip, starting at `position` (in clip frames) and stepping by `step`
    /// clip frames per output frame, scaled by gain, to out (interleaved, at least 2 * frames floats).
    /// Mono goes to both sides; channels past the second are ignored. Advances position; returns false when
    /// a clip that does not loop reached its end (position is then at or past the end).
    static bool mixVoice(const AudioClip& clip, double& position, double step, bool loop, float gain,
                         std::span<float> out, int frames);
    /// Advances position as mixVoice would, without producing sound.
    static bool skipVoice(const AudioClip& clip, double& position, double step, bool loop, int frames);
    /// Unchanged up to the knee (0.8), then bends smoothly towards 1 so sums never exceed full scale.
    static float softClip(float x);
    /// Soft-clips a whole buffer in place.
    static void softClip(std::span<float> samples);
};

} // namespace eng
