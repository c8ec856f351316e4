#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace eng {
class Object;
class World;
} // namespace eng

// The play scenes for scene-level tests: the game's own five play scenes, optionally with a few
// fixture objects laid out before the scene's components look for theirs (props a scene does not
// have, tagged objects, animation drivers), and a driver that plays pointer input into them.
namespace ms::test {

/// Registers the game's scenes as the app does: the five play scenes, "Menu" and the rest.
void registerPlayScenes(eng::World& world);
/// Registers the play scene of that name (one of the five) so that its build starts with fixture().
void registerPlayScene(eng::World& world, std::string_view scene, std::function<void()> fixture);
/// Puts the session state back to its application-start values and the screen to 1280 x 720.
void resetSession();

/// Drives a scene with pointer events and a fixed 0.02 s frame (one physics step per frame).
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
    static eng::Object& object(std::string_view name);
    /// Screen point of a world point, by the camera tagged "MainCamera".
    static eng::Vec2 screenOf(eng::Vec3 world);
    /// Screen point of an object's collider centre (its position when it has no collider).
    static eng::Vec2 screenOf(std::string_view name);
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
    void tap(std::string_view name) { tap(screenOf(name)); }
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
