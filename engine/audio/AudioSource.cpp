/*
 * Holds the play state of one clip and a list of one-shots, and moves them forward when the
 * AudioSystem calls render. The clip is stopped, playing or paused; playing_ and paused_ are never
 * both true. Enabling registers the source with the current world's system and may start the clip,
 * while disabling stops everything and unregisters.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace eng {

// Play state, one-shots and the warning flag keep their defaults, so the copy starts at position 0
// and can give its own warning.
AudioSource::AudioSource(const AudioSource& o)
    : Component(o), clip_(o.clip_), loop_(o.loop_), volume_(o.volume_), pitch_(o.pitch_), playOnAwake_(o.playOnAwake_),
      mute_(o.mute_) {}

void AudioSource::setClip(Ref<AudioClip> clip) {
    // Setting the same clip again must not interrupt it. One-shots hold their own clip references
    // and play on through a change.
    if (clip == clip_)
        return;
    clip_ = std::move(clip);
    playing_ = paused_ = false;
    position_ = 0;
}

void AudioSource::setVolume(float v) { volume_ = std::clamp(v, 0.0f, 1.0f); }

void AudioSource::setPitch(float p) { pitch_ = std::clamp(p, 0.0f, 3.0f); }

void AudioSource::warnDisabled() {
    // Once per source: sounds triggered by animation events would otherwise repeat it on every loop.
    if (warnedDisabled_)
        return;
    warnedDisabled_ = true;
    logWarning("AudioSource on \"" + object().name() + "\": cannot play while disabled");
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) {
        warnDisabled();
        return;
    }
    if (!clip_)
        return;
    // A stopped source keeps its position, which lets setTime choose where play() begins.
    if (playing_ || paused_)
        position_ = 0;
    playing_ = true;
    paused_ = false;
}

void AudioSource::stop() {
    playing_ = paused_ = false;
    position_ = 0;
    oneShots_.clear();
}

void AudioSource::pause() {
    if (playing_) {
        playing_ = false;
        paused_ = true;
    }
    oneShots_.clear();
}

void AudioSource::unPause() {
    if (!paused_)
        return;
    paused_ = false;
    playing_ = true;
}

float AudioSource::time() const {
    if (!clip_)
        return 0.0f;
    return static_cast<float>(position_ / clip_->sampleRate());
}

void AudioSource::setTime(float seconds) {
    if (!clip_)
        return;
    double frames = static_cast<double>(seconds) * clip_->sampleRate();
    // The upper limit is the last frame, not the end: a 1000-frame clip clamps to 999. The inner
    // max keeps the range valid for an empty clip, which gives 0.
    position_ = std::clamp(frames, 0.0, std::max(0.0, static_cast<double>(clip_->samples()) - 1.0));
}

void AudioSource::playOneShot(const Ref<AudioClip>& clip, float volumeScale) {
    if (!clip) {
        logWarning("AudioSource on \"" + object().name() + "\": playOneShot without a clip");
        return;
    }
    if (!isActiveAndEnabled()) {
        warnDisabled();
        return;
    }
    oneShots_.push_back({clip, 0.0, std::max(volumeScale, 0.0f)});
}

void AudioSource::render(std::span<float> mix, int frames, int outputRate, float globalVolume) {
    const float gain = mute_ ? 0.0f : volume_ * globalVolume;
    // Silent sources take the skip path, so their positions still advance and their clips still
    // end.
    const bool mixing = !mix.empty() && gain > 0.0f;
    auto advance = [&](const AudioClip& c, double& pos, bool loop, float g) {
        // Clip frames per output frame: a 24000 Hz clip at pitch 1 on a 48000 Hz output steps by
        // 0.5. Pitch 0 holds the position.
        double step = static_cast<double>(c.sampleRate()) * pitch_ / outputRate;
        return mixing ? AudioMixer::mixVoice(c, pos, step, loop, g, mix, frames)
                      : AudioMixer::skipVoice(c, pos, step, loop, frames);
    };
    if (playing_ && clip_) {
        if (!advance(*clip_, position_, loop_, gain)) {
            // A finished clip rewinds, ready for the next play().
            playing_ = false;
            position_ = 0;
        }
    }
    // One-shots ignore loop_ but share the source's pitch and mute; each is removed in the call
    // that reaches its end.
    std::erase_if(oneShots_, [&](OneShot& s) { return !advance(*s.clip, s.position, false, gain * s.scale); });
}

void AudioSource::onEnable() {
    World::current().ensureSystem<AudioSystem>().add(*this);
    if (playOnAwake_ && clip_)
        play();
}

void AudioSource::onDisable() {
    stop();
    // Unlike onEnable, this does not require the world or its system to exist.
    if (auto* w = World::currentOrNull())
        if (auto* s = w->system<AudioSystem>())
            s->remove(*this);
}

} // namespace eng
