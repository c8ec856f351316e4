#pragma once
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace eng {

/// Calls fn(Object&) for every object active in the hierarchy, depth first in scene order: the active
/// scene first, then the persistent one. Inactive subtrees are skipped.
template <class Fn> void forEachActiveObject(World& world, Fn&& fn) {
    struct Walk {
        static void visit(Object& o, Fn& f) {
            if (!o.activeSelf() || o.isDestroyed())
                return;
            f(o);
            for (int i = 0; i < o.childCount(); ++i)
                if (Object* c = o.child(i))
                    visit(*c, f);
        }
    };
    for (Scene* s : {&world.activeScene(), &world.persistentScene()})
        for (Object* root : s->roots())
            if (root)
                Walk::visit(*root, fn);
}

} // namespace eng
