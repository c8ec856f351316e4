#include "engine/anim/AnimationPlayer.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace eng {

void AnimationPlayer::onEnable() { World::current().ensureSystem<AnimationSystem>().add(*this); }

void AnimationPlayer::onDisable() {
    if (auto* w = World::currentOrNull())
        if (auto* s = w->system<AnimationSystem>())
            s->remove(*this);
}

void AnimationPlayer::dispatchEvents(std::vector<PendingEvent>& events) {
    Handle<Component> self(this);
    // Handlers may restart or rebind this player, which refills its list; work on this frame's batch.
    std::vector<PendingEvent> batch;
    batch.swap(events);
    for (auto& p : batch) {
        // A handler may destroy the object or disable the player; later events of this frame then lapse.
        if (!self || isDestroyed() || !isActiveAndEnabled())
            break;
        object().sendMessage(Message(p.event->function), p.event->argument);
    }
}

} // namespace eng
