#pragma once
#include <string>
#include <string_view>

#include "engine/scene/Object.h"

// Small helpers of the hooks that add a subsystem's components to a built scene.
namespace ms::content {

/// The object's component of type T, added if it has none yet.
template <class T> T& ensureComponent(eng::Object& o) {
    if (T* c = o.getComponent<T>())
        return *c;
    return o.addComponent<T>();
}

/// The scene object of that name (also when inactive), made at the root if there is none.
inline eng::Object& findOrCreateObject(std::string_view name) {
    if (eng::Object* o = eng::Object::findIncludingInactive(name))
        return *o;
    return eng::Object::create(std::string(name));
}

} // namespace ms::content
