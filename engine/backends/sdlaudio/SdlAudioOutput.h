#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"
#include "engine/backends/sdlaudio/AudioRingBuffer.h"

namespace eng {

/// Plays the mix on the default SDL2 audio device (stereo float). The main thread mixes once per frame and
/// queues the frames here; SDL's audio thread pulls them from the ring buffer and plays silence when it
/// runs dry. If no device opens, one error line is logged and the output discards everything.
class SdlAudioOutput : public AudioOutput {
  public:
    /// Opens the device at about `sampleRate`, with `deviceFrames` per device callback and room for
    /// `queueSeconds` of queued sound (the most the output can lag behind the game).
    explicit SdlAudioOutput(int sampleRate = 48000, int deviceFrames = 1024, float queueSeconds = 0.15f);
    /// Closes the device.
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    /// The rate the device opened with (the asked one when closed).
    int sampleRate() const override { return rate_; }
    /// True while a device is open.
    bool wantsAudio() const override { return device_ != 0; }
    /// Queues frames for the device thread (the oldest give way when the queue is full).
    void write(std::span<const float> stereoFrames) override;

    /// True when a device is open.
    bool isOpen() const { return device_ != 0; }
    /// Name of the SDL audio driver in use (empty when closed).
    const std::string& driverName() const { return driver_; }
    /// Frames queued and not yet taken by the device.
    int queuedFrames() const;
    /// Frames dropped because the queue was full (the game ran ahead of the device).
    std::uint64_t droppedFrames() const { return dropped_; }

  private:
    static void callback(void* user, std::uint8_t* stream, int bytes);

    std::uint32_t device_ = 0;
    int rate_;
    std::string driver_;
    std::unique_ptr<AudioRingBuffer> ring_;
    bool started_ = false;
    std::uint64_t dropped_ = 0;
};

} // namespace eng
