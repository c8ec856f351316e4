// The credits parade as a child meets it: the strip follows a drag (mouse or finger) and glides on,
// stops at the limits of each screen shape with its pictures still filling the view, and leaves the
// page taps and the back button of the credits as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/credits/CreditsParade.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/flow/ExitNames.h"
#include "game/flow/MenuCamera.h"
#include "game/flow/MenuNames.h"
#include "support/PlayScenes.h"
#include "support/SceneTest.h"

namespace {

using ms::test::PlayDriver;
namespace parade = ms::content::parade;

// Every test calls open() first, which sets the screen size before it loads the credits scene, so
// the scene starts up on the shape under test. The helpers look up the strip, the scroller and the
// main camera on each call and keep nothing, so they stay right when one test opens the scene
// several times. Strokes go through the driver as real presses and drags, and results are read
// back from the strip's x or a page's alpha.
class CreditsParadeTest : public ms::test::SceneTest {
  protected:
    void open(int width, int height) {
        eng::Screen::setSize(width, height);
        d.open(std::string(creditsnames::Scene));
    }
    static float stripX() { return PlayDriver::object(parade::Strip).position().x; }
    static MenuCamera& scroller() { return *PlayDriver::object(parade::Scroller).getComponent<MenuCamera>(); }
    // The orthographic size is half the height of the view in world units, so times the aspect it
    // gives half the width.
    static float viewHalfWidth() {
        const eng::Camera& cam = *eng::Camera::main();
        return cam.orthographicSize() * cam.aspect();
    }
    // The full view height, twice the orthographic size, is spread over the screen's pixels. The
    // same factor serves sideways drags.
    static float worldPerPixel() { return 2.0f * eng::Camera::main()->orthographicSize() / eng::Screen::height(); }
    // A point on the parade's band, a fraction of the way across the screen.
    static eng::Vec2 onStrip(float across) {
        // Only the y of the projected point is used, so the world x of 0 has no effect on the
        // result.
        const float y = PlayDriver::screenOf(eng::Vec3{0, (parade::kBandBottom + parade::kBandTop) * 0.5f, 0}).y;
        return {across * static_cast<float>(eng::Screen::width()), y};
    }
    static float alpha(std::string_view name) {
        return PlayDriver::object(name).getComponent<eng::Renderer>()->tint().a;
    }

    // Mouse strokes across most of the screen, each followed by its glide, until the strip stops.
    void strokeUntilStill(float direction) {
        // The bound ends the loop even for a strip that never settles. The usual way out is a
        // whole stroke and glide that leave x exactly unchanged, as at a limit.
        for (int i = 0; i < 12; ++i) {
            const float before = stripX();
            // The stroke starts near the edge it moves away from, so it stays on the screen: at
            // 1280 pixels a stroke to the right runs from 128 by 1024 to 1152.
            d.press(onStrip(direction > 0 ? 0.1f : 0.9f));
            d.dragBy({direction * 0.8f * static_cast<float>(eng::Screen::width()), 0}, 8);
            d.release(d.pointer());
            // The glide has to be over before x is compared, or the next stroke would start from a
            // strip still moving.
            d.seconds(0.6f);
            if (stripX() == before)
                return;
        }
    }

    // The road tiles cover the whole width of the view, the drag area lies under all of it and a
    // float is wholly in sight.
    static void expectViewFilled() {
        const float half = viewHalfWidth();
        std::vector<eng::Bounds> road;
        bool floatInSight = false;
        eng::World::current().forEachObject([&](eng::Object& o) {
            if (o.name().starts_with("ParadeRoad_"))
                road.push_back(o.getComponent<eng::Renderer>()->worldBounds());
            if (o.name().starts_with(parade::FloatPrefix)) {
                const eng::Bounds b = o.getComponent<eng::Renderer>()->worldBounds();
                floatInSight = floatInSight || (b.min().x >= -half && b.max().x <= half);
            }
        });
        // The sweep below needs the tiles from left to right, and the walk over the world promises
        // no such order.
        std::sort(road.begin(), road.end(),
                  [](const eng::Bounds& a, const eng::Bounds& b) { return a.min().x < b.min().x; });
        // The covered stretch grows from the left edge of the view, tile by tile. With half = 8
        // and tiles -10..-2, -2..6 and 6..14 it goes -8, -2, 6, 14 and passes. If the last tile
        // began at 6.5 it would be skipped, leaving 6, which fails. The 1e-3 forgives rounding at
        // the seams, and with no tiles at all the check fails too.
        float covered = -half;
        for (const eng::Bounds& b : road)
            if (b.min().x <= covered + 1e-3f)
                covered = std::max(covered, b.max().x);
        EXPECT_GE(covered, half) << "the road has a hole or ends inside the view at strip x " << stripX();
        EXPECT_TRUE(floatInSight) << "no whole float in sight at strip x " << stripX();
        // The drag area has to reach both edges of the view wherever the strip stands, so this is
        // checked at both limits.
        const eng::Bounds area = PlayDriver::object(menunames::Cube).getComponent<eng::Collider>()->bounds();
        EXPECT_LE(area.min().x, -half);
        EXPECT_GE(area.max().x, half);
    }

    PlayDriver d{world};
};

} // namespace

