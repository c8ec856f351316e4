#pragma once

#include <cstddef>
#include <vector>

namespace synth {

/// A mono signal: float samples at a fixed sample rate.
class Buffer {
  public:
    /// An empty buffer at 22050 Hz.
    Buffer() = default;
    /// A silent buffer of the given length in frames.
    Buffer(int sampleRate, std::size_t frames);
    /// A silent buffer of the given length in seconds (rounded to whole frames).
    static Buffer seconds(int sampleRate, double seconds);

    /// Samples per second.
    int sampleRate() const { return sampleRate_; }
    /// Length in frames.
    std::size_t size() const { return samples_.size(); }
    /// True when the buffer holds no frames.
    bool empty() const { return samples_.empty(); }
    /// Length in seconds.
    double duration() const { return static_cast<double>(samples_.size()) / sampleRate_; }
    /// Frames for a time in seconds at this buffer's rate.
    std::size_t frames(double seconds) const;

    /// Sample access.
    float& operator[](std::size_t i) { return samples_[i]; }
    /// Sample access.
    float operator[](std::size_t i) const { return samples_[i]; }
    /// Raw sample storage.
    std::vector<float>& samples() { return samples_; }
    /// Raw sample storage.
    const std::vector<float>& samples() const { return samples_; }

    /// Changes the length; new frames are silent.
    void resize(std::size_t frames) { samples_.resize(frames, 0.0f); }
    /// Adds another buffer starting at a time, growing this one when the source runs past the end.
    void mix(const Buffer& src, double atSeconds, float gain = 1.0f);
    /// Adds another buffer at a frame offset without growing; frames outside are dropped.
    void mixClipped(const Buffer& src, long offset, float gain = 1.0f);
    /// Adds another buffer at a frame offset, wrapping around the end (for loops).
    void mixWrapped(const Buffer& src, long offset, float gain = 1.0f);
    /// Multiplies every sample by a gain.
    void scale(float gain);
    /// Largest absolute sample value.
    float peak() const;
    /// Root mean square of the samples.
    float rms() const;

  private:
    int sampleRate_ = 22050;
    std::vector<float> samples_;
};

} // namespace synth
