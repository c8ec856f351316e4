/*
 * Turns one tween's settings into reads and writes on live objects. begin() collects the targets
 * once and fixes a start and an end for each; write() then blends between the two by the eased
 * factor it is given, so it has no targets until begin() has run. read() and put() mirror each
 * other: transform properties go through the owner, while alpha, colour and volume go through the
 * component in a track. Both resolve their handles on every call, so a target that is gone is
 * skipped. overlaps() only compares settings and touches no object.
 */
#include "engine/tween/TweenEntry.h"

#include <cmath>

#include "engine/render/Tintable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/VolumeTarget.h"

namespace eng {
namespace {

// Under an unrotated parent, world and local Euler angles are the same numbers, so a world rotation
// tween can keep the angles the object was last given (-3 stays -3 instead of turning into 357).
bool parentUnrotated(const Object& o) {
    const Object* p = o.parent();
    if (!p)
        return true;
    Quat r = p->rotation();
    // A unit quaternion with x, y and z near zero has w near 1 or -1, and both mean no rotation,
    // so w needs no test.
    return std::fabs(r.x) < 1e-6f && std::fabs(r.y) < 1e-6f && std::fabs(r.z) < 1e-6f;
}

Vec3 readWorldEuler(const Object& o) { return parentUnrotated(o) ? o.localEulerAngles() : o.eulerAngles(); }

// Makes the same choice as readWorldEuler(), so a single-axis tween in put() writes the other two
// angles back in the form it read them.
void writeWorldEuler(Object& o, Vec3 e) {
    if (parentUnrotated(o))
        o.setLocalEulerAngles(e);
    else
        o.setEulerAngles(e);
}

Vec3 readVector(const Object& o, TweenProperty p) {
    switch (p) {
    case TweenProperty::Position:
        return o.position();
    case TweenProperty::LocalPosition:
        return o.localPosition();
    case TweenProperty::Scale:
        return o.localScale();
    case TweenProperty::Rotation:
        return readWorldEuler(o);
    case TweenProperty::LocalRotation:
        return o.localEulerAngles();
    // read() and put() ask isTransform() first, so they do not get here; a new vector property has
    // to be added there, here and in writeVector().
    default:
        return {};
    }
}

void writeVector(Object& o, TweenProperty p, Vec3 v) {
    switch (p) {
    case TweenProperty::Position:
        o.setPosition(v);
        break;
    case TweenProperty::LocalPosition:
        o.setLocalPosition(v);
        break;
    case TweenProperty::Scale:
        o.setLocalScale(v);
        break;
    case TweenProperty::Rotation:
        writeWorldEuler(o, v);
        break;
    case TweenProperty::LocalRotation:
        o.setLocalEulerAngles(v);
        break;
    default:
        break;
    }
}

bool isTransform(TweenProperty p) {
    return p == TweenProperty::Position || p == TweenProperty::LocalPosition || p == TweenProperty::Scale ||
           p == TweenProperty::Rotation || p == TweenProperty::LocalRotation;
}

// Which numbers of an object a property writes; tweens in the same group replace each other.
int conflictGroup(TweenProperty p) {
    switch (p) {
    case TweenProperty::Position:
    case TweenProperty::LocalPosition:
        return 0;
    case TweenProperty::Scale:
        return 1;
    case TweenProperty::Rotation:
    case TweenProperty::LocalRotation:
        return 2;
    // A colour tween writes the tint's alpha as well, so it competes with an alpha tween for the
    // same number.
    case TweenProperty::Alpha:
    case TweenProperty::Color:
        return 3;
    case TweenProperty::Volume:
        return 4;
    // A Value tween writes to no object, so it has no group and overlaps() never matches it.
    default:
        return -1;
    }
}

// Alpha targets: an object with an AlphaGroup fades as one group (the group covers its subtree);
// otherwise each Tintable on it fades, and the walk goes on into the children when asked.
void gatherAlpha(Object& o, bool children, std::vector<TweenTrack>& out) {
    bool grouped = false;
    for (Component* c : o.components())
        if (dynamic_cast<AlphaGroup*>(c)) {
            out.push_back({Handle<Component>(c), {}, {}});
            grouped = true;
        }
    // Stops even when children are wanted: a group's alpha multiplies into what lies below it, so
    // fading the children too would apply the fade twice (0.5 would show as 0.25).
    if (grouped)
        return;
    for (Component* c : o.components())
        if (dynamic_cast<Tintable*>(c))
            out.push_back({Handle<Component>(c), {}, {}});
    if (!children)
        return;
    for (int i = 0; i < o.childCount(); ++i)
        gatherAlpha(*o.child(i), children, out);
}

// An AlphaGroup does not end this walk as it does in gatherAlpha(), because the group is used for
// alpha only and has no colour to write.
void gatherTint(Object& o, bool children, std::vector<TweenTrack>& out) {
    for (Component* c : o.components())
        if (dynamic_cast<Tintable*>(c))
            out.push_back({Handle<Component>(c), {}, {}});
    if (!children)
        return;
    for (int i = 0; i < o.childCount(); ++i)
        gatherTint(*o.child(i), children, out);
}

} // namespace

std::vector<TweenTrack> TweenEntry::gatherTracks() const {
    std::vector<TweenTrack> out;
    Object* o = owner.get();
    if (!o)
        return out;
    switch (property) {
    case TweenProperty::Alpha:
        gatherAlpha(*o, includeChildren, out);
        break;
    case TweenProperty::Color:
        gatherTint(*o, includeChildren, out);
        break;
    // Volume stays on the owner's own components, whatever includeChildren says.
    case TweenProperty::Volume:
        for (Component* c : o->components())
            if (dynamic_cast<VolumeTarget*>(c))
                out.push_back({Handle<Component>(c), {}, {}});
        break;
    default:
        // Transform and Value tweens get one track without a component, so that the loops over the
        // tracks run exactly once for them.
        out.push_back({});
        break;
    }
    return out;
}

TweenValues TweenEntry::read(const TweenTrack& t) const {
    // What cannot be read stays 0. That also covers a Value tween without a given start, which
    // therefore counts from 0.
    TweenValues v{};
    Object* o = owner.get();
    if (!o)
        return v;
    if (isTransform(property)) {
        Vec3 p = readVector(*o, property);
        // A single axis is packed into slot 0, whichever axis it is, and put() unpacks it from
        // there: with axis 1 and a position of (4, 7, 2), v[0] is 7.
        if (axis >= 0)
            v[0] = p[axis];
        else
            v = {p.x, p.y, p.z, 0.0f};
        return v;
    }
    Component* c = t.component.get();
    if (!c)
        return v;
    if (property == TweenProperty::Alpha) {
        // The group is tried before the tint, as in put(), so a component that is both is read and
        // written through the same interface.
        if (auto* g = dynamic_cast<AlphaGroup*>(c))
            v[0] = g->groupAlpha();
        else if (auto* tint = dynamic_cast<Tintable*>(c))
            v[0] = tint->tint().a;
    } else if (property == TweenProperty::Color) {
        if (auto* tint = dynamic_cast<Tintable*>(c)) {
            Color col = tint->tint();
            v = {col.r, col.g, col.b, col.a};
        }
    } else if (property == TweenProperty::Volume) {
        if (auto* vt = dynamic_cast<VolumeTarget*>(c))
            v[0] = vt->volume();
    }
    return v;
}

void TweenEntry::put(const TweenTrack& t, const TweenValues& v) const {
    Object* o = owner.get();
    if (!o)
        return;
    // Handled before the component lookup, since the track of a Value tween has no component and
    // would be skipped there.
    if (property == TweenProperty::Value) {
        if (onValue)
            onValue(v);
        return;
    }
    if (isTransform(property)) {
        // A single-axis tween re-reads the other axes, so other code may move them meanwhile.
        Vec3 p = axis >= 0 ? readVector(*o, property) : Vec3{v[0], v[1], v[2]};
        if (axis >= 0)
            p[axis] = v[0];
        writeVector(*o, property, p);
        return;
    }
    Component* c = t.component.get();
    if (!c || c->isDestroyed())
        return;
    if (property == TweenProperty::Alpha) {
        if (auto* g = dynamic_cast<AlphaGroup*>(c)) {
            g->setGroupAlpha(v[0]);
        } else if (auto* tint = dynamic_cast<Tintable*>(c)) {
            // The tint is fetched again on each write, so a colour set by other code since the
            // last step keeps its r, g and b.
            Color col = tint->tint();
            col.a = v[0];
            tint->setTint(col);
        }
    } else if (property == TweenProperty::Color) {
        if (auto* tint = dynamic_cast<Tintable*>(c))
            tint->setTint({v[0], v[1], v[2], v[3]});
    } else if (property == TweenProperty::Volume) {
        if (auto* vt = dynamic_cast<VolumeTarget*>(c))
            vt->setVolume(v[0]);
    }
}

void TweenEntry::begin() {
    started = true;
    tracks = gatherTracks();
    // All tracks share one duration, so the longest distance decides it: at speed 2, distances of
    // 3 and 4 give 2 seconds, and the shorter track moves at 1.5. Without tracks the distance is
    // 0, and so is a duration taken from speed.
    float longest = 0.0f;
    for (auto& t : tracks) {
        t.from = hasStart ? start : read(t);
        // A relative end is added to each track's own start: an offset of 0.5 takes tracks at 0
        // and 0.2 to 0.5 and 0.7. The start must therefore be set first, and the distance measured
        // last.
        for (int i = 0; i < dims; ++i)
            t.to[i] = relative ? t.from[i] + end[i] : end[i];
        float d2 = 0.0f;
        for (int i = 0; i < dims; ++i)
            d2 += (t.to[i] - t.from[i]) * (t.to[i] - t.from[i]);
        longest = std::max(longest, std::sqrt(d2));
    }
    // A speed turns the distance to go into the duration, measured now that the start is known.
    if (speed > 0.0f)
        duration = longest / speed;
}

// The factor is not clamped: going from 0 to 10, 0.25 gives 2.5 and 1.2 overshoots to 12.
void TweenEntry::write(float e) {
    for (const auto& t : tracks) {
        TweenValues v = t.from;
        // The ends are written as given, not through the lerp, so a tween lands exactly on them.
        if (e == 1.0f)
            v = t.to;
        else if (e != 0.0f)
            for (int i = 0; i < dims; ++i)
                v[i] = t.from[i] + (t.to[i] - t.from[i]) * e;
        put(t, v);
    }
}

// Gathers its own targets because it may run before begin() has filled tracks; it leaves tracks
// and started as they are.
void TweenEntry::writeNow(const TweenValues& v) {
    for (const auto& t : gatherTracks())
        put(t, v);
}

bool TweenEntry::overlaps(const TweenEntry& other) const {
    int g = conflictGroup(property);
    if (g < 0 || g != conflictGroup(other.property))
        return false;
    // Owners are compared, not tracks, so a fade reaching down from a parent does not match one
    // owned by its child.
    if (!(owner == other.owner))
        return false;
    // An axis of -1 covers all three and meets any other; two single axes meet only when equal, so
    // x and y tweens run side by side.
    return axis < 0 || other.axis < 0 || axis == other.axis;
}

} // namespace eng
