#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace eng {

/// Plays the mix through the browser's Web Audio (emscripten's OpenAL on top of it). The main thread's
/// frames are queued as short buffers on one streaming source. Browsers start sound only after the first
/// touch, click or key: until then the queue stays full and newer frames give way.
class WebAudioOutput : public AudioOutput {
  public:
    /// Opens the default device; when none opens, one warning line and everything is discarded.
    explicit WebAudioOutput(float queueSeconds = 0.15f);
    /// Stops the source and closes the device.
    ~WebAudioOutput() override;
    WebAudioOutput(const WebAudioOutput&) = delete;
    WebAudioOutput& operator=(const WebAudioOutput&) = delete;

    /// The rate of the browser's audio context.
    int sampleRate() const override { return rate_; }
    /// True while a device is open.
    bool wantsAudio() const override { return open_; }
    /// Queues the frames as one buffer.
    void write(std::span<const float> stereoFrames) override;

    /// True when a device opened.
    bool isOpen() const { return open_; }

  private:
    void reclaim();

    void* device_ = nullptr;
    void* context_ = nullptr;
    unsigned source_ = 0;
    std::vector<unsigned> spare_;
    std::vector<std::pair<unsigned, int>> queued_; // buffer, frames (oldest first)
    std::vector<std::int16_t> pcm_;
    int rate_ = 48000;
    int queueLimit_ = 0;
    bool open_ = false;
};

} // namespace eng
