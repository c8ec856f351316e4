#pragma once
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/VolumeTarget.h"

namespace eng {

/// Plays a clip on its object (no spatial placement: every source is heard at its own volume).
///
/// Play positions advance with the frame clock in the EndOfFrame phase (AudioSystem), so a clip that
/// does not loop stops playing in the frame its end is reached. One-shots play on top of the clip,
/// each once, with the source's volume scaled by their own factor. Disabling the source or deactivating
/// its object stops everything; enabling it again replays the clip when playOnAwake is set.
class AudioSource : public Component, public VolumeTarget {
    ENG_COMPONENT(AudioSource)
  public:
    /// A source without a clip.
    AudioSource() = default;
    /// Copies the settings and the clip; the copy is not playing.
    AudioSource(const AudioSource& other);

    /// The clip (may be null).
    const Ref<AudioClip>& clip() const { return clip_; }
    /// Sets the clip; a different clip stops the current one.
    void setClip(Ref<AudioClip> clip);
    /// True when the clip starts over at its end.
    bool loop() const { return loop_; }
    /// Sets looping (takes effect at once, also while playing).
    void setLoop(bool on) { loop_ = on; }
    /// Volume 0..1.
    float volume() const override { return volume_; }
    /// Sets the volume (clamped to 0..1).
    void setVolume(float v) override;
    /// Playback rate factor (1 is normal; 0..3).
    float pitch() const { return pitch_; }
    /// Sets the playback rate factor (clamped to 0..3).
    void setPitch(float p);
    /// True when the clip starts as soon as the source is enabled.
    bool playOnAwake() const { return playOnAwake_; }
    /// Sets whether the clip starts when the source is enabled.
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }
    /// True when muted (it keeps playing, silently).
    bool mute() const { return mute_; }
    /// Mutes or unmutes.
    void setMute(bool on) { mute_ = on; }

    /// Plays the clip from the start (from time() when stopped after setTime); nothing without a clip.
    /// A disabled source does not play and logs a warning (once per source).
    void play();
    /// Stops the clip and the one-shots; the position goes back to 0.
    void stop();
    /// Holds the clip where it is (one-shots stop); unPause() resumes, play() restarts.
    void pause();
    /// Resumes after pause().
    void unPause();
    /// True while the clip plays (not while paused, not counting one-shots).
    bool isPlaying() const { return playing_; }
    /// True while paused.
    bool isPaused() const { return paused_; }
    /// Play position of the clip in seconds.
    float time() const;
    /// Moves the play position (clamped into the clip).
    void setTime(float seconds);
    /// Plays a clip once on top, at volume() * volumeScale; a null clip logs a warning.
    void playOneShot(const Ref<AudioClip>& clip, float volumeScale = 1.0f);
    /// Number of one-shots still sounding.
    int oneShotCount() const { return static_cast<int>(oneShots_.size()); }

    /// Advances every voice by `frames` output frames at `outputRate`, adding them to mix when given
    /// (called by AudioSystem).
    void render(std::span<float> mix, int frames, int outputRate, float globalVolume);

    /// Registers with the AudioSystem and plays the clip when playOnAwake is set.
    void onEnable() override;
    /// Stops everything and unregisters.
    void onDisable() override;

  private:
    struct OneShot {
        Ref<AudioClip> clip;
        double position;
        float scale;
    };

    void warnDisabled();

    Ref<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool playOnAwake_ = true;
    bool mute_ = false;

    bool playing_ = false;
    bool paused_ = false;
    double position_ = 0; // in clip frames
    std::vector<OneShot> oneShots_;
    bool warnedDisabled_ = false;
};

} // namespace eng
