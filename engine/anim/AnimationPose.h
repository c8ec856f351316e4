#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace eng {

class Object;
class Component;

/// The values that one frame of animation writes, gathered from one or more weighted clips and then
/// applied to the objects at once. Blended values are weighted averages; flags take the value of the
/// heaviest clip that drives them.
class AnimationPose {
  public:
    /// Forgets all gathered values.
    void clear() { entries_.clear(); }
    /// True when nothing was gathered.
    bool empty() const { return entries_.empty(); }
    /// Adds a weighted value for a property of a target (component and name only for component properties).
    void add(Object* target, AnimatedProperty property, Component* component, const std::string* propertyName,
             float value, float weight);
    /// Writes every gathered value to its target.
    void apply() const;

  private:
    struct Entry {
        Object* target;
        AnimatedProperty property;
        Component* component;
        const std::string* propertyName;
        float weightedSum;
        float weight;
        float stepValue;
        float stepWeight;
    };
    std::vector<Entry> entries_;
};

} // namespace eng
