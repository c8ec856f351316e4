/*
 * Turns blocks of stereo floats into 16-bit OpenAL buffers and streams them through one source.
 * The constructor stores device and context only once both work, and write() does nothing unless a
 * source was made too. On an open output write() first lets reclaim() take back played buffers and
 * then queues one more, so buffers circle between queued_ and spare_ until the destructor deletes
 * them.
 */
#include "engine/backends/web/WebAudioOutput.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {

WebAudioOutput::WebAudioOutput(float queueSeconds) {
    ALCdevice* dev = alcOpenDevice(nullptr);
    if (!dev) {
        logWarning("WebAudioOutput: the browser gives no audio device; playing silently");
        return;
    }
    ALCcontext* ctx = alcCreateContext(dev, nullptr);
    if (!ctx || !alcMakeContextCurrent(ctx)) {
        logWarning("WebAudioOutput: no audio context; playing silently");
        if (ctx)
            alcDestroyContext(ctx);
        alcCloseDevice(dev);
        return;
    }
    device_ = dev;
    context_ = ctx;
    ALCint freq = 0;
    alcGetIntegerv(dev, ALC_FREQUENCY, 1, &freq);
    if (freq > 0)
        rate_ = freq;
    // The limit is in frames: 0.15 seconds at 48000 Hz make 7200.
    queueLimit_ = std::max(1, static_cast<int>(std::lround(queueSeconds * static_cast<float>(rate_))));
    ALuint src = 0;
    alGenSources(1, &src);
    source_ = src;
    open_ = alGetError() == AL_NO_ERROR;
    if (!open_)
        logWarning("WebAudioOutput: no audio source; playing silently");
}

WebAudioOutput::~WebAudioOutput() {
    // OpenAL refuses to delete a buffer still attached to a source, so the source goes first, then
    // the buffers, and the context and device last.
    if (source_) {
        ALuint src = source_;
        alSourceStop(src);
        alSourcei(src, AL_BUFFER, 0);
        alDeleteSources(1, &src);
    }
    for (auto& [b, n] : queued_)
        spare_.push_back(b);
    if (!spare_.empty())
        alDeleteBuffers(static_cast<ALsizei>(spare_.size()), spare_.data());
    if (context_) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(static_cast<ALCcontext*>(context_));
    }
    if (device_)
        alcCloseDevice(static_cast<ALCdevice*>(device_));
}

// Played buffers leave the source oldest first, so the front entry of queued_ matches the one just
// unqueued. This holds only while write() appends in the order it queues.
void WebAudioOutput::reclaim() {
    ALint done = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &done);
    while (done-- > 0 && !queued_.empty()) {
        ALuint b = 0;
        alSourceUnqueueBuffers(source_, 1, &b);
        queued_.erase(queued_.begin());
        spare_.push_back(b);
    }
}

void WebAudioOutput::write(std::span<const float> stereoFrames) {
    if (!open_ || stereoFrames.size() < 2)
        return;
    reclaim();
    const int frames = static_cast<int>(stereoFrames.size() / 2);
    int waiting = 0;
    // A partly played buffer counts in full. With a limit of 7200, nine blocks of 800 frames fit
    // and a tenth is dropped whole.
    for (const auto& q : queued_)
        waiting += q.second;
    // Before the first touch nothing plays: the newest frames are the ones dropped.
    if (waiting + frames > queueLimit_)
        return;
    pcm_.resize(static_cast<std::size_t>(frames) * 2);
    for (std::size_t i = 0; i < pcm_.size(); ++i)
        pcm_[i] = static_cast<std::int16_t>(std::lround(std::clamp(stereoFrames[i], -1.0f, 1.0f) * 32767.0f));
    ALuint b = 0;
    if (spare_.empty()) {
        alGenBuffers(1, &b);
    } else {
        b = spare_.back();
        spare_.pop_back();
    }
    alBufferData(b, AL_FORMAT_STEREO16, pcm_.data(), static_cast<ALsizei>(pcm_.size() * sizeof(std::int16_t)), rate_);
    alSourceQueueBuffers(source_, 1, &b);
    queued_.emplace_back(b, frames);
    ALint state = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    // A source that ran out of buffers has stopped, and queueing alone does not restart it.
    if (state != AL_PLAYING)
        alSourcePlay(source_);
}

} // namespace eng
