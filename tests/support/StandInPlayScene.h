#pragma once
#include <string>

#include "engine/core/Math.h"

namespace eng {
class Object;
class World;
} // namespace eng

// A compact stand-in for the five play scenes: the named objects the session, toolbar, button and fade
// components need, laid out like the real scenes (toolbar below world y 2.5, seven pages 151.2632 / 6
// apart under a page root turned about y, snap positions, borders, buttons, "DarkObj", registries' tagged
// objects, strands tagged "hairtag"), finished by attachPlayCore. With MS_PLAY_SCENES=content in the
// environment the real scenes of the content library are used instead, so the same tests run on them.
namespace ms::test {

/// Distance between neighbouring toolbar pages (and snap positions) in the stand-in.
inline constexpr float kPageSpacing = 151.2632f / 6.0f;

/// Registers "s_sporty", "s_girly", "s_nerd", "s_halfinger", "s_kid" and a plain "Menu".
void registerPlayScenes(eng::World& world);
/// Puts the session state back to its application-start values and the screen to 1280 x 720.
void resetSession();
/// Lays the stand-in objects out in the active scene and attaches the core components.
void buildStandInPlayScene();

/// Drives a play scene with pointer events and a fixed 0.02 s frame (one physics step per frame).
class PlayDriver {
public:
    static constexpr float kFrame = 0.02f;

    explicit PlayDriver(eng::World& world) : world_(world) {}

    /// Loads a scene and runs its first frame.
    void open(const std::string& scene);
    /// Runs n frames.
    void frames(int n);
    /// Runs frames for the given seconds.
    void seconds(float s);

    /// The object of that name (active or not); fails the test when it is missing.
    static eng::Object& object(const std::string& name);
    /// Screen point of a world point, by the camera tagged "MainCamera".
    static eng::Vec2 screenOf(eng::Vec3 world);
    /// Screen point of an object's collider centre (its position when it has no collider).
    static eng::Vec2 screenOf(const std::string& name);
    /// Screen offset of a world offset (orthographic main camera).
    static eng::Vec2 screenDelta(eng::Vec3 worldDelta);

    /// Presses the pointer at p and runs one frame.
    void press(eng::Vec2 p);
    /// Moves the held pointer to p and runs one frame.
    void moveTo(eng::Vec2 p);
    /// Releases the pointer at p and runs one frame.
    void release(eng::Vec2 p);
    /// Press at p, hold for holdSeconds, release at p.
    void tap(eng::Vec2 p, float holdSeconds = 0.06f);
    /// Taps the collider of a named object.
    void tap(const std::string& name) { tap(screenOf(name)); }
    /// Moves the held pointer from its last point by delta in steps equal parts, one frame each.
    void dragBy(eng::Vec2 delta, int steps);
    /// Presses the device back key and runs one frame.
    void backKey();
    /// The last pointer position.
    eng::Vec2 pointer() const { return pointer_; }

private:
    eng::World& world_;
    eng::Vec2 pointer_{};
};

} // namespace ms::test
