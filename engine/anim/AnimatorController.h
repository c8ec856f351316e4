#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Ref.h"

namespace eng {

/// Type of an animator parameter.
enum class AnimatorParameterType { Bool, Int, Float, Trigger };

/// A parameter of a controller with its starting value.
struct AnimatorParameter {
    std::string name;           ///< parameter name
    AnimatorParameterType type; ///< its type
    float defaultValue = 0;     ///< starting value (bools and triggers: nonzero is set)
};

/// How a condition tests its parameter.
enum class ConditionMode {
    IsTrue,    ///< bool is set, or trigger is set (and is used up when the transition fires)
    IsFalse,   ///< bool is clear
    Equals,    ///< int equals the threshold
    NotEquals, ///< int differs from the threshold
    Greater,   ///< int or float is greater than the threshold
    Less,      ///< int or float is less than the threshold
};

/// One test of a transition.
struct AnimatorCondition {
    std::string parameter; ///< parameter name
    ConditionMode mode;    ///< the test
    float threshold = 0;   ///< the value compared with (ints compare with the rounded threshold)
};

/// The source name that means "from any state".
inline constexpr std::string_view kAnyState = "Any State";

/// A transition between two states of layer 0, built fluently:
/// `controller.addTransition("Idle", "Walk").whenTrue("walk").withDuration(0.1f)`.
struct AnimatorTransition {
    std::string from;                          ///< source state, or kAnyState
    std::string to;                            ///< destination state
    std::vector<AnimatorCondition> conditions; ///< all must hold
    bool hasExitTime = false;                  ///< also wait for the source's normalised time to reach exitTime
    float exitTime = 1.0f;                     ///< normalised time; below 1 it is met again on every loop
    float duration = 0.0f;                     ///< cross-fade length (0 cuts)
    bool fixedDuration = true;                 ///< duration in seconds; otherwise a fraction of the source's length
    float offset = 0.0f;                       ///< normalised start time in the destination
    bool canTransitionToSelf = true;           ///< for Any State transitions: may it restart the current state?

    /// Adds a condition: bool true or trigger set.
    AnimatorTransition& whenTrue(std::string parameter);
    /// Adds a condition: bool false.
    AnimatorTransition& whenFalse(std::string parameter);
    /// Adds a condition: trigger set (same test as whenTrue; reads better for triggers).
    AnimatorTransition& whenTrigger(std::string parameter);
    /// Adds a condition: int equals value.
    AnimatorTransition& whenEquals(std::string parameter, int value);
    /// Adds a condition: int differs from value.
    AnimatorTransition& whenNotEquals(std::string parameter, int value);
    /// Adds a condition: int or float greater than value.
    AnimatorTransition& whenGreater(std::string parameter, float value);
    /// Adds a condition: int or float less than value.
    AnimatorTransition& whenLess(std::string parameter, float value);
    /// Requires the source's normalised time to reach t.
    AnimatorTransition& withExitTime(float t);
    /// Sets the cross-fade length in seconds.
    AnimatorTransition& withDuration(float seconds);
    /// Sets the normalised start time in the destination.
    AnimatorTransition& withOffset(float normalizedTime);
    /// Sets whether an Any State transition may restart the state it leads to.
    AnimatorTransition& toSelf(bool allowed);
};

/// A state of layer 0: a clip played at a speed.
struct AnimatorState {
    std::string name;        ///< state name (what play() and isInState() use)
    Ref<AnimationClip> clip; ///< the clip (an empty state lasts one second and animates nothing)
    float speed = 1.0f;      ///< playback speed factor (not below 0)
};

/// A state machine asset shared between animators: parameters, states and transitions of one layer.
/// Transitions from Any State are tried before those of the current state; within each group in the
/// order they were added.
class AnimatorController {
  public:
    /// An empty controller.
    explicit AnimatorController(std::string name = {}) : name_(std::move(name)) {}

    /// The controller's name (for logs).
    const std::string& name() const { return name_; }

    /// Adds a bool parameter.
    AnimatorController& addBool(std::string name, bool defaultValue = false);
    /// Adds an int parameter.
    AnimatorController& addInt(std::string name, int defaultValue = 0);
    /// Adds a float parameter.
    AnimatorController& addFloat(std::string name, float defaultValue = 0.0f);
    /// Adds a trigger parameter.
    AnimatorController& addTrigger(std::string name);
    /// Adds a state; the first state added is the default one unless setDefaultState names another.
    /// The returned reference is valid until the next state is added.
    AnimatorState& addState(std::string name, Ref<AnimationClip> clip = nullptr, float speed = 1.0f);
    /// Adds a transition (from may be kAnyState); the reference is valid until the next transition is added.
    AnimatorTransition& addTransition(std::string from, std::string to);
    /// Chooses the state the animator starts in.
    void setDefaultState(std::string name) { defaultState_ = std::move(name); }

    /// The parameters in order.
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    /// The states in order.
    const std::vector<AnimatorState>& states() const { return states_; }
    /// The transitions in order.
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    /// Index of a state by name, or -1.
    int findState(std::string_view name) const;
    /// Index of a parameter by name, or -1.
    int findParameter(std::string_view name) const;
    /// Index of the default state, or -1 when there are no states.
    int defaultState() const;

  private:
    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::string defaultState_;
};

} // namespace eng
