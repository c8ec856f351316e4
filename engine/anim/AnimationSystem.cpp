/*
 * Keeps a list of enabled players and advances them once per frame, allowing the list to change
 * while the loop runs.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/AnimationPlayer.h"
#include "engine/scene/Object.h"

namespace eng {

void AnimationSystem::add(AnimationPlayer& player) {
    for (const auto& h : players_)
        if (h.get() == &player)
            return;
    players_.emplace_back(&player);
}

void AnimationSystem::remove(AnimationPlayer& player) {
    // During the loop the handle is only emptied, because erasing it would shift later players and
    // make the index skip one. onPhase drops empty handles afterwards.
    for (auto& h : players_)
        if (h.get() == &player)
            h.reset();
    if (!iterating_)
        std::erase_if(players_, [](const Handle<AnimationPlayer>& h) { return !h; });
}

int AnimationSystem::playerCount() const {
    return static_cast<int>(std::count_if(players_.begin(), players_.end(), [](const auto& h) { return bool(h); }));
}

void AnimationSystem::onPhase(FramePhase phase, World& world) {
    if (phase != FramePhase::Tweens)
        return;
    float dt = world.time().deltaTime;
    // By index: an event handler may enable or disable players while this runs.
    iterating_ = true;
    // size() is read on each turn, so a player added by a handler is still reached in this frame.
    for (std::size_t i = 0; i < players_.size(); ++i) {
        AnimationPlayer* p = players_[i].get();
        if (p && !p->isDestroyed() && p->isActiveAndEnabled())
            p->advanceAnimation(dt);
    }
    iterating_ = false;
    std::erase_if(players_, [](const Handle<AnimationPlayer>& h) { return !h; });
}

} // namespace eng
