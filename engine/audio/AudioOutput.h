#pragma once
#include <span>

namespace eng {

/// Where the mixed sound goes: a device backend, or the null output. The AudioSystem mixes on the main
/// thread once per frame and hands the output interleaved stereo float frames (left, right) at its rate.
class AudioOutput {
  public:
    /// Closes the output.
    virtual ~AudioOutput() = default;
    /// Frames per second the output plays.
    virtual int sampleRate() const = 0;
    /// False when nothing listens, so the mixer can skip mixing (play positions still advance).
    virtual bool wantsAudio() const { return true; }
    /// Takes the next mixed frames (two floats per frame).
    virtual void write(std::span<const float> stereoFrames) = 0;
};

} // namespace eng
