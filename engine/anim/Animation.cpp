/*
 * Keeps a list of named clips and plays one at a time, remembered as an index into that list.
 * Starting a clip only sets the index and resets the clock; advanceAnimation then does the work of
 * each step: it collects the events passed, samples and applies the pose, stops a finished clip
 * and sends the events. Time is stored unwrapped and folded into the clip only for sampling.
 */
#include "engine/anim/Animation.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"

namespace eng {

// The playing index, clock and pending events are left at their defaults, while the clips
// themselves are shared with the original.
Animation::Animation(const Animation& o)
    : AnimationPlayer(o), clips_(o.clips_), defaultClip_(o.defaultClip_), playAutomatically_(o.playAutomatically_),
      wrapMode_(o.wrapMode_), speed_(o.speed_) {}

void Animation::addClip(Ref<AnimationClip> clip, std::string name) {
    if (!clip)
        return;
    if (name.empty())
        name = clip->name();
    for (auto& e : clips_)
        if (e.name == name) {
            // Compared before the entry is overwritten, so replacing the default clip under its
            // name also moves the default to the new one.
            if (defaultClip_ == e.clip)
                defaultClip_ = clip;
            e.clip = std::move(clip);
            return;
        }
    if (!defaultClip_)
        defaultClip_ = clip;
    clips_.push_back({std::move(name), std::move(clip)});
}

Ref<AnimationClip> Animation::getClip(std::string_view name) const {
    int i = find(name);
    return i >= 0 ? clips_[static_cast<std::size_t>(i)].clip : nullptr;
}

void Animation::setClip(Ref<AnimationClip> clip) {
    if (clip) {
        bool known = false;
        // Looks for the same clip object, not the same name. A new clip whose name is taken
        // replaces that entry through addClip, and null just clears the default.
        for (const auto& e : clips_)
            known = known || e.clip == clip;
        if (!known)
            addClip(clip);
    }
    defaultClip_ = std::move(clip);
}

int Animation::find(std::string_view name) const {
    for (std::size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == name)
            return static_cast<int>(i);
    return -1;
}

void Animation::start(int index) {
    // Lets callers ask for the same clip every frame without restarting it; use rewind or stop
    // first to begin again.
    if (playing_ == index)
        return;
    playing_ = index;
    time_ = 0;
    fresh_ = true;
}

bool Animation::play() {
    if (!defaultClip_)
        return false;
    for (std::size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].clip == defaultClip_) {
            start(static_cast<int>(i));
            return true;
        }
    return false;
}

bool Animation::play(std::string_view name) {
    int i = find(name);
    if (i < 0) {
        logWarning("Animation on \"" + object().name() + "\": no clip \"" + std::string(name) + "\"");
        return false;
    }
    start(i);
    return true;
}

void Animation::stop() {
    playing_ = -1;
    time_ = 0;
    fresh_ = false;
}

bool Animation::isPlaying(std::string_view name) const {
    return playing_ >= 0 && clips_[static_cast<std::size_t>(playing_)].name == name;
}

const std::string& Animation::playingName() const {
    static const std::string none;
    return playing_ >= 0 ? clips_[static_cast<std::size_t>(playing_)].name : none;
}

void Animation::onEnable() {
    AnimationPlayer::onEnable();
    // A clip that is already playing carries on instead of being replaced by the default.
    if (playAutomatically_ && playing_ < 0)
        play();
}

void Animation::advanceAnimation(float dt) {
    if (playing_ < 0)
        return;
    // Holding a reference here, and one in each pending event, keeps the clip alive even if its
    // entry is replaced meanwhile.
    Ref<AnimationClip> clip = clips_[static_cast<std::size_t>(playing_)].clip;
    WrapMode mode = wrapMode_ == WrapMode::Default ? clip->wrapMode() : wrapMode_;
    double from = time_;
    // Speed scales the step: dt 0.1 at speed 2 moves the clock by 0.2, and speed 0 holds the pose.
    double to = time_ + static_cast<double>(dt) * speed_;
    std::vector<const ClipEvent*> passed;
    clip->eventsBetween(from, to, mode, fresh_, passed);
    for (const ClipEvent* e : passed)
        events_.push_back({clip, e});
    fresh_ = false;
    time_ = to;

    pose_.clear();
    sampler_.sample(object(), clip, clip->localTime(to, mode), 1.0f, pose_, "Animation");
    pose_.apply();
    // A clip played once ends on its last pose and stops.
    if (mode == WrapMode::Once && to >= clip->length())
        stop();
    // Sent last, so handlers see the new pose, and a play() called by one isn't undone by the stop
    // above.
    dispatchEvents(events_);
}

} // namespace eng
