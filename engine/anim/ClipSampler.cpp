/*
 * Evaluates a clip's curves at one time and adds the values, with a weight, to a pose. The objects
 * and components that the bindings name are cached in one target per binding, matched by index,
 * and are looked up again once destroyed. A binding that can't be resolved is skipped.
 */
#include "engine/anim/ClipSampler.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"

namespace eng {

void ClipSampler::reset() {
    clip_.reset();
    root_.reset();
    targets_.clear();
}

bool ClipSampler::resolve(Object& root, const CurveBinding& b, Target& t, std::string_view owner) {
    Object* o = t.object.get();
    if (!o || o->isDestroyed()) {
        o = root.findChild(b.path);
        t.object = o;
        // The cached component was found on the old object, so keeping it could pair the new
        // object with a component of another one.
        t.component.reset();
    }
    if (!o) {
        if (!t.warned)
            logWarning(std::string(owner) + ": clip \"" + clip_->name() + "\" finds no object \"" + b.path +
                       "\" under \"" + root.name() + "\"");
        // Both failures share this flag: the lookup is tried again on the next sample, but the
        // binding logs once until the targets are rebuilt.
        t.warned = true;
        return false;
    }
    if (b.property != AnimatedProperty::ComponentEnabled && b.property != AnimatedProperty::ComponentFloat)
        return true;
    Component* c = t.component.get();
    if (!c || c->isDestroyed()) {
        c = nullptr;
        for (Component* candidate : o->components())
            if (candidate->typeName() == b.componentType) {
                c = candidate;
                break;
            }
        t.component = c;
    }
    if (!c) {
        if (!t.warned)
            logWarning(std::string(owner) + ": clip \"" + clip_->name() + "\" finds no " + b.componentType + " on \"" +
                       o->name() + "\"");
        t.warned = true;
        return false;
    }
    return true;
}

void ClipSampler::sample(Object& root, const Ref<AnimationClip>& clip, double t, float weight, AnimationPose& pose,
                         std::string_view owner) {
    if (!clip)
        return;
    if (!(clip_ == clip) || root_.get() != &root) {
        clip_ = clip;
        root_ = &root;
        // Targets found for another clip or root no longer apply; the rebuild also clears the
        // warned flags.
        targets_.assign(clip->bindings().size(), Target{});
    }
    const auto& bindings = clip->bindings();
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const CurveBinding& b = bindings[i];
        Target& target = targets_[i];
        if (!resolve(root, b, target, owner))
            continue;
        pose.add(target.object.get(), b.property, target.component.get(), &b.propertyName,
                 b.curve.evaluate(static_cast<float>(t)), weight);
    }
}

} // namespace eng
