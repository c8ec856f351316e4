#include "engine/tween/TweenSystem.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"

namespace eng {
namespace {

// Frame times are summed in floats; this keeps 10 steps of 0.1 s from falling just short of 1 s.
constexpr double kTimeEpsilon = 1e-6;

} // namespace

void TweenSystem::onPhase(FramePhase phase, World& world) {
    if (phase != FramePhase::Tweens)
        return;
    advance(world.time().deltaTime, world.time().frameCount);
}

void TweenSystem::onSceneUnloading(World& world) {
    Scene* leaving = &world.activeScene();
    for (auto& e : tweens_) {
        Object* o = e->owner.get();
        if (!o || o->isDestroyed() || o->scene() == leaving)
            e->dead = true;
    }
    prune();
}

TweenEntry& TweenSystem::add(std::unique_ptr<TweenEntry> entry) {
    tweens_.push_back(std::move(entry));
    return *tweens_.back();
}

TweenEntry* TweenSystem::find(std::uint64_t id) {
    if (id == 0)
        return nullptr;
    // The builder looks up the tween it just made, so search from the newest.
    for (auto it = tweens_.rbegin(); it != tweens_.rend(); ++it)
        if ((*it)->id == id)
            return (*it)->dead ? nullptr : it->get();
    return nullptr;
}

void TweenSystem::advance(float dt, int frame) {
    stepping_ = true;
    // Tweens made by callbacks during this loop are appended and wait for the next frame.
    std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        TweenEntry& e = *tweens_[i];
        if (e.dead)
            continue;
        Object* o = e.owner.get();
        if (!o || o->isDestroyed()) {
            e.dead = true;
            continue;
        }
        if (e.bornFrame >= frame || !o->activeInHierarchy())
            continue;

        e.clock += dt;
        if (e.clock + kTimeEpsilon < e.delay)
            continue;
        if (!e.started) {
            e.begin();
            // The newest tween of a property wins: an older one on the same numbers stops without completing.
            for (auto& other : tweens_)
                if (other.get() != &e && !other->dead && other->started && e.overlaps(*other))
                    other->dead = true;
        }

        double played = std::max(0.0, e.clock - e.delay);
        bool endless = e.loop != LoopMode::None && e.plays < 0;
        int plays = e.loop == LoopMode::None ? 1 : std::max(e.plays, 1);
        if (e.duration <= 0.0f || (!endless && played + kTimeEpsilon >= double(e.duration) * plays)) {
            // The last play of a ping-pong that ends on a backward leg finishes at the start.
            bool backwards = e.loop == LoopMode::PingPong && plays % 2 == 0 && e.duration > 0.0f;
            e.write(backwards ? 0.0f : 1.0f);
            // An update callback may have cancelled the tween or destroyed its object on the last write.
            Object* still = e.owner.get();
            if (!e.dead && still && !still->isDestroyed())
                finish(e);
            e.dead = true;
            continue;
        }
        double p = played / e.duration;
        double k = std::floor(p);
        float t = static_cast<float>(p - k);
        if (e.loop == LoopMode::PingPong && static_cast<long long>(k) % 2 == 1)
            t = 1.0f - t;
        e.write(easeValue(e.ease, t));
    }
    stepping_ = false;
    prune();
}

void TweenSystem::finish(TweenEntry& e) {
    // Dead first: the callbacks may start, cancel or query tweens of the same object.
    e.dead = true;
    auto fn = std::move(e.onComplete);
    auto msg = std::move(e.completionMessage);
    Handle<Object> owner = e.owner;
    if (fn)
        fn();
    if (!msg)
        return;
    Object* target = msg->toOwner ? owner.get() : msg->target.get();
    if (target && !target->isDestroyed()) {
        target->sendMessage(msg->message, msg->arg, msg->options);
    } else if (msg->options == SendOptions::RequireReceiver) {
        logError("Tween: completion message " + std::string(msg->message.name) + " has no receiver (target is gone)");
    }
}

void TweenSystem::prune() {
    if (stepping_)
        return;
    std::erase_if(tweens_, [](const std::unique_ptr<TweenEntry>& e) { return e->dead; });
}

void TweenSystem::cancelObject(const Object& o, bool includeChildren) {
    for (auto& e : tweens_) {
        const Object* owner = e->owner.get();
        if (owner && (owner == &o || (includeChildren && owner->isChildOf(o))))
            e->dead = true;
    }
}

void TweenSystem::cancelNamed(const Object* owner, std::string_view name) {
    for (auto& e : tweens_)
        if (e->name == name && (!owner || e->owner.get() == owner))
            e->dead = true;
}

void TweenSystem::cancelAll() {
    for (auto& e : tweens_)
        e->dead = true;
    prune();
}

bool TweenSystem::isTweening(const Object& o) const {
    if (o.isDestroyed())
        return false;
    for (auto& e : tweens_)
        if (!e->dead && e->owner.get() == &o)
            return true;
    return false;
}

int TweenSystem::liveCount() const {
    int n = 0;
    for (auto& e : tweens_)
        if (!e->dead && e->owner)
            ++n;
    return n;
}

} // namespace eng
