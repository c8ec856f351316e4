/*
 * Collects the property values of one frame, blends those that meet on the same property and
 * writes the results to the objects. add() keeps a weighted sum for blending and also the value of
 * the heaviest contribution for flags, and apply() picks between them by property. Entries hold
 * raw pointers, so targets, components and name strings must outlive the apply() that follows.
 */
#include "engine/anim/AnimationPose.h"

#include "engine/anim/AnimatedFloatTarget.h"
#include "engine/scene/Object.h"

namespace eng {

void AnimationPose::add(Object* target, AnimatedProperty property, Component* component,
                        const std::string* propertyName, float value, float weight) {
    for (auto& e : entries_) {
        if (e.target != target || e.property != property || e.component != component)
            continue;
        if (property == AnimatedProperty::ComponentFloat && *e.propertyName != *propertyName)
            continue;
        // Values 2 at weight 0.25 and 6 at weight 0.75 sum to 5. On equal weights the later call
        // decides the flag.
        e.weightedSum += value * weight;
        e.weight += weight;
        if (weight >= e.stepWeight) {
            e.stepValue = value;
            e.stepWeight = weight;
        }
        return;
    }
    entries_.push_back({target, property, component, propertyName, value * weight, weight, value, weight});
}

void AnimationPose::apply() const {
    // Transform axes of one object are collected first so that each object is written once.
    struct TransformEdit {
        Object* target;
        Vec3 position, euler, scale;
        bool hasPosition = false, hasEuler = false, hasScale = false;
    };
    std::vector<TransformEdit> edits;
    // Starting from the object's current transform keeps the axes that no curve drives. The
    // returned reference holds only until the next call, which may grow edits.
    auto editFor = [&](Object* o) -> TransformEdit& {
        for (auto& t : edits)
            if (t.target == o)
                return t;
        edits.push_back({o, o->localPosition(), o->localEulerAngles(), o->localScale()});
        return edits.back();
    };

    for (const auto& e : entries_) {
        // Dividing by the gathered weight gives a property driven by a single clip its full value,
        // even at weight 0.25. When the weights sum to 0, as for a target state at the start of a
        // blend, stepValue avoids 0 / 0.
        float v = e.weight > 0.0f ? e.weightedSum / e.weight : e.stepValue;
        switch (e.property) {
        case AnimatedProperty::PositionX:
        case AnimatedProperty::PositionY:
        case AnimatedProperty::PositionZ: {
            auto& t = editFor(e.target);
            // The axis index is the distance from the X enumerator, so X, Y and Z must stay
            // consecutive in the enum.
            t.position[static_cast<int>(e.property) - static_cast<int>(AnimatedProperty::PositionX)] = v;
            t.hasPosition = true;
            break;
        }
        case AnimatedProperty::RotationX:
        case AnimatedProperty::RotationY:
        case AnimatedProperty::RotationZ: {
            auto& t = editFor(e.target);
            t.euler[static_cast<int>(e.property) - static_cast<int>(AnimatedProperty::RotationX)] = v;
            t.hasEuler = true;
            break;
        }
        case AnimatedProperty::ScaleX:
        case AnimatedProperty::ScaleY:
        case AnimatedProperty::ScaleZ: {
            auto& t = editFor(e.target);
            t.scale[static_cast<int>(e.property) - static_cast<int>(AnimatedProperty::ScaleX)] = v;
            t.hasScale = true;
            break;
        }
        case AnimatedProperty::Active:
            e.target->setActive(e.stepValue > 0.5f);
            break;
        case AnimatedProperty::ComponentEnabled:
            if (e.component)
                e.component->setEnabled(e.stepValue > 0.5f);
            break;
        case AnimatedProperty::ComponentFloat:
            if (auto* f = dynamic_cast<AnimatedFloatTarget*>(e.component))
                f->setAnimatedFloat(*e.propertyName, v);
            break;
        }
    }
    for (auto& t : edits) {
        if (t.hasPosition)
            t.target->setLocalPosition(t.position);
        if (t.hasEuler)
            t.target->setLocalEulerAngles(t.euler);
        if (t.hasScale)
            t.target->setLocalScale(t.scale);
    }
}

} // namespace eng
