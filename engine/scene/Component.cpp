/*
 * Keeps a component's enabled state, dispatches messages to it and starts its timed calls and
 * routines. Messages are looked up by id in the class's handler table and called through
 * dispatchSelf(); timers and routines go to the current World with this component as their owner.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace eng {

TypeId detail::nextTypeId() {
    // Incremented before it is returned, so the first id is 1 and 0 is not given out.
    static TypeId last = 0;
    return ++last;
}

Handle<Object> CloneMap::map(const Handle<Object>& original) const { return map(original.get()); }

// A copied component starts fresh: no object, no hooks run yet.
Component::Component(const Component& o) : Tracked(o), enabled_(o.enabled_) {}

Component::~Component() = default;

void Component::setEnabled(bool on) {
    if (enabled_ == on)
        return;
    enabled_ = on;
    // Without a scene, or after destruction, the flag changes but no hook runs.
    if (!object_ || !object_->scene() || destroyed_)
        return;
    if (on) {
        World::current().activateComponent(*this);
    } else if (enabledFired_) {
        // Cleared before the hook, so that deactivating the object from inside onDisable() doesn't
        // fire it a second time.
        enabledFired_ = false;
        onDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}

bool Component::receive(std::uint64_t id, const Value& arg) {
    const auto* e = messageTable().find(id);
    if (!e)
        return false;
    e->call(dispatchSelf(), arg);
    return true;
}

bool Component::callHandler(const Message& m, const Value& arg) {
    if (receive(m.id, arg))
        return true;
    logError(std::string(typeName()) + ": no handler " + std::string(m.name));
    return false;
}

void Component::invoke(const Message& m, float delaySeconds) {
    World::current().scheduleInvoke(*this, m, delaySeconds, -1.0f);
}

void Component::invokeRepeating(const Message& m, float delaySeconds, float periodSeconds) {
    // invoke() passes a negative period for a single call, so one given here is raised to 0 to
    // stay distinct: -2 becomes 0, 0.5 stays 0.5.
    World::current().scheduleInvoke(*this, m, delaySeconds, periodSeconds < 0 ? 0.0f : periodSeconds);
}

void Component::cancelInvoke(const Message& m) { World::current().cancelInvoke(*this, &m); }
void Component::cancelInvoke() { World::current().cancelInvoke(*this, nullptr); }
bool Component::isInvoking(const Message& m) const { return World::current().isInvoking(*this, &m); }
bool Component::isInvoking() const { return World::current().isInvoking(*this, nullptr); }

int Component::startRoutine(Routine routine) { return World::current().startRoutine(*this, std::move(routine)); }
void Component::stopRoutine(int id) { World::current().stopRoutines(*this, id); }
void Component::stopAllRoutines() { World::current().stopRoutines(*this, -1); }

} // namespace eng
