#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/messaging/Message.h"

namespace eng {

/// What a curve of a clip drives on its target object.
enum class AnimatedProperty {
    PositionX,
    PositionY,
    PositionZ, ///< local position, per axis
    RotationX,
    RotationY,
    RotationZ, ///< local Euler angles in degrees, per axis
    ScaleX,
    ScaleY,
    ScaleZ,           ///< local scale, per axis
    Active,           ///< the object's active flag (step: > 0.5 is active)
    ComponentEnabled, ///< enabled flag of the first component of a type name (step)
    ComponentFloat,   ///< a named float of a component (see AnimatedFloatTarget)
};

/// True for properties that switch rather than blend (active and enabled flags).
constexpr bool isStepProperty(AnimatedProperty p) {
    return p == AnimatedProperty::Active || p == AnimatedProperty::ComponentEnabled;
}

/// How play time maps to clip time once it passes the clip's end.
enum class WrapMode {
    Default,      ///< the clip's own setting: Loop when it loops, else Once
    Once,         ///< plays to the end, then stops (legacy player) / holds the last pose (animator)
    Loop,         ///< starts over from the beginning
    PingPong,     ///< plays forwards, then backwards, and so on
    ClampForever, ///< holds the last pose and keeps playing
};

/// One curve of a clip, bound to a property of an object below the animated one.
struct CurveBinding {
    std::string path;          ///< child path relative to the animated object ("" is the object itself)
    AnimatedProperty property; ///< what the curve drives
    std::string componentType; ///< type name of the component (ComponentEnabled, ComponentFloat)
    std::string propertyName;  ///< the component's property name (ComponentFloat)
    AnimationCurve curve;      ///< the values over clip time
};

/// A call made on the animated object when playback passes a time of the clip.
struct ClipEvent {
    float time = 0;       ///< seconds from the clip start
    std::string function; ///< name of the handler message sent to the animated object
    Value argument;       ///< argument passed to the handler (none by default)
};

/// A keyframed animation: curves on child objects plus timed events. Shared between players through Ref.
class AnimationClip {
  public:
    /// A clip; a length of 0 means "up to the last key or event".
    explicit AnimationClip(std::string name = {}, float length = 0.0f, bool loop = false);

    /// The clip's name.
    const std::string& name() const { return name_; }
    /// Renames the clip.
    void setName(std::string n) { name_ = std::move(n); }
    /// Length in seconds: the set length, or the time of the last key or event when none was set.
    float length() const;
    /// Sets the length in seconds (0: derive it from the keys).
    void setLength(float seconds) { length_ = seconds; }
    /// True when the clip repeats by itself.
    bool loop() const { return loop_; }
    /// Sets whether the clip repeats.
    void setLoop(bool on) { loop_ = on; }
    /// The wrap mode a player uses when it asks for WrapMode::Default.
    WrapMode wrapMode() const { return loop_ ? WrapMode::Loop : WrapMode::Once; }

    /// Adds a curve on a property of the object at path (flags are forced to step keys).
    AnimationClip& addCurve(std::string path, AnimatedProperty property, AnimationCurve curve);
    /// Adds curves for the local position; any of them may be empty to leave that axis alone.
    AnimationClip& addPositionCurves(const std::string& path, AnimationCurve x, AnimationCurve y, AnimationCurve z);
    /// Adds curves for the local Euler angles in degrees; empty curves leave their axis alone.
    AnimationClip& addRotationCurves(const std::string& path, AnimationCurve x, AnimationCurve y, AnimationCurve z);
    /// Adds curves for the local scale; empty curves leave their axis alone.
    AnimationClip& addScaleCurves(const std::string& path, AnimationCurve x, AnimationCurve y, AnimationCurve z);
    /// Adds a curve on the active flag of the object at path.
    AnimationClip& addActiveCurve(std::string path, AnimationCurve curve);
    /// Adds a curve on the enabled flag of the first component named componentType (e.g. "MeshRenderer").
    AnimationClip& addEnabledCurve(std::string path, std::string componentType, AnimationCurve curve);
    /// Adds a curve on a named float of the first component named componentType.
    AnimationClip& addFloatCurve(std::string path, std::string componentType, std::string propertyName,
                                 AnimationCurve curve);
    /// Adds an event calling the handler `function` with an argument at a time (kept sorted by time).
    AnimationClip& addEvent(float time, std::string function, Value argument = {});

    /// All curves.
    const std::vector<CurveBinding>& bindings() const { return bindings_; }
    /// All events in time order.
    const std::vector<ClipEvent>& events() const { return events_; }

    /// Clip time for a play time under a wrap mode (Default resolves to the clip's own mode).
    double localTime(double playTime, WrapMode mode) const;
    /// Appends the events passed while play time moves from `from` to `to` (from <= to) under a wrap mode.
    /// The start point counts only when includeStart is set (the first frame of playback); every loop or
    /// ping-pong pass counts once, up to maxPasses passes (the latest ones) for very long steps.
    void eventsBetween(double from, double to, WrapMode mode, bool includeStart, std::vector<const ClipEvent*>& out,
                       int maxPasses = 64) const;

  private:
    void addSegmentEvents(double a, double b, bool includeA, bool reverse, std::vector<const ClipEvent*>& out) const;
    std::string name_;
    float length_ = 0;
    bool loop_ = false;
    std::vector<CurveBinding> bindings_;
    std::vector<ClipEvent> events_;
};

} // namespace eng
