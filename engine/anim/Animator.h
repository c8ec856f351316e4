#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/AnimationPose.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipSampler.h"
#include "engine/core/Ref.h"

namespace eng {

/// Plays a controller's state machine on its object: holds the parameter values, picks transitions,
/// samples the current state's clip (cross-fading during a transition) and fires the clip events that
/// playback passes, as messages to its object.
///
/// State queries refer to layer 0. During a cross-fade the current state is still the source; the
/// destination becomes current when the fade ends (a transition of duration 0 switches at once).
/// Disabling the animator resets its state and parameters to the controller's defaults, unless
/// keepStateOnDisable is set.
class Animator : public AnimationPlayer {
    ENG_COMPONENT(Animator)
  public:
    /// An animator without a controller (it does nothing until one is set).
    Animator() = default;
    /// An animator for a controller.
    explicit Animator(Ref<AnimatorController> controller);
    /// Copies the controller, parameter values and settings; playback starts over in the copy.
    Animator(const Animator& other);

    /// Sets the controller; parameters take their defaults and playback starts in the default state.
    void setController(Ref<AnimatorController> controller);
    /// The controller (may be null).
    const Ref<AnimatorController>& controller() const { return controller_; }

    /// Sets a bool parameter (unknown names or other types log a warning once).
    void setBool(std::string_view name, bool value);
    /// A bool parameter's value (false when unknown).
    bool getBool(std::string_view name) const;
    /// Sets an int parameter.
    void setInteger(std::string_view name, int value);
    /// An int parameter's value (0 when unknown).
    int getInteger(std::string_view name) const;
    /// Sets a float parameter.
    void setFloat(std::string_view name, float value);
    /// A float parameter's value (0 when unknown).
    float getFloat(std::string_view name) const;
    /// Sets a trigger; it stays set until a transition uses it.
    void setTrigger(std::string_view name);
    /// Clears a trigger.
    void resetTrigger(std::string_view name);
    /// True when the controller has a parameter of that name.
    bool hasParameter(std::string_view name) const;

    /// Switches to a state at once, unless it is already the current state (then it keeps playing).
    void play(std::string_view stateName);
    /// Switches to a state at once and starts it at a normalised time (restarts the current state too).
    void play(std::string_view stateName, float normalizedTime);
    /// True when the controller has a state of that name.
    bool hasState(std::string_view stateName) const;
    /// True when the current state of layer 0 has that name.
    bool isInState(std::string_view stateName) const;
    /// Name of the current state of layer 0 (empty without a controller).
    std::string currentStateName() const;
    /// Play time of the current state divided by its clip length (grows past 1 for later loops).
    float normalizedTime() const;
    /// True while cross-fading into another state.
    bool isInTransition() const { return inTransition_; }
    /// Name of the state being faded into (empty when not in a transition).
    std::string nextStateName() const;

    /// Playback speed factor for all states (not below 0).
    float speed() const { return speed_; }
    /// Sets the playback speed factor.
    void setSpeed(float s) { speed_ = s < 0.0f ? 0.0f : s; }
    /// Keeps state and parameters when the animator is disabled and enabled again.
    void setKeepStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }
    /// True when state and parameters survive disabling.
    bool keepStateOnDisable() const { return keepStateOnDisable_; }

    /// Advances the state machine by dt seconds and applies the pose (called by AnimationSystem).
    void advanceAnimation(float dt) override;

    /// Unregisters and, unless keepStateOnDisable, resets state and parameters.
    void onDisable() override;

  private:
    struct Playing {
        int state = -1;
        double time = 0;    // seconds of clip time since the state started
        bool fresh = false; // the start point's events are still due
        ClipSampler sampler;
    };
    struct ResolvedCondition {
        int parameter;
        ConditionMode mode;
        float threshold;
    };
    struct ResolvedTransition {
        int from; // -1: any state
        int to;
        std::vector<ResolvedCondition> conditions;
        const AnimatorTransition* source;
    };

    void bind();
    bool boundToCurrentController() const;
    void resetParameters();
    void resetPlayback();
    int parameterIndex(std::string_view name, AnimatorParameterType type, const char* what) const;
    void warnOnce(const std::string& text) const;
    // Binds to the controller if need be and finds the state; -1 (with a warning) when there is none.
    int stateToPlay(std::string_view stateName);
    double stateLength(int state) const;
    void stepState(Playing& p, double dt, std::vector<PendingEvent>& events);
    void enterState(Playing& p, int state, double normalizedStart, bool fireStartNow,
                    std::vector<PendingEvent>& events);
    bool conditionsHold(const ResolvedTransition& t) const;
    bool exitTimeReached(const ResolvedTransition& t, double prevNormalized, double normalized) const;
    const ResolvedTransition* findTransition(double prevNormalized, double normalized) const;
    void startTransition(const ResolvedTransition& t, std::vector<PendingEvent>& events);

    Ref<AnimatorController> controller_;
    float speed_ = 1.0f;
    bool keepStateOnDisable_ = false;

    // Bound copy of the controller's layout.
    const AnimatorController* boundController_ = nullptr;
    std::size_t boundStates_ = 0, boundParameters_ = 0, boundTransitions_ = 0;
    std::vector<ResolvedTransition> transitions_;
    std::vector<float> values_; // parameter values, parallel to the controller's parameters

    Playing current_;
    Playing next_;
    bool inTransition_ = false;
    double transitionElapsed_ = 0;
    double transitionLength_ = 0;
    AnimationPose pose_;
    std::vector<PendingEvent> events_;
    mutable std::vector<std::string> warned_;
};

} // namespace eng
