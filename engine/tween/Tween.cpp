/*
 * Turns fluent calls into entries that a TweenSystem stores and runs. The factories go through
 * make(), which fills a TweenEntry, hands it to the current world's system and keeps just the id.
 * Later calls look the entry up again by that id, so a chained setter edits the stored entry, and
 * does nothing when the lookup fails. Entries carry values in four float slots, with dims saying
 * how many are in use; from() checks dims before accepting a start. Nothing here advances a tween
 * over time.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenEntry.h"
#include "engine/tween/TweenSystem.h"

namespace eng {
namespace {

// Ids are unique across worlds, so a kept Tween never finds a stranger's tween.
std::uint64_t nextTweenId = 1;

// Gives null when there is no current world or it has no TweenSystem yet, so lookups and cancels
// never create either one.
TweenSystem* systemOrNull() {
    World* w = World::currentOrNull();
    return w ? w->system<TweenSystem>() : nullptr;
}

// Unused slots are zero; a single number goes in slot 0 whatever axis it is meant for.
TweenValues vec(Vec3 v) { return {v.x, v.y, v.z, 0.0f}; }
TweenValues one(float v) { return {v, 0.0f, 0.0f, 0.0f}; }

} // namespace

// Builds and registers the entry for the factories. An axis of 0, 1 or 2 with dims 1 selects x, y
// or z, and -1 means no single axis: moveY(o, 5, 1) stores axis 1, dims 1 and end {5, 0, 0, 0}.
// The start is left unset here; value() and from() supply one.
Tween Tween::make(Object* o, TweenProperty property, int axis, int dims, std::array<float, 4> end, float duration) {
    if (!o || o->isDestroyed())
        return Tween{};
    World& w = World::current();
    auto e = std::make_unique<TweenEntry>();
    // Counting starts at 1, which leaves 0 free for the inert tween returned above.
    e->id = nextTweenId++;
    e->owner = o;
    e->property = property;
    e->axis = axis;
    e->dims = dims;
    e->end = end;
    // A negative duration becomes 0, and so does NaN, because std::max returns its first argument
    // when the comparison is false.
    e->duration = std::max(0.0f, duration);
    e->bornFrame = w.time().frameCount;
    // The system takes ownership of the entry; only its id is kept, so the returned Tween holds no
    // pointer that could dangle.
    return Tween(w.ensureSystem<TweenSystem>().add(std::move(e)).id);
}

// Looked up afresh on each call and used only within it. Callers must handle null, which is also
// what an absent world or system gives.
TweenEntry* Tween::entry() const {
    TweenSystem* s = systemOrNull();
    return s ? s->find(id_) : nullptr;
}

Tween Tween::move(Object* o, Vec3 to, float d) { return make(o, TweenProperty::Position, -1, 3, vec(to), d); }
Tween Tween::moveX(Object* o, float to, float d) { return make(o, TweenProperty::Position, 0, 1, one(to), d); }
Tween Tween::moveY(Object* o, float to, float d) { return make(o, TweenProperty::Position, 1, 1, one(to), d); }
Tween Tween::moveZ(Object* o, float to, float d) { return make(o, TweenProperty::Position, 2, 1, one(to), d); }
Tween Tween::moveBy(Object* o, Vec3 offset, float d) {
    Tween t = make(o, TweenProperty::Position, -1, 3, vec(offset), d);
    // Until this flag is set, the stored end would read as a target position rather than an
    // offset. An inert tween has no entry to mark.
    if (auto* e = t.entry())
        e->relative = true;
    return t;
}
Tween Tween::moveLocal(Object* o, Vec3 to, float d) { return make(o, TweenProperty::LocalPosition, -1, 3, vec(to), d); }
Tween Tween::moveLocalX(Object* o, float to, float d) {
    return make(o, TweenProperty::LocalPosition, 0, 1, one(to), d);
}
Tween Tween::moveLocalY(Object* o, float to, float d) {
    return make(o, TweenProperty::LocalPosition, 1, 1, one(to), d);
}
Tween Tween::moveLocalZ(Object* o, float to, float d) {
    return make(o, TweenProperty::LocalPosition, 2, 1, one(to), d);
}

Tween Tween::scale(Object* o, Vec3 to, float d) { return make(o, TweenProperty::Scale, -1, 3, vec(to), d); }
Tween Tween::scale(Object* o, float to, float d) { return make(o, TweenProperty::Scale, -1, 3, vec({to, to, to}), d); }

Tween Tween::rotate(Object* o, Vec3 to, float d) { return make(o, TweenProperty::Rotation, -1, 3, vec(to), d); }
Tween Tween::rotateX(Object* o, float to, float d) { return make(o, TweenProperty::Rotation, 0, 1, one(to), d); }
Tween Tween::rotateY(Object* o, float to, float d) { return make(o, TweenProperty::Rotation, 1, 1, one(to), d); }
Tween Tween::rotateZ(Object* o, float to, float d) { return make(o, TweenProperty::Rotation, 2, 1, one(to), d); }
Tween Tween::rotateLocal(Object* o, Vec3 to, float d) {
    return make(o, TweenProperty::LocalRotation, -1, 3, vec(to), d);
}
Tween Tween::rotateLocalX(Object* o, float to, float d) {
    return make(o, TweenProperty::LocalRotation, 0, 1, one(to), d);
}
Tween Tween::rotateLocalY(Object* o, float to, float d) {
    return make(o, TweenProperty::LocalRotation, 1, 1, one(to), d);
}
Tween Tween::rotateLocalZ(Object* o, float to, float d) {
    return make(o, TweenProperty::LocalRotation, 2, 1, one(to), d);
}
Tween Tween::rotateBy(Object* o, Vec3 by, float d) {
    Tween t = make(o, TweenProperty::LocalRotation, -1, 3, vec(by), d);
    if (auto* e = t.entry())
        e->relative = true;
    return t;
}

Tween Tween::fade(Object* o, float alpha, float d, bool includeChildren) {
    Tween t = make(o, TweenProperty::Alpha, -1, 1, one(alpha), d);
    // Set before the tween is returned, so the flag is already in place when a chained from()
    // writes the start value.
    if (auto* e = t.entry())
        e->includeChildren = includeChildren;
    return t;
}

Tween Tween::color(Object* o, Color to, float d, bool includeChildren) {
    // With dims 4, from(Color) is the overload that fits this tween.
    Tween t = make(o, TweenProperty::Color, -1, 4, {to.r, to.g, to.b, to.a}, d);
    if (auto* e = t.entry())
        e->includeChildren = includeChildren;
    return t;
}

Tween Tween::volume(Object* o, float to, float d) { return make(o, TweenProperty::Volume, -1, 1, one(to), d); }

Tween Tween::value(Object* owner, float from, float to, float d, std::function<void(float)> onUpdate) {
    Tween t = make(owner, TweenProperty::Value, -1, 1, one(to), d);
    if (auto* e = t.entry()) {
        e->start = one(from);
        // A plain value has no object property to read a start from, so the given one is marked as
        // present.
        e->hasStart = true;
        // An empty function is not wrapped: the lambda around it would look callable and throw
        // std::bad_function_call when run.
        if (onUpdate)
            e->onValue = [fn = std::move(onUpdate)](const TweenValues& v) { fn(v[0]); };
    }
    return t;
}

Tween Tween::value(Object* owner, Vec3 from, Vec3 to, float d, std::function<void(Vec3)> onUpdate) {
    Tween t = make(owner, TweenProperty::Value, -1, 3, vec(to), d);
    if (auto* e = t.entry()) {
        e->start = vec(from);
        e->hasStart = true;
        if (onUpdate)
            e->onValue = [fn = std::move(onUpdate)](const TweenValues& v) { fn({v[0], v[1], v[2]}); };
    }
    return t;
}

Tween Tween::value(Object* owner, Color from, Color to, float d, std::function<void(Color)> onUpdate) {
    Tween t = make(owner, TweenProperty::Value, -1, 4, {to.r, to.g, to.b, to.a}, d);
    if (auto* e = t.entry()) {
        e->start = {from.r, from.g, from.b, from.a};
        e->hasStart = true;
        if (onUpdate)
            e->onValue = [fn = std::move(onUpdate)](const TweenValues& v) { fn({v[0], v[1], v[2], v[3]}); };
    }
    return t;
}

Tween Tween::value(Object* owner, float from, float to, float d, const Message& updateMessage) {
    Tween t = make(owner, TweenProperty::Value, -1, 1, one(to), d);
    if (auto* e = t.entry()) {
        e->start = one(from);
        e->hasStart = true;
        // The message is copied because the lambda outlives this call, and the owner is held by
        // handle so each update can check that it still exists.
        e->onValue = [m = updateMessage, h = Handle<Object>(owner)](const TweenValues& v) {
            if (Object* o = h.get())
                o->sendMessage(m, v[0], SendOptions::DontRequireReceiver);
        };
    }
    return t;
}

Tween& Tween::ease(Ease curve) {
    if (auto* e = entry())
        e->ease = curve;
    return *this;
}

Tween& Tween::delay(float seconds) {
    if (auto* e = entry())
        e->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::speed(float unitsPerSecond) {
    if (auto* e = entry()) {
        // Zero, negative and NaN speeds all fail this test, leaving the entry unchanged.
        if (unitsPerSecond > 0.0f)
            e->speed = unitsPerSecond;
        else
            logError("Tween::speed: the speed must be positive; the duration is kept");
    }
    return *this;
}

Tween& Tween::loop(LoopMode mode, int plays) {
    if (auto* e = entry()) {
        e->loop = mode;
        // None forces 1 play, a negative count becomes -1 for endless, and 0 is raised to 1.
        // PingPong with 2 plays goes there and back once.
        e->plays = mode == LoopMode::None ? 1 : (plays < 0 ? -1 : std::max(plays, 1));
    }
    return *this;
}

namespace {

// Takes explicit start values: the object jumps to them at once and the tween later runs from them.
void takeStart(TweenEntry& e, const TweenValues& v) {
    e.start = v;
    e.hasStart = true;
    // A Value tween has no property on the object to write, so just the stored start changes.
    if (e.property != TweenProperty::Value)
        e.writeNow(v);
}

} // namespace

Tween& Tween::from(float v) {
    auto* e = entry();
    if (!e)
        return *this;
    // One-slot tweens take the number directly; a scale spreads it over three axes, so from(2)
    // stores {2, 2, 2, 0}. On a mismatch the entry stays as it was.
    if (e->dims == 1)
        takeStart(*e, one(v));
    else if (e->property == TweenProperty::Scale)
        takeStart(*e, vec({v, v, v}));
    else
        logError("Tween::from: a single number does not fit this tween; the start is read instead");
    return *this;
}

Tween& Tween::from(Vec3 v) {
    auto* e = entry();
    if (!e)
        return *this;
    if (e->dims == 3)
        takeStart(*e, vec(v));
    else
        logError("Tween::from: a vector does not fit this tween; the start is read instead");
    return *this;
}

Tween& Tween::from(Color c) {
    auto* e = entry();
    if (!e)
        return *this;
    if (e->dims == 4)
        takeStart(*e, {c.r, c.g, c.b, c.a});
    else
        logError("Tween::from: a colour does not fit this tween; the start is read instead");
    return *this;
}

Tween& Tween::name(std::string tweenName) {
    if (auto* e = entry())
        e->name = std::move(tweenName);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> fn) {
    if (auto* e = entry())
        e->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::onComplete(const Message& m, SendOptions options) { return onComplete(m, Value{}, options); }

Tween& Tween::onComplete(const Message& m, Value arg, SendOptions options) {
    // The empty handle with true selects the tween's own object. Function and message are separate
    // fields, so a tween can hold one of each, and a second call of the same kind replaces the
    // first.
    if (auto* e = entry())
        e->completionMessage = TweenCompletionMessage{m, {}, true, std::move(arg), options};
    return *this;
}

Tween& Tween::onComplete(Object* target, const Message& m, Value arg, SendOptions options) {
    // Passing false keeps a null target from being taken for the tween's own object.
    if (auto* e = entry())
        e->completionMessage = TweenCompletionMessage{m, Handle<Object>(target), false, std::move(arg), options};
    return *this;
}

void Tween::cancel() {
    // Only marks the entry; this call does not free it.
    if (auto* e = entry())
        e->dead = true;
}

bool Tween::isAlive() const {
    TweenEntry* e = entry();
    return e && e->owner && !e->owner->isDestroyed();
}

void Tween::cancelAll(Object* o, bool includeChildren) {
    if (!o)
        return;
    if (auto* s = systemOrNull())
        s->cancelObject(*o, includeChildren);
}

void Tween::cancelNamed(std::string_view tweenName) {
    // The null object means tweens of any object match by name.
    if (auto* s = systemOrNull())
        s->cancelNamed(nullptr, tweenName);
}

void Tween::cancelNamed(Object* o, std::string_view tweenName) {
    // Must return here: passing null on would cancel that name across all objects.
    if (!o)
        return;
    if (auto* s = systemOrNull())
        s->cancelNamed(o, tweenName);
}

bool Tween::isTweening(const Object* o) {
    if (!o)
        return false;
    auto* s = systemOrNull();
    return s && s->isTweening(*o);
}

} // namespace eng
