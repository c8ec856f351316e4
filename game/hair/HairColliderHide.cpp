/*
 * Derives the wanted collider state from the current tool each frame and applies it to the direct
 * children on a mismatch. If the first child is missing or has no box collider, update leaves the
 * other children alone.
 */
#include "game/hair/HairColliderHide.h"

#include "engine/physics/BoxCollider.h"
#include "game/core/NewPub.h"
#include "game/core/ToolNumbers.h"

void HairColliderHide::start() {
    childcount = object().childCount();
    child = object().child(0);
}

void HairColliderHide::update() {
    eng::Object* first = child.get();
    if (!first)
        return;
    auto* box = first->getComponent<eng::BoxCollider>();
    if (!box)
        return;
    const bool want = NewPub::toolnum == tools::Comb || NewPub::toolnum == tools::Brush;
    if (box->enabled() != want)
        switchAll(want);
}

void HairColliderHide::switchAll(bool on) {
    for (eng::Object* c : object().children())
        if (auto* box = c->getComponent<eng::BoxCollider>())
            box->setEnabled(on);
}
