/*
 * Opens an SDL playback device in the constructor and feeds it through a ring buffer. write() puts
 * interleaved stereo floats in on the caller's thread, and callback() takes them out on SDL's
 * audio thread. SDL opens devices paused and the first write() unpauses this one, so ring_ exists
 * before callback() can run.
 */
#include "engine/backends/sdlaudio/SdlAudioOutput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {

SdlAudioOutput::SdlAudioOutput(int sampleRate, int deviceFrames, float queueSeconds) : rate_(sampleRate) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logError(std::string("SdlAudioOutput: cannot start SDL audio: ") + SDL_GetError());
        return;
    }
    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    // Clamped before the cast, since Uint16 would wrap larger values.
    want.samples = static_cast<Uint16>(std::clamp(deviceFrames, 64, 8192));
    want.callback = &SdlAudioOutput::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // Format and channels stay as asked (SDL converts if the hardware differs); the rate follows the device.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        logError(std::string("SdlAudioOutput: cannot open an audio device: ") + SDL_GetError());
        // Balanced here because the destructor returns early when device_ is 0.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    rate_ = have.freq;
    if (const char* d = SDL_GetCurrentAudioDriver())
        driver_ = d;
    // At 48000 Hz, 0.25 seconds gives 12000 frames, stored as 24000 floats. The next line keeps
    // room for at least one full device buffer.
    std::size_t frames = static_cast<std::size_t>(std::ceil(std::max(queueSeconds, 0.01f) * rate_));
    frames = std::max<std::size_t>(frames, have.samples);
    ring_ = std::make_unique<AudioRingBuffer>(frames * 2);
    logInfo("SdlAudioOutput: " + driver_ + " at " + std::to_string(rate_) + " Hz, " + std::to_string(have.samples) +
            " frames per buffer");
}

SdlAudioOutput::~SdlAudioOutput() {
    if (device_ == 0)
        return;
    // Closing the device ends the callbacks, so it must come before ring_ is destroyed with the
    // other members.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::callback(void* user, std::uint8_t* stream, int bytes) {
    auto* self = static_cast<SdlAudioOutput*>(user);
    std::span<float> out(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
    self->ring_->read(out);
}

void SdlAudioOutput::write(std::span<const float> stereoFrames) {
    if (device_ == 0)
        return;
    // The ring counts floats, and two floats make one frame.
    dropped_ += ring_->write(stereoFrames) / 2;
    // The device starts once there is something to play, so it does not open with a stretch of silence.
    if (!started_) {
        started_ = true;
        SDL_PauseAudioDevice(device_, 0);
    }
}

int SdlAudioOutput::queuedFrames() const { return ring_ ? static_cast<int>(ring_->size() / 2) : 0; }

} // namespace eng
