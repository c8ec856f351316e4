/*
 * Runs a state machine over a controller and turns it into a weighted pose each frame. bind()
 * resolves names into indices and sets up this player's own parameter values; setters, play and
 * advanceAnimation rebind first if the controller has changed. advanceAnimation steps the active
 * states, looks for a transition to start, applies the blended pose and dispatches the gathered
 * events last. State times are not wrapped, so normalised time counts loops: 2.5 is halfway
 * through the third.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"

namespace eng {

namespace {
// Clips shorter than one 60 Hz frame count as one frame, so normalised time stays finite.
constexpr double kMinStateLength = 1.0 / 60.0;
// A state without a clip lasts one second.
constexpr double kEmptyStateLength = 1.0;
} // namespace

Animator::Animator(Ref<AnimatorController> controller) { setController(std::move(controller)); }

// Copies settings and, if they still fit the controller, parameter values, but not playback: the
// copy begins in the default state. bind() must come first because it resets the values.
Animator::Animator(const Animator& o)
    : AnimationPlayer(o), controller_(o.controller_), speed_(o.speed_), keepStateOnDisable_(o.keepStateOnDisable_) {
    bind();
    if (o.boundToCurrentController())
        values_ = o.values_;
}

void Animator::setController(Ref<AnimatorController> controller) {
    controller_ = std::move(controller);
    bind();
}

// Resolved transitions hold indices into the controller's lists and pointers to its transitions,
// so a changed count calls for a new bind() just as a different controller does.
bool Animator::boundToCurrentController() const {
    const AnimatorController* c = controller_.get();
    return c == boundController_ &&
           (!c || (c->states().size() == boundStates_ && c->parameters().size() == boundParameters_ &&
                   c->transitions().size() == boundTransitions_));
}

// Also resets parameters and playback, so values and states set before a rebind are lost.
// Transitions that cannot be resolved are logged and dropped, which lets the per-frame code use
// the stored indices unchecked.
void Animator::bind() {
    boundController_ = controller_.get();
    transitions_.clear();
    warned_.clear();
    resetPlayback();
    if (!boundController_) {
        values_.clear();
        boundStates_ = boundParameters_ = boundTransitions_ = 0;
        return;
    }
    const AnimatorController& c = *boundController_;
    boundStates_ = c.states().size();
    boundParameters_ = c.parameters().size();
    boundTransitions_ = c.transitions().size();
    resetParameters();

    auto where = [&](const AnimatorTransition& t) {
        return "Animator: controller \"" + c.name() + "\" transition \"" + t.from + "\" -> \"" + t.to + "\"";
    };
    for (const auto& t : c.transitions()) {
        ResolvedTransition r{-1, c.findState(t.to), {}, &t};
        if (t.from != kAnyState) {
            r.from = c.findState(t.from);
            // A from of -1 stands for any state, so a transition with an unknown source must be
            // dropped or it would apply everywhere.
            if (r.from < 0) {
                logError(where(t) + ": no state \"" + t.from + "\"");
                continue;
            }
        }
        if (r.to < 0) {
            logError(where(t) + ": no state \"" + t.to + "\"");
            continue;
        }
        bool ok = true;
        for (const auto& cond : t.conditions) {
            int p = c.findParameter(cond.parameter);
            if (p < 0) {
                logError(where(t) + ": no parameter \"" + cond.parameter + "\"");
                ok = false;
                break;
            }
            r.conditions.push_back({p, cond.mode, cond.threshold});
        }
        if (!ok)
            continue;
        if (r.conditions.empty() && !t.hasExitTime) {
            logWarning(where(t) + " has neither conditions nor an exit time and never fires");
            continue;
        }
        transitions_.push_back(std::move(r));
    }
}

void Animator::resetParameters() {
    values_.clear();
    if (!controller_)
        return;
    for (const auto& p : controller_->parameters())
        values_.push_back(p.defaultValue);
}

void Animator::resetPlayback() {
    current_.state = -1;
    current_.time = 0;
    current_.fresh = false;
    current_.sampler.reset();
    next_ = Playing{};
    inTransition_ = false;
    transitionElapsed_ = transitionLength_ = 0;
    events_.clear();
}

// Compares the full text, so a mistake repeated every frame is logged once. bind() clears the
// list, so a new controller warns afresh.
void Animator::warnOnce(const std::string& text) const {
    if (std::find(warned_.begin(), warned_.end(), text) != warned_.end())
        return;
    warned_.push_back(text);
    logWarning(text);
}

// Returns -1 for a missing controller, an unknown name or a wrong type; setters then do nothing
// and getters return zero or false. The index belongs to the current controller, so check the
// binding before using it on values_.
int Animator::parameterIndex(std::string_view name, AnimatorParameterType type, const char* what) const {
    if (!controller_)
        return -1;
    int i = controller_->findParameter(name);
    if (i < 0) {
        warnOnce("Animator on \"" + object().name() + "\": no parameter \"" + std::string(name) + "\"");
        return -1;
    }
    if (controller_->parameters()[static_cast<std::size_t>(i)].type != type) {
        warnOnce("Animator on \"" + object().name() + "\": parameter \"" + std::string(name) + "\" is not " + what);
        return -1;
    }
    return i;
}

void Animator::setBool(std::string_view name, bool value) {
    if (!boundToCurrentController())
        bind();
    int i = parameterIndex(name, AnimatorParameterType::Bool, "a bool");
    if (i >= 0)
        values_[static_cast<std::size_t>(i)] = value ? 1.0f : 0.0f;
}

bool Animator::getBool(std::string_view name) const {
    int i = parameterIndex(name, AnimatorParameterType::Bool, "a bool");
    if (i < 0)
        return false;
    // A const getter cannot rebind, and stale values_ may not match the index, so it reports the
    // default that bind() would set.
    if (!boundToCurrentController())
        return controller_->parameters()[static_cast<std::size_t>(i)].defaultValue != 0;
    return values_[static_cast<std::size_t>(i)] != 0.0f;
}

void Animator::setInteger(std::string_view name, int value) {
    if (!boundToCurrentController())
        bind();
    int i = parameterIndex(name, AnimatorParameterType::Int, "an int");
    if (i >= 0)
        values_[static_cast<std::size_t>(i)] = static_cast<float>(value);
}

int Animator::getInteger(std::string_view name) const {
    int i = parameterIndex(name, AnimatorParameterType::Int, "an int");
    if (i < 0)
        return 0;
    float v = boundToCurrentController() ? values_[static_cast<std::size_t>(i)]
                                         : controller_->parameters()[static_cast<std::size_t>(i)].defaultValue;
    // Parameters of each type share one float array, so the integer is recovered by rounding.
    return static_cast<int>(std::lround(v));
}

void Animator::setFloat(std::string_view name, float value) {
    if (!boundToCurrentController())
        bind();
    int i = parameterIndex(name, AnimatorParameterType::Float, "a float");
    if (i >= 0)
        values_[static_cast<std::size_t>(i)] = value;
}

float Animator::getFloat(std::string_view name) const {
    int i = parameterIndex(name, AnimatorParameterType::Float, "a float");
    if (i < 0)
        return 0.0f;
    return boundToCurrentController() ? values_[static_cast<std::size_t>(i)]
                                      : controller_->parameters()[static_cast<std::size_t>(i)].defaultValue;
}

// The value stays 1 until a transition conditioned on it starts, resetTrigger is called or the
// parameters are reset, so a trigger can be set before the state that waits for it is reached.
void Animator::setTrigger(std::string_view name) {
    if (!boundToCurrentController())
        bind();
    int i = parameterIndex(name, AnimatorParameterType::Trigger, "a trigger");
    if (i >= 0)
        values_[static_cast<std::size_t>(i)] = 1.0f;
}

void Animator::resetTrigger(std::string_view name) {
    if (!boundToCurrentController())
        bind();
    int i = parameterIndex(name, AnimatorParameterType::Trigger, "a trigger");
    if (i >= 0)
        values_[static_cast<std::size_t>(i)] = 0.0f;
}

bool Animator::hasParameter(std::string_view name) const {
    return controller_ && controller_->findParameter(name) >= 0;
}

bool Animator::hasState(std::string_view stateName) const {
    return controller_ && controller_->findState(stateName) >= 0;
}

int Animator::stateToPlay(std::string_view stateName) {
    if (!boundToCurrentController())
        bind();
    if (!controller_)
        return -1;
    const int s = controller_->findState(stateName);
    if (s < 0)
        warnOnce("Animator on \"" + object().name() + "\": no state \"" + std::string(stateName) + "\"");
    return s;
}

void Animator::play(std::string_view stateName) {
    const int s = stateToPlay(stateName);
    if (s < 0)
        return;
    // Before the first advance no state is entered, so the default one counts as shown. Repeating
    // play for the shown state does not restart it, but during a transition the call cuts the
    // blend off.
    int shown = current_.state >= 0 ? current_.state : controller_->defaultState();
    if (s == shown && !inTransition_)
        return;
    play(stateName, 0.0f);
}

void Animator::play(std::string_view stateName, float normalizedTime) {
    const int s = stateToPlay(stateName);
    if (s < 0)
        return;
    next_ = Playing{};
    inTransition_ = false;
    // Stays empty because fireStartNow is false: the state is marked fresh, and its next step
    // reports the events at the start.
    std::vector<PendingEvent> none;
    enterState(current_, s, normalizedTime, false, none);
}

// While a transition runs, the source state is still the current one; the target takes over when
// the blend ends.
bool Animator::isInState(std::string_view stateName) const {
    if (!controller_)
        return false;
    int s = current_.state >= 0 ? current_.state : controller_->defaultState();
    return s >= 0 && controller_->states()[static_cast<std::size_t>(s)].name == stateName;
}

std::string Animator::currentStateName() const {
    if (!controller_)
        return {};
    int s = current_.state >= 0 ? current_.state : controller_->defaultState();
    return s >= 0 ? controller_->states()[static_cast<std::size_t>(s)].name : std::string{};
}

std::string Animator::nextStateName() const {
    if (!controller_ || !inTransition_ || next_.state < 0)
        return {};
    return controller_->states()[static_cast<std::size_t>(next_.state)].name;
}

double Animator::stateLength(int state) const {
    if (!controller_ || state < 0)
        return kEmptyStateLength;
    const auto& clip = controller_->states()[static_cast<std::size_t>(state)].clip;
    if (!clip)
        return kEmptyStateLength;
    return std::max(static_cast<double>(clip->length()), kMinStateLength);
}

float Animator::normalizedTime() const {
    if (current_.state < 0)
        return 0.0f;
    return static_cast<float>(current_.time / stateLength(current_.state));
}

// A transition enters its target after this frame's step, so fireStartNow reports the events
// exactly at the start through a zero-length step, and clearing fresh keeps the next step from
// repeating them. A normalizedStart of 0.5 puts a 2 s clip at 1 s.
void Animator::enterState(Playing& p, int state, double normalizedStart, bool fireStartNow,
                          std::vector<PendingEvent>& events) {
    p.state = state;
    p.time = normalizedStart * stateLength(state);
    p.fresh = true;
    if (!fireStartNow)
        return;
    const auto& clip = controller_->states()[static_cast<std::size_t>(state)].clip;
    if (clip) {
        std::vector<const ClipEvent*> passed;
        clip->eventsBetween(p.time, p.time, WrapMode::Default, true, passed);
        for (const ClipEvent* e : passed)
            events.push_back({clip, e});
    }
    p.fresh = false;
}

// dt already includes the animator's speed and is scaled again by the state's. If the product is
// negative, time runs backwards and eventsBetween adds nothing.
void Animator::stepState(Playing& p, double dt, std::vector<PendingEvent>& events) {
    if (p.state < 0)
        return;
    const AnimatorState& st = controller_->states()[static_cast<std::size_t>(p.state)];
    double from = p.time;
    double to = p.time + dt * st.speed;
    if (st.clip) {
        std::vector<const ClipEvent*> passed;
        st.clip->eventsBetween(from, to, WrapMode::Default, p.fresh, passed);
        for (const ClipEvent* e : passed)
            events.push_back({st.clip, e});
    }
    p.fresh = false;
    p.time = to;
}

// An empty list holds, which lets a transition depend on its exit time alone.
bool Animator::conditionsHold(const ResolvedTransition& t) const {
    for (const auto& c : t.conditions) {
        float v = values_[static_cast<std::size_t>(c.parameter)];
        bool isInt =
            controller_->parameters()[static_cast<std::size_t>(c.parameter)].type == AnimatorParameterType::Int;
        bool ok = false;
        switch (c.mode) {
        case ConditionMode::IsTrue:
            ok = v != 0.0f;
            break;
        case ConditionMode::IsFalse:
            ok = v == 0.0f;
            break;
        // Equals and NotEquals round both sides whatever the parameter's type, so 1.4 equals 1.
        case ConditionMode::Equals:
            ok = std::lround(v) == std::lround(c.threshold);
            break;
        case ConditionMode::NotEquals:
            ok = std::lround(v) != std::lround(c.threshold);
            break;
        // For ints the value is rounded but the threshold is not, so 2 is greater than 1.5.
        case ConditionMode::Greater:
            ok = isInt ? std::lround(v) > c.threshold : v > c.threshold;
            break;
        case ConditionMode::Less:
            ok = isInt ? std::lround(v) < c.threshold : v < c.threshold;
            break;
        }
        if (!ok)
            return false;
    }
    return true;
}

// prevN and n are the normalised times before and after the step. With exit time 0.75 on a looping
// clip, a step from 0.7 to 1.1 ends at 0.1 of the new loop yet counts, as floor(0.35) = 0 exceeds
// floor(-0.05) = -1.
bool Animator::exitTimeReached(const ResolvedTransition& t, double prevN, double n) const {
    const AnimatorTransition& src = *t.source;
    if (!src.hasExitTime)
        return true;
    const auto& clip = controller_->states()[static_cast<std::size_t>(current_.state)].clip;
    bool looping = clip && clip->loop();
    double e = src.exitTime;
    // From 1 upwards the exit time counts whole loops: 2.5 is reached after two and a half.
    if (!looping || e >= 1.0)
        return n >= e;
    // Below 1 on a looping state the exit point recurs in every loop; a long step may jump over it.
    return n - std::floor(n) >= e || std::floor(n - e) > std::floor(prevN - e);
}

// Transitions from any state are tried before those of the current state; within each group the
// controller's order decides.
const Animator::ResolvedTransition* Animator::findTransition(double prevN, double n) const {
    for (const auto& t : transitions_) {
        if (t.from != -1)
            continue;
        // Without this check, an any-state transition whose conditions stay true could keep
        // re-entering its own target.
        if (!t.source->canTransitionToSelf && t.to == current_.state)
            continue;
        if (conditionsHold(t) && exitTimeReached(t, prevN, n))
            return &t;
    }
    for (const auto& t : transitions_)
        if (t.from == current_.state && conditionsHold(t) && exitTimeReached(t, prevN, n))
            return &t;
    return nullptr;
}

void Animator::startTransition(const ResolvedTransition& t, std::vector<PendingEvent>& events) {
    // Triggers are used up by the transition they fire.
    for (const auto& c : t.conditions)
        if (controller_->parameters()[static_cast<std::size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
            values_[static_cast<std::size_t>(c.parameter)] = 0.0f;
    const AnimatorTransition& src = *t.source;
    // A duration that is not fixed is a share of the source state: 0.25 of a 2 s state blends for
    // 0.5 s.
    double length = src.fixedDuration ? src.duration : src.duration * stateLength(current_.state);
    if (length <= 0.0) {
        enterState(current_, t.to, src.offset, true, events);
        return;
    }
    next_ = Playing{};
    enterState(next_, t.to, src.offset, true, events);
    inTransition_ = true;
    transitionElapsed_ = 0;
    transitionLength_ = length;
}

void Animator::advanceAnimation(float dt) {
    if (!boundToCurrentController())
        bind();
    if (!controller_ || controller_->states().empty())
        return;
    double d = static_cast<double>(dt) * speed_;
    if (current_.state < 0)
        enterState(current_, controller_->defaultState(), 0.0, false, events_);

    // Taken before the step, because exit times are checked against the span the step covers.
    double prevN = current_.time / stateLength(current_.state);
    stepState(current_, d, events_);
    if (inTransition_) {
        double nextPrevN = next_.time / stateLength(next_.state);
        stepState(next_, d, events_);
        transitionElapsed_ += d;
        if (transitionElapsed_ >= transitionLength_) {
            // The finished target becomes the current state, so prevN must switch to that state's
            // own earlier time before the search below.
            current_ = std::move(next_);
            next_ = Playing{};
            inTransition_ = false;
            prevN = nextPrevN;
        }
    }
    // A running transition is not interrupted, but one that has just ended can be followed by
    // another in the same frame.
    if (!inTransition_)
        if (const ResolvedTransition* t = findTransition(prevN, current_.time / stateLength(current_.state)))
            startTransition(*t, events_);

    pose_.clear();
    auto sample = [&](Playing& p, float weight) {
        const auto& clip = controller_->states()[static_cast<std::size_t>(p.state)].clip;
        if (clip)
            p.sampler.sample(object(), clip, clip->localTime(p.time, WrapMode::Default), weight, pose_, "Animator");
    };
    if (inTransition_) {
        // On the frame a transition starts the weights are 1 and 0; after 0.1 s of a 0.4 s blend
        // they are 0.75 and 0.25.
        float w = static_cast<float>(std::clamp(transitionElapsed_ / transitionLength_, 0.0, 1.0));
        sample(current_, 1.0f - w);
        sample(next_, w);
    } else {
        sample(current_, 1.0f);
    }
    pose_.apply();
    // Comes last so that handlers find the pose applied and can switch states or the controller
    // without disturbing the steps above.
    dispatchEvents(events_);
}

// Unless the state is kept, parameters return to their defaults and no state is current, so the
// next advance enters the default state.
void Animator::onDisable() {
    AnimationPlayer::onDisable();
    if (keepStateOnDisable_)
        return;
    resetParameters();
    resetPlayback();
}

} // namespace eng
