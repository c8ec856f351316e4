/*
 * Pins a strand's follow point and its p3cube to nearby reference objects. FindNear places both on
 * the strand's current control points and picks a target for each; update then copies the targets'
 * positions every frame until Free clears the flag. The parent must carry the CBezier, which start
 * looks up once.
 */
#include "game/hair/FindNearP.h"

#include "game/core/PlayPointer.h"
#include "game/hair/CBezier.h"
#include "game/hair/HairMessages.h"

namespace {
constexpr float kFarAway = 100.0f;
}

void FindNearP::bindMessages(eng::MessageTable<FindNearP>& t) {
    t.on(msg::FindNear, &FindNearP::FindNear);
    t.on(msg::Free, &FindNearP::Free);
}

void FindNearP::start() {
    if (eng::Object* parent = object().parent())
        cb = parent->getComponent<CBezier>();
    if (eng::Object* refs = p123gm.get())
        p123childcount = refs->childCount();
}

void FindNearP::remapReferences(const eng::CloneMap& map) {
    // A cloned strand must follow its own copies, so the references are passed through the clone
    // map.
    p123gm = map.map(p123gm);
    followgm = map.map(followgm);
    p3cube = map.map(p3cube);
    followgm3 = map.map(followgm3);
}

eng::Object* FindNearP::nearest(const eng::Object& o, float& best) const {
    eng::Object* refs = p123gm.get();
    if (!refs)
        return nullptr;
    eng::Object* found = nullptr;
    for (eng::Object* c : refs->children()) {
        const float d = play::distanceXY(c->position(), o.position());
        // best serves as both limit and result: it comes in as the largest distance allowed and
        // leaves as the distance found. Starting from 100, anything at 100 or beyond is never
        // chosen.
        if (d == 0.0f || d >= best)
            continue;
        best = d;
        found = c;
    }
    return found;
}

void FindNearP::FindNear() {
    CBezier* b = cb.get();
    temp = kFarAway;
    follow = false;
    // The control values are points in the strand's own frame; the reference points are laid out in
    // the world, so the strand's transform carries the one onto the other.
    const eng::Object* strand = object().parent();
    if (b && strand) {
        // p2 is stored relative to p3, hence the sum: p3 (1, -4) and p2 (0.5, 1) put the handle at
        // (1.5, -3).
        const eng::Vec2 q = b->p3() + b->p2();
        transform().setPosition(strand->transformPoint({q.x, q.y, 0.0f}));
    }
    if (eng::Object* f = nearest(object(), temp)) {
        followgm = f;
        // Only this object's own search turns following on; a target for p3cube alone does not.
        follow = true;
    }
    temp3 = kFarAway;
    if (eng::Object* cube = p3cube.get()) {
        if (b && strand)
            cube->setPosition(strand->transformPoint({b->p3xsl, b->p3ysl, 0.0f}));
        if (eng::Object* f = nearest(*cube, temp3))
            followgm3 = f;
    }
}

void FindNearP::Free() { follow = false; }

void FindNearP::update() {
    if (!follow)
        return;
    if (eng::Object* f = followgm.get())
        transform().setPosition(f->position());
    if (eng::Object* cube = p3cube.get())
        if (eng::Object* f = followgm3.get())
            cube->setPosition(f->position());
}
