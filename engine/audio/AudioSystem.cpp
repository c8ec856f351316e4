/*
 * Drives the registered sources from the frame clock and hands their mix to the output. Each
 * advance turns elapsed time into whole output frames, lets every live source add itself to one
 * buffer, then soft-clips and writes that buffer. When the output wants no audio, sources get an
 * empty span and only move their positions.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioOutput.h"

namespace eng {

AudioSystem::AudioSystem() : output_(std::make_unique<NullAudioOutput>()) {}

AudioSystem::~AudioSystem() = default;

void AudioSystem::setOutput(std::unique_ptr<AudioOutput> output) {
    output_ = output ? std::move(output) : std::make_unique<NullAudioOutput>();
    // The carried fraction is measured in frames of the old output's rate, so it is dropped.
    frameCarry_ = 0;
}

void AudioSystem::setVolume(float v) { volume_ = std::clamp(v, 0.0f, 1.0f); }

void AudioSystem::add(AudioSource& source) {
    for (const auto& h : sources_)
        if (h.get() == &source)
            return;
    sources_.emplace_back(&source);
}

void AudioSystem::remove(AudioSource& source) {
    // Handles whose source is gone are cleared in the same pass.
    std::erase_if(sources_, [&](const Handle<AudioSource>& h) { return !h || h.get() == &source; });
}

std::vector<AudioSource*> AudioSystem::playingSources() const {
    std::vector<AudioSource*> out;
    for (const auto& h : sources_)
        if (AudioSource* s = h.get(); s && s->isPlaying())
            out.push_back(s);
    return out;
}

void AudioSystem::advance(float seconds) {
    if (seconds <= 0.0f)
        return;
    const int rate = output_->sampleRate();
    // At 44100 Hz, 1/64 second is 689.0625 frames: 689 are rendered and 0.0625 is carried, so the
    // sixteenth such call renders 690.
    double exact = frameCarry_ + static_cast<double>(seconds) * rate;
    int frames = static_cast<int>(std::floor(exact));
    frameCarry_ = exact - frames;
    if (frames <= 0)
        return;

    const bool mixing = output_->wantsAudio();
    std::span<float> mix;
    if (mixing) {
        // Voices add to the buffer, so it must start at zero; keeping it as a member reuses its
        // memory.
        mix_.assign(static_cast<std::size_t>(frames) * 2, 0.0f);
        mix = mix_;
    }
    // Rendering never adds or removes sources, but a stale handle may turn up from a destroyed object.
    for (const auto& h : sources_)
        if (AudioSource* s = h.get(); s && !s->isDestroyed())
            s->render(mix, frames, rate, volume_);
    // Dead handles are erased after the loop, because erasing inside it would invalidate the
    // iteration.
    std::erase_if(sources_, [](const Handle<AudioSource>& h) { return !h; });
    if (mixing) {
        AudioMixer::softClip(mix);
        output_->write(mix);
    }
}

void AudioSystem::onPhase(FramePhase phase, World& world) {
    if (phase == FramePhase::EndOfFrame)
        advance(world.time().unscaledDeltaTime);
}

} // namespace eng
