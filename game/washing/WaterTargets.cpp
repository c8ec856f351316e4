/*
 * Collects the objects water can touch into one shared snapshot, so the scene is searched at most
 * once per frame and world. current() compares the stored frame count and world address with the
 * live ones and calls take() when either differs. take() then empties and refills each list
 * together with its bounding box through add(), while findCached() spares the name search for the
 * eye and the locator parent.
 */
#include "game/washing/WaterTargets.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "game/core/NewPub.h"
#include "game/core/Pub_FindName.h"

namespace {

eng::Vec2 xy(const eng::Object& o) {
    const eng::Vec3 p = o.position();
    return {p.x, p.y};
}

void add(std::vector<WaterTargets::Target>& list, WaterTargets::Area& area, eng::Object& o) {
    const eng::Vec2 p = xy(o);
    list.push_back({&o, p});
    // The first target replaces the box instead of widening it: merging (5, 5) into the empty box
    // would stretch it back to (0, 0).
    if (list.size() == 1) {
        area.lo = area.hi = p;
        return;
    }
    area.lo = {std::min(area.lo.x, p.x), std::min(area.lo.y, p.y)};
    area.hi = {std::max(area.hi.x, p.x), std::max(area.hi.y, p.y)};
}

} // namespace

const WaterTargets& WaterTargets::current() {
    static WaterTargets snapshot;
    eng::World& w = eng::World::current();
    if (snapshot.frame_ != w.time().frameCount || snapshot.world_ != &w)
        snapshot.take();
    return snapshot;
}

void WaterTargets::take() {
    eng::World& w = eng::World::current();
    frame_ = w.time().frameCount;
    world_ = &w;
    eng::Object* eyeObject = findCached(Pub_FindName::ponyeye, eyeCache_);
    eng::Object* locatorParent = findCached(Pub_FindName::bodylocator, locatorCache_);

    handles.clear();
    handleArea = {};
    for (const auto& c : NewPub::findcp)
        if (eng::Object* o = c.controlpoint.get())
            add(handles, handleArea, *o);
    dirt.clear();
    dirtArea = {};
    for (const auto& d : NewPub::finddirt)
        if (eng::Object* o = d.dirt.get())
            add(dirt, dirtArea, *o);
    locators.clear();
    locatorArea = {};
    if (eng::Object* parent = locatorParent)
        for (int i = 0; i < parent->childCount(); ++i)
            add(locators, locatorArea, *parent->child(i));
    eye = {};
    eyeHasFoam = false;
    if (eng::Object* e = eyeObject) {
        eye = {e, xy(*e)};
        eyeHasFoam = e->childCount() > 0;
    }
}

eng::Object* WaterTargets::findCached(const std::string& name, eng::Handle<eng::Object>& cache) {
    eng::Object* o = cache.get();
    // A cached object that was renamed or went inactive is looked up again.
    if (o && !o->isDestroyed() && o->name() == name && o->activeInHierarchy())
        return o;
    o = eng::Object::find(name);
    cache = o;
    return o;
}
