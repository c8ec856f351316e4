#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace eng {

/// Decoded sound: interleaved float samples in [-1, 1] with a channel count and a sample rate.
/// Shared between sources through Ref and never changed after creation.
class AudioClip {
  public:
    /// A clip from interleaved samples (a trailing partial frame is dropped; channels and rate are at least 1).
    AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate);

    /// Makes a shared clip.
    static Ref<AudioClip> create(std::string name, std::vector<float> samples, int channels, int sampleRate) {
        return Ref<AudioClip>::make(std::move(name), std::move(samples), channels, sampleRate);
    }

    /// The clip's name (usually its resource path or file stem).
    const std::string& name() const { return name_; }
    /// Channels per frame (1 mono, 2 stereo, ...).
    int channels() const { return channels_; }
    /// Frames per second.
    int sampleRate() const { return sampleRate_; }
    /// Number of frames (samples per channel).
    int samples() const { return frames_; }
    /// Length in seconds.
    float length() const { return static_cast<float>(frames_) / static_cast<float>(sampleRate_); }
    /// The interleaved samples.
    const std::vector<float>& data() const { return data_; }
    /// One sample (frame and channel must be in range).
    float sample(int frame, int channel) const { return data_[static_cast<std::size_t>(frame) * channels_ + channel]; }

  private:
    std::string name_;
    std::vector<float> data_;
    int channels_;
    int sampleRate_;
    int frames_;
};

} // namespace eng
