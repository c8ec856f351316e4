#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Object.h"

// What the water drops test themselves against, gathered once per frame for all of them: the strands'
// handles, the dirt patches, the eye and the body locators with their positions in x and y. A drop
// reads the snapshot instead of walking the registries and the scene itself.
class WaterTargets {
public:
    struct Target {
        eng::Handle<eng::Object> object;
        eng::Vec2 at;
    };

    /// The snapshot of the current frame (taken at the first call in a frame).
    static const WaterTargets& current(const eng::Handle<eng::Object>& eye, const eng::Handle<eng::Object>& locators);

    /// Handles "cp1" and "cp2" of the strands (the hair registry).
    std::vector<Target> handles;
    /// Dirt patches still dirty (the dirt registry).
    std::vector<Target> dirt;
    /// The body locators, in order.
    std::vector<Target> locators;
    /// The eye, when it holds foam.
    Target eye;
    bool eyeHasFoam = false;

    /// An object found by name in the active scene, kept between calls while it lives and keeps its name.
    static eng::Object* findCached(const std::string& name, eng::Handle<eng::Object>& cache);

private:
    void take(const eng::Handle<eng::Object>& eyeObject, const eng::Handle<eng::Object>& locatorParent);
    int frame_ = -1;
    const void* world_ = nullptr;
    eng::Handle<eng::Object> eyeFor_, locatorsFor_;
};
