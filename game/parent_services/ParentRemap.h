#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// Points a component reference copied with its screen at the same component of the copy.
namespace parent_ui {

template <class T> void remapComponent(eng::Handle<T>& ref, const eng::CloneMap& map) {
    T* c = ref.get();
    if (!c)
        return;
    eng::Object* copy = map.map(&c->object());
    ref = copy ? copy->getComponent<T>() : nullptr;
}

} // namespace parent_ui