TEST_F(CreditsParadeTest, DraggingStopsAtTheLimitsOfEachScreenShapeWithTheViewStillFull) {
    struct Case {
        int width, height;
        float minp, maxp;
    };
    // The limits are values of the strip's x. The narrower shapes have the longer way to go, 39.4
    // units at 4:3 against 32.65 at 16:9, and 20:9 shares the limits of 16:9.
    const Case cases[] = {
        {1024, 768, -3.4f, 36.0f}, // 4:3
        {960, 640, -2.1f, 34.8f},  // 3:2
        {1280, 720, 0.0f, 32.65f}, // 16:9
        {1600, 720, 0.0f, 32.65f}, // 20:9
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        open(c.width, c.height);
        EXPECT_FLOAT_EQ(stripX(), c.minp) << "the parade starts at its lower limit";
        expectViewFilled();
        // A stroke to the right raises x, so this runs to the upper limit and the opposite strokes
        // below come back to the lower one.
        strokeUntilStill(1.0f);
        EXPECT_FLOAT_EQ(stripX(), c.maxp);
        expectViewFilled();
        strokeUntilStill(-1.0f);
        EXPECT_FLOAT_EQ(stripX(), c.minp);
        expectViewFilled();
    }
}

TEST_F(CreditsParadeTest, TheStripFollowsAMouseOrAFingerAndGlidesOnAfterTheRelease) {
    struct Case {
        const char* what;
        bool finger;
    };
    const Case cases[] = {{"mouse", false}, {"finger", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(1280, 720);
        const float start = stripX();
        const eng::Vec2 from = onStrip(0.3f);
        const float pixels = 240.0f;
        const int steps = 6;
        if (c.finger) {
            // Finger events are pushed by hand, with a frame after each so that the game meets
            // them one at a time, as it would a real finger.
            eng::InputSystem::get().push(eng::InputEvent::touchDown(0, from));
            d.frames(1);
            for (int i = 1; i <= steps; ++i) {
                // Each move carries the whole offset from the start, not a step: 40, 80 and so on
                // up to 240 pixels.
                eng::InputSystem::get().push(eng::InputEvent::touchMove(0, from + eng::Vec2{pixels * i / steps, 0}));
                d.frames(1);
            }
        } else {
            d.press(from);
            d.dragBy({pixels, 0}, steps);
        }
        // The mouse keeps the strip under the pointer; a finger moves it swipeSpeed units per pixel.
        const float perPixel = c.finger ? scroller().swipeSpeed : worldPerPixel();
        EXPECT_NEAR(stripX() - start, pixels * perPixel, 0.02f) << "to the right on screen, with the pointer";
        if (c.finger) {
            // The finger lifts where the last move left it, so the release adds no travel of its
            // own.
            eng::InputSystem::get().push(eng::InputEvent::touchUp(0, from + eng::Vec2{pixels, 0}));
            d.frames(1);
        } else {
            d.release(d.pointer());
        }
        // Taken before more time passes, so whatever is gained from here on is glide and not drag.
        const float released = stripX();
        d.seconds(0.3f);
        EXPECT_GT(stripX(), released + 0.05f) << "it glides on the same way";
        d.seconds(0.3f);
        // This is 0.6 seconds after the release. Another half second must then leave x exactly the
        // same.
        const float stopped = stripX();
        d.seconds(0.5f);
        EXPECT_FLOAT_EQ(stripX(), stopped) << "and stops within half a second";
    }
}

TEST_F(CreditsParadeTest, PressesOnTheParadeLeaveThePageWhileATapOnThePageStillSkipsIt) {
    open(1280, 720);
    d.seconds(1.1f); // the first card is in and staying
    d.tap(onStrip(0.5f));
    d.press(onStrip(0.2f));
    d.dragBy({300, 0}, 5);
    d.release(d.pointer());
    // At this shape the strip starts at its lower limit, so a greater x proves that the drag took
    // hold and the page checks below mean something.
    EXPECT_GT(stripX(), scroller().minp) << "the drag moved the parade";
    // Gives a skip, had one been started, time to show in the alphas.
    d.seconds(0.3f);
    EXPECT_FLOAT_EQ(alpha(creditsnames::FirstPage), 1.0f) << "neither the tap nor the drag skipped the page";
    EXPECT_FLOAT_EQ(alpha("PAGE2_Libraries"), 0.0f);

    d.tap(PlayDriver::screenOf(eng::Vec3{3, 1, 0})); // on the card
    d.seconds(0.9f);
    EXPECT_FLOAT_EQ(alpha(creditsnames::FirstPage), 0.0f);
    // Above zero is enough here, since the check does not depend on the second page having faded
    // in fully.
    EXPECT_GT(alpha("PAGE2_Libraries"), 0.0f);
}

TEST_F(CreditsParadeTest, AfterADragTheBackButtonStillLeadsToTheMenuOnce) {
    open(1600, 720);
    d.press(onStrip(0.2f));
    d.dragBy({500, 0}, 5);
    d.release(d.pointer());
    d.tap(creditsnames::BackButton);
    // The exit is already under way, so neither this tap nor the second one on the back button may
    // start another.
    d.tap(onStrip(0.5f));
    d.tap(creditsnames::BackButton);
    // Each exit started would leave its own input blocker, so their number tells how many there
    // were. They are counted before the wait, while the credits are still up.
    int blockers = 0;
    eng::World::current().forEachObject(
        [&](eng::Object& o) { blockers += o.name().starts_with(creditsnames::InputBlocker) ? 1 : 0; });
    EXPECT_EQ(blockers, 1);
    d.seconds(2.0f);
    EXPECT_EQ(world.activeScene().name(), "Menu");
}
