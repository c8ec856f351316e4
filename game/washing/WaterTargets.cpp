#include "game/washing/WaterTargets.h"

#include "engine/scene/World.h"
#include "game/core/NewPub.h"

namespace {

eng::Vec2 xy(const eng::Object& o) {
    const eng::Vec3 p = o.position();
    return {p.x, p.y};
}

} // namespace

const WaterTargets& WaterTargets::current(const eng::Handle<eng::Object>& eye, const eng::Handle<eng::Object>& locators) {
    static WaterTargets snapshot;
    eng::World& w = eng::World::current();
    if (snapshot.frame_ != w.time().frameCount || snapshot.world_ != &w || !(snapshot.eyeFor_ == eye) ||
        !(snapshot.locatorsFor_ == locators))
        snapshot.take(eye, locators);
    return snapshot;
}

void WaterTargets::take(const eng::Handle<eng::Object>& eyeObject, const eng::Handle<eng::Object>& locatorParent) {
    eng::World& w = eng::World::current();
    frame_ = w.time().frameCount;
    world_ = &w;
    eyeFor_ = eyeObject;
    locatorsFor_ = locatorParent;

    handles.clear();
    for (const auto& c : NewPub::findcp)
        if (eng::Object* o = c.controlpoint.get()) handles.push_back({o, xy(*o)});
    dirt.clear();
    for (const auto& d : NewPub::finddirt)
        if (eng::Object* o = d.dirt.get()) dirt.push_back({o, xy(*o)});
    locators.clear();
    if (eng::Object* parent = locatorParent.get())
        for (int i = 0; i < parent->childCount(); ++i) {
            eng::Object* l = parent->child(i);
            locators.push_back({l, xy(*l)});
        }
    eye = {};
    eyeHasFoam = false;
    if (eng::Object* e = eyeObject.get()) {
        eye = {e, xy(*e)};
        eyeHasFoam = e->childCount() > 0;
    }
}

eng::Object* WaterTargets::findCached(const std::string& name, eng::Handle<eng::Object>& cache) {
    eng::Object* o = cache.get();
    if (o && !o->isDestroyed() && o->name() == name && o->activeInHierarchy()) return o;
    o = eng::Object::find(name);
    cache = o;
    return o;
}
