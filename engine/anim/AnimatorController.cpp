/*
 * Appends parameters, states and transitions to a controller's lists and finds states and
 * parameters again by name. Transitions hold names instead of indices, so they can be added before
 * the states and parameters they mention; no call here checks that a name exists or is unique.
 * Builder calls return a reference to what they changed or added, so a chain can go on refining
 * it.
 */
#include "engine/anim/AnimatorController.h"

namespace eng {

AnimatorTransition& AnimatorTransition::whenTrue(std::string p) {
    conditions.push_back({std::move(p), ConditionMode::IsTrue, 0.0f});
    return *this;
}
AnimatorTransition& AnimatorTransition::whenFalse(std::string p) {
    conditions.push_back({std::move(p), ConditionMode::IsFalse, 0.0f});
    return *this;
}
AnimatorTransition& AnimatorTransition::whenTrigger(std::string p) { return whenTrue(std::move(p)); }
AnimatorTransition& AnimatorTransition::whenEquals(std::string p, int v) {
    conditions.push_back({std::move(p), ConditionMode::Equals, static_cast<float>(v)});
    return *this;
}
AnimatorTransition& AnimatorTransition::whenNotEquals(std::string p, int v) {
    conditions.push_back({std::move(p), ConditionMode::NotEquals, static_cast<float>(v)});
    return *this;
}
AnimatorTransition& AnimatorTransition::whenGreater(std::string p, float v) {
    conditions.push_back({std::move(p), ConditionMode::Greater, v});
    return *this;
}
AnimatorTransition& AnimatorTransition::whenLess(std::string p, float v) {
    conditions.push_back({std::move(p), ConditionMode::Less, v});
    return *this;
}
AnimatorTransition& AnimatorTransition::withExitTime(float t) {
    // exitTime already defaults to 1, so its value alone can't show that a wait was asked for; the
    // flag does.
    hasExitTime = true;
    exitTime = t;
    return *this;
}
AnimatorTransition& AnimatorTransition::withDuration(float seconds) {
    duration = seconds;
    fixedDuration = true;
    return *this;
}
AnimatorTransition& AnimatorTransition::withOffset(float normalizedTime) {
    offset = normalizedTime;
    return *this;
}
AnimatorTransition& AnimatorTransition::toSelf(bool allowed) {
    canTransitionToSelf = allowed;
    return *this;
}

AnimatorController& AnimatorController::addBool(std::string name, bool defaultValue) {
    parameters_.push_back({std::move(name), AnimatorParameterType::Bool, defaultValue ? 1.0f : 0.0f});
    return *this;
}
AnimatorController& AnimatorController::addInt(std::string name, int defaultValue) {
    parameters_.push_back({std::move(name), AnimatorParameterType::Int, static_cast<float>(defaultValue)});
    return *this;
}
AnimatorController& AnimatorController::addFloat(std::string name, float defaultValue) {
    parameters_.push_back({std::move(name), AnimatorParameterType::Float, defaultValue});
    return *this;
}
AnimatorController& AnimatorController::addTrigger(std::string name) {
    parameters_.push_back({std::move(name), AnimatorParameterType::Trigger, 0.0f});
    return *this;
}

AnimatorState& AnimatorController::addState(std::string name, Ref<AnimationClip> clip, float speed) {
    // A negative speed becomes 0, so -0.5 is stored as 0; a speed written later through the
    // returned reference skips this clamp.
    states_.push_back({std::move(name), std::move(clip), speed < 0.0f ? 0.0f : speed});
    return states_.back();
}

AnimatorTransition& AnimatorController::addTransition(std::string from, std::string to) {
    // Starts from the struct's defaults, so an untouched transition has no conditions, no exit
    // time and a duration of 0.
    transitions_.push_back({});
    transitions_.back().from = std::move(from);
    transitions_.back().to = std::move(to);
    return transitions_.back();
}

int AnimatorController::findState(std::string_view name) const {
    // The first match wins, so a later state with the same name is never found by name.
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name)
            return static_cast<int>(i);
    return -1;
}

int AnimatorController::findParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name)
            return static_cast<int>(i);
    return -1;
}

int AnimatorController::defaultState() const {
    if (states_.empty())
        return -1;
    // The name is looked up on each call, so it may be set before its state is added. An unknown
    // name falls back to the first state: with Idle and Walk added and Run chosen, findState gives
    // -1 and the result is 0.
    int i = defaultState_.empty() ? 0 : findState(defaultState_);
    return i < 0 ? 0 : i;
}

} // namespace eng
