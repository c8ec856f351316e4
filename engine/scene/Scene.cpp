/*
 * Keeps a scene's root objects in one owning vector whose order is the root order; callers see raw
 * pointers, while ownership comes in through adoptRoot and goes out through releaseRoot.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Object.h"

namespace eng {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() = default;

std::vector<Object*> Scene::roots() const {
    std::vector<Object*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_)
        out.push_back(r.get());
    return out;
}

void Scene::adoptRoot(std::unique_ptr<Object> o, int index) {
    // A negative index, or one at or past the end, appends: with 3 roots, index 3 appends and
    // index 2 inserts before the last.
    if (index < 0 || index >= static_cast<int>(roots_.size()))
        roots_.push_back(std::move(o));
    else
        roots_.insert(roots_.begin() + index, std::move(o));
}

std::unique_ptr<Object> Scene::releaseRoot(Object* o) {
    for (auto it = roots_.begin(); it != roots_.end(); ++it) {
        if (it->get() == o) {
            auto out = std::move(*it);
            roots_.erase(it);
            return out;
        }
    }
    return nullptr;
}

int Scene::rootIndex(const Object* o) const {
    for (std::size_t i = 0; i < roots_.size(); ++i)
        if (roots_[i].get() == o)
            return static_cast<int>(i);
    return -1;
}

void Scene::setRootIndex(const Object* o, int index) {
    int cur = rootIndex(o);
    if (cur < 0)
        return;
    auto p = std::move(roots_[cur]);
    roots_.erase(roots_.begin() + cur);
    // Clamped after the removal, so the index counts among the other roots: with 3 roots, 5
    // becomes 2, the last place.
    index = std::clamp(index, 0, static_cast<int>(roots_.size()));
    roots_.insert(roots_.begin() + index, std::move(p));
}

} // namespace eng
