#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/messaging/Message.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopMode.h"

namespace eng {

class Object;
struct TweenEntry;
enum class TweenProperty;

/// A tween, built fluently and bound to its object's handle:
/// `Tween::moveLocalX(obj, 5.0f, 0.25f).ease(Ease::OutQuart).delay(0.1f).onComplete(...)`.
///
/// A factory registers the tween with the current world's TweenSystem at once; the calls that follow
/// configure it before it runs. Its clock starts in the next frame, counts game time, and the start
/// values are read when the delay is over (unless from() gives them). The curve is Linear unless
/// ease() says otherwise. Completion runs exactly once, when the end value is reached (after the last
/// play of a loop); a cancelled tween, or one whose object is destroyed, never completes. When a tween
/// starts, an older running tween of the same object and property (and axis) stops without completing.
/// A null or destroyed object gives an inert tween on which every call is a no-op. The value is a small
/// id: copying it, or keeping it after the tween ended, is safe.
class Tween {
  public:
    /// An inert tween.
    Tween() = default;

    // Position.
    /// Moves the world position to `to`.
    static Tween move(Object* o, Vec3 to, float duration);
    /// Moves the world x to `to`.
    static Tween moveX(Object* o, float to, float duration);
    /// Moves the world y to `to`.
    static Tween moveY(Object* o, float to, float duration);
    /// Moves the world z to `to`.
    static Tween moveZ(Object* o, float to, float duration);
    /// Moves the world position by `offset`.
    static Tween moveBy(Object* o, Vec3 offset, float duration);
    /// Moves the local position to `to`.
    static Tween moveLocal(Object* o, Vec3 to, float duration);
    /// Moves the local x to `to`.
    static Tween moveLocalX(Object* o, float to, float duration);
    /// Moves the local y to `to`.
    static Tween moveLocalY(Object* o, float to, float duration);
    /// Moves the local z to `to`.
    static Tween moveLocalZ(Object* o, float to, float duration);

    // Scale.
    /// Scales the local scale to `to`.
    static Tween scale(Object* o, Vec3 to, float duration);
    /// Scales the local scale to a uniform `to`.
    static Tween scale(Object* o, float to, float duration);

    // Rotation: Euler angles in degrees, each moving numerically from its start (0 -> 360 is a full turn).
    /// Rotates the world Euler angles to `toDeg`.
    static Tween rotate(Object* o, Vec3 toDeg, float duration);
    /// Rotates the world x angle to `toDeg`.
    static Tween rotateX(Object* o, float toDeg, float duration);
    /// Rotates the world y angle to `toDeg`.
    static Tween rotateY(Object* o, float toDeg, float duration);
    /// Rotates the world z angle to `toDeg`.
    static Tween rotateZ(Object* o, float toDeg, float duration);
    /// Rotates the local Euler angles to `toDeg`.
    static Tween rotateLocal(Object* o, Vec3 toDeg, float duration);
    /// Rotates the local x angle to `toDeg`.
    static Tween rotateLocalX(Object* o, float toDeg, float duration);
    /// Rotates the local y angle to `toDeg`.
    static Tween rotateLocalY(Object* o, float toDeg, float duration);
    /// Rotates the local z angle to `toDeg`.
    static Tween rotateLocalZ(Object* o, float toDeg, float duration);
    /// Rotates the local Euler angles by `byDeg`.
    static Tween rotateBy(Object* o, Vec3 byDeg, float duration);

    // Colour and alpha.
    /// Fades to `alpha`: an AlphaGroup on the object fades as a whole; otherwise every Tintable on the
    /// object (and, when includeChildren, on its descendants, active or not) fades from its own alpha.
    static Tween fade(Object* o, float alpha, float duration, bool includeChildren = true);
    /// Tints every Tintable on the object (and its descendants when includeChildren) to `to`.
    static Tween color(Object* o, Color to, float duration, bool includeChildren = true);

    // Audio.
    /// Moves the volume of every VolumeTarget component on the object to `to`.
    static Tween volume(Object* o, float to, float duration);

    // Plain values, owned by an object (the tween dies with it).
    /// Runs a float from `from` to `to`, handing each value to onUpdate.
    static Tween value(Object* owner, float from, float to, float duration, std::function<void(float)> onUpdate);
    /// Runs a vector from `from` to `to`, handing each value to onUpdate.
    static Tween value(Object* owner, Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> onUpdate);
    /// Runs a colour from `from` to `to`, handing each value to onUpdate.
    static Tween value(Object* owner, Color from, Color to, float duration, std::function<void(Color)> onUpdate);
    /// Runs a float and sends each value as the argument of `updateMessage` to the owner (no receiver required).
    static Tween value(Object* owner, float from, float to, float duration, const Message& updateMessage);

    // Configuration (before the tween runs).
    /// Sets the easing curve.
    Tween& ease(Ease curve);
    /// Waits this many seconds before reading the start values and running.
    Tween& delay(float seconds);
    /// Replaces the duration by distance / unitsPerSecond, measured when the tween starts.
    Tween& speed(float unitsPerSecond);
    /// Repeats: plays is the total number of plays (a ping-pong leg counts as one), -1 for endless.
    Tween& loop(LoopMode mode, int plays = -1);
    /// Starts from `v` instead of the current value; the object jumps to it at once.
    Tween& from(float v);
    /// Starts from `v` (vector properties).
    Tween& from(Vec3 v);
    /// Starts from `c` (colour tweens).
    Tween& from(Color c);
    /// Names the tween, for cancelNamed().
    Tween& name(std::string tweenName);
    /// Calls fn on completion.
    Tween& onComplete(std::function<void()> fn);
    /// Sends `m` to the tween's own object on completion.
    Tween& onComplete(const Message& m, SendOptions options = SendOptions::DontRequireReceiver);
    /// Sends `m` with an argument to the tween's own object on completion.
    Tween& onComplete(const Message& m, Value arg, SendOptions options = SendOptions::DontRequireReceiver);
    /// Sends `m` (with an optional argument) to `target` on completion; a gone target counts as no receiver.
    Tween& onComplete(Object* target, const Message& m, Value arg = {},
                      SendOptions options = SendOptions::DontRequireReceiver);

    // Control.
    /// Stops the tween where it is, without completing.
    void cancel();
    /// True while the tween runs or waits for its delay.
    bool isAlive() const;
    /// The tween's id (0 for an inert tween).
    std::uint64_t id() const { return id_; }

    /// Cancels every tween of the object (and of its descendants when includeChildren).
    static void cancelAll(Object* o, bool includeChildren = false);
    /// Cancels every tween with that name.
    static void cancelNamed(std::string_view tweenName);
    /// Cancels the object's tweens with that name.
    static void cancelNamed(Object* o, std::string_view tweenName);
    /// True when the object has a tween running or waiting for its delay.
    static bool isTweening(const Object* o);

  private:
    explicit Tween(std::uint64_t id) : id_(id) {}
    static Tween make(Object* o, TweenProperty property, int axis, int dims, std::array<float, 4> end, float duration);
    TweenEntry* entry() const;

    std::uint64_t id_ = 0;
};

} // namespace eng
