#pragma once
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPose.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"

namespace eng {

class Object;
class Component;

/// Samples one clip on the objects below a root into a pose, keeping the objects each curve drives
/// between frames. A curve whose object or component is missing is skipped with one warning.
class ClipSampler {
  public:
    /// Adds the clip's values at clip time t, with a blend weight, to the pose. `owner` names the player in logs.
    void sample(Object& root, const Ref<AnimationClip>& clip, double t, float weight, AnimationPose& pose,
                std::string_view owner);
    /// Forgets the cached targets (the next sample resolves them again).
    void reset();

  private:
    struct Target {
        Handle<Object> object;
        Handle<Component> component;
        bool warned = false;
    };
    bool resolve(Object& root, const CurveBinding& b, Target& t, std::string_view owner);
    Ref<AnimationClip> clip_;
    Handle<Object> root_;
    std::vector<Target> targets_;
};

} // namespace eng
