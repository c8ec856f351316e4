#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/AnimationPose.h"
#include "engine/anim/ClipSampler.h"
#include "engine/core/Ref.h"

namespace eng {

/// A simple clip player: a set of clips by name, one of them playing at a time, with a wrap mode.
/// Plays its default clip when enabled if playAutomatically is set. Clip events are sent to its object.
class Animation : public AnimationPlayer {
    ENG_COMPONENT(Animation)
  public:
    /// A player without clips.
    Animation() = default;
    /// Copies clips and settings; the copy starts stopped (and plays automatically when enabled, if set).
    Animation(const Animation& other);

    /// Adds a clip under a name (the clip's own name when empty); the first clip added becomes the default.
    void addClip(Ref<AnimationClip> clip, std::string name = {});
    /// The clip of that name, or null.
    Ref<AnimationClip> getClip(std::string_view name) const;
    /// Number of clips.
    int clipCount() const { return static_cast<int>(clips_.size()); }
    /// Sets the default clip (adding it when new).
    void setClip(Ref<AnimationClip> clip);
    /// The default clip (may be null).
    Ref<AnimationClip> clip() const { return defaultClip_; }

    /// Plays the default clip from the start unless it is already playing; false when there is none.
    bool play();
    /// Plays the named clip from the start unless it is already playing; false (and a warning) when unknown.
    bool play(std::string_view name);
    /// Stops playback (the pose stays where it is).
    void stop();
    /// Moves playback back to the start.
    void rewind() {
        time_ = 0;
        fresh_ = true;
    }
    /// True while a clip plays.
    bool isPlaying() const { return playing_ >= 0; }
    /// True while the named clip plays.
    bool isPlaying(std::string_view name) const;
    /// Name of the playing clip (empty when stopped).
    const std::string& playingName() const;

    /// Seconds since the playing clip started (before wrapping).
    float time() const { return static_cast<float>(time_); }
    /// Jumps to a play time in seconds.
    void setTime(float seconds) { time_ = seconds < 0.0f ? 0.0 : seconds; }
    /// Playback speed factor (not below 0).
    float speed() const { return speed_; }
    /// Sets the playback speed factor.
    void setSpeed(float s) { speed_ = s < 0.0f ? 0.0f : s; }
    /// Wrap mode used for every clip (Default: each clip's own).
    WrapMode wrapMode() const { return wrapMode_; }
    /// Sets the wrap mode.
    void setWrapMode(WrapMode m) { wrapMode_ = m; }
    /// True when the default clip starts when the component is enabled.
    bool playAutomatically() const { return playAutomatically_; }
    /// Sets whether the default clip starts when the component is enabled.
    void setPlayAutomatically(bool on) { playAutomatically_ = on; }

    /// Advances the playing clip by dt and applies it (called by AnimationSystem).
    void advanceAnimation(float dt) override;

    /// Registers for advancing and starts the default clip if asked.
    void onEnable() override;

  private:
    struct Entry {
        std::string name;
        Ref<AnimationClip> clip;
    };
    int find(std::string_view name) const;
    void start(int index);

    std::vector<Entry> clips_;
    Ref<AnimationClip> defaultClip_;
    bool playAutomatically_ = true;
    WrapMode wrapMode_ = WrapMode::Default;
    float speed_ = 1.0f;

    int playing_ = -1; // index into clips_
    double time_ = 0;
    bool fresh_ = false;
    ClipSampler sampler_;
    AnimationPose pose_;
    std::vector<PendingEvent> events_;
};

} // namespace eng
