#pragma once
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace eng {

/// The output without a device: drops the sound, or keeps every mixed frame when capturing (tests).
class NullAudioOutput : public AudioOutput {
  public:
    /// An output at a rate; capture keeps what is written.
    explicit NullAudioOutput(int sampleRate = 48000, bool capture = false) : rate_(sampleRate), capture_(capture) {}

    /// The rate given at construction.
    int sampleRate() const override { return rate_; }
    /// True only while capturing.
    bool wantsAudio() const override { return capture_; }
    /// Keeps the frames when capturing, else drops them.
    void write(std::span<const float> stereoFrames) override;

    /// Turns capturing on or off.
    void setCapture(bool on) { capture_ = on; }
    /// Everything written while capturing, interleaved left, right.
    const std::vector<float>& captured() const { return captured_; }
    /// Number of captured frames.
    int capturedFrames() const { return static_cast<int>(captured_.size() / 2); }
    /// Forgets the captured frames.
    void clearCaptured() { captured_.clear(); }

  private:
    int rate_;
    bool capture_;
    std::vector<float> captured_;
};

} // namespace eng
