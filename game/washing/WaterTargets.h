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
        /// Its foam was told to wash away in this frame (later drops of the frame need not repeat it).
        mutable bool foamWashed = false;
        /// Its stickers were told water came close in this frame.
        mutable bool stickersWet = false;
    };

    /// The snapshot of the current frame (taken at the first call in a frame), with the eye and the
    /// locator parent found by the pony's part names.
    static const WaterTargets& current();

    /// A box around a list's targets, so that drops far from all of them skip the list.
    struct Area {
        eng::Vec2 lo{0, 0}, hi{-1, -1}; // empty until a target is added
        /// True when p is within r of the box.
        bool near(eng::Vec2 p, float r) const {
            return p.x >= lo.x - r && p.x <= hi.x + r && p.y >= lo.y - r && p.y <= hi.y + r;
        }
    };

    /// Handles "cp1" and "cp2" of the strands (the hair registry).
    std::vector<Target> handles;
    Area handleArea;
    /// Dirt patches still dirty (the dirt registry).
    std::vector<Target> dirt;
    Area dirtArea;
    /// The body locators, in order.
    std::vector<Target> locators;
    Area locatorArea;
    /// The eye, when it holds foam.
    Target eye;
    bool eyeHasFoam = false;

    /// An object found by name in the active scene, kept between calls while it lives and keeps its name.
    static eng::Object* findCached(const std::string& name, eng::Handle<eng::Object>& cache);

  private:
    void take();
    int frame_ = -1;
    const void* world_ = nullptr;
    eng::Handle<eng::Object> eyeCache_, locatorCache_;
};
