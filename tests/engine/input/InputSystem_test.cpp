/*
 * Feeds raw events to the input system, steps a world and checks what the static Input queries
 * report for that frame. Events wait in a queue until the next step, so a test pushes first, then
 * calls frame, then reads. A press and a release of the same button or finger that arrive together
 * are spread over two frames, so that polling code sees both edges. The same states are checked
 * through mouse, touch, key and combined pointer queries, which overlap because the first finger
 * can act as the mouse.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

using namespace eng;

namespace {

constexpr float kInputSystemDt = 0.1f;

class InputTest : public ::testing::Test {
  protected:
    World world;
    // Declared after world, so that get() runs when this test's world already exists.
    InputSystem& in = InputSystem::get();

    void frame() { world.step(kInputSystemDt); }
    void push(const InputEvent& e) { in.push(e); }
};

// What the pointer queries said in one frame.
struct MouseFrame {
    bool down, held, up;
    bool operator==(const MouseFrame&) const = default;
};

MouseFrame mouseNow() { return {Input::getMouseButtonDown(0), Input::getMouseButton(0), Input::getMouseButtonUp(0)}; }

// Notes the frames in which its hooks saw the pointer go down.
class Recorder : public Component {
    ENG_COMPONENT(Recorder)
  public:
    std::vector<int> downInUpdate, downInFixed;
    void update() override {
        if (Input::pointerDown())
            downInUpdate.push_back(World::current().time().frameCount);
    }
    void fixedUpdate() override {
        if (Input::pointerDown())
            downInFixed.push_back(World::current().time().frameCount);
    }
};

} // namespace

// The press takes effect in frame 1 and holds the release back until frame 2. Applied together,
// they would cancel out and a quick click would be lost.
TEST_F(InputTest, PressAndReleaseInOneFrameShowOverTwoFrames) {
    push(InputEvent::pointerDown({10, 20}));
    push(InputEvent::pointerUp({10, 20}));
    frame();
    EXPECT_EQ(mouseNow(), (MouseFrame{true, true, false}));
    frame();
    EXPECT_EQ(mouseNow(), (MouseFrame{false, false, true}));
    frame();
    EXPECT_EQ(mouseNow(), (MouseFrame{false, false, false}));
    EXPECT_EQ(in.pendingEvents(), 0u);
}

// Down and up are edges that last one frame, while held stays true in between and is already true
// in the frame of the press.
TEST_F(InputTest, HeldButtonReportsDownOnlyInItsFirstFrame) {
    push(InputEvent::pointerDown({1, 1}));
    frame();
    EXPECT_EQ(mouseNow(), (MouseFrame{true, true, false}));
    frame();
    frame();
    EXPECT_EQ(mouseNow(), (MouseFrame{false, true, false}));
    push(InputEvent::pointerUp({1, 1}));
    frame();
    EXPECT_EQ(mouseNow(), (MouseFrame{false, false, true}));
}

// Here the release wins the first frame and the press is deferred. Events behind a deferred one
// must wait with it, or the pointer would jump to 60,60 while the button still reports the release
// at 5,5.
TEST_F(InputTest, ReleaseAndNewPressInOneFrameKeepTheirOrder) {
    push(InputEvent::pointerDown({0, 0}));
    frame();
    push(InputEvent::pointerUp({5, 5}));
    push(InputEvent::pointerDown({50, 50}));
    push(InputEvent::pointerMove({60, 60}));
    frame();
    EXPECT_EQ(mouseNow(), (MouseFrame{false, false, true}));
    // The move came after the deferred press, so it waits too.
    EXPECT_EQ(Input::mousePosition(), Vec3(5, 5, 0));
    frame();
    EXPECT_EQ(mouseNow(), (MouseFrame{true, true, false}));
    EXPECT_EQ(Input::mousePosition(), Vec3(60, 60, 0));
}

TEST_F(InputTest, ComponentsSeeTheSameStateInUpdateAndFixedSteps) {
    auto& rec = Object::create("rec").addComponent<Recorder>();
    frame();
    push(InputEvent::pointerDown({3, 4}));
    world.step(0.05f); // two fixed steps of 0.02
    world.step(0.05f);
    // The press lands in frame 2, the first of the two short steps. Its two fixed steps both see
    // the edge, which gives {2, 2}, and frame 3 adds nothing because the button is merely held by
    // then.
    EXPECT_EQ(rec.downInUpdate, (std::vector<int>{2}));
    EXPECT_EQ(rec.downInFixed, (std::vector<int>{2, 2}));
}

TEST_F(InputTest, TouchGoesThroughItsPhases) {
    // One frame of the touch's life: the events pushed before it and the touch state expected
    // after it.
    struct Step {
        std::vector<InputEvent> events;
        int count;
        TouchPhase phase;
        Vec2 position, delta;
    };
    // The delta is measured from the position at the end of the previous frame, so several moves
    // in one frame merge. In the third step 100,100 goes through 110,100 to 130,90 and gives
    // 30,-10, not the 20,-10 of the last move. The lift also counts as movement: 135 - 130 = 5.
    const std::vector<Step> steps = {
        {{InputEvent::touchDown(7, {100, 100})}, 1, TouchPhase::Began, {100, 100}, {0, 0}},
        {{}, 1, TouchPhase::Stationary, {100, 100}, {0, 0}},
        {{InputEvent::touchMove(7, {110, 100}), InputEvent::touchMove(7, {130, 90})},
         1,
         TouchPhase::Moved,
         {130, 90},
         {30, -10}},
        {{}, 1, TouchPhase::Stationary, {130, 90}, {0, 0}},
        {{InputEvent::touchUp(7, {135, 90})}, 1, TouchPhase::Ended, {135, 90}, {5, 0}},
        {{}, 0, TouchPhase::Began, {}, {}},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        for (auto& e : steps[i].events)
            push(e);
        frame();
        ASSERT_EQ(Input::touchCount(), steps[i].count);
        // With no touch left there is nothing to compare, so the phase and positions in that last
        // row are placeholders.
        if (steps[i].count == 0)
            continue;
        Touch t = Input::getTouch(0);
        EXPECT_EQ(t.fingerId, 7);
        EXPECT_EQ(t.phase, steps[i].phase);
        EXPECT_EQ(t.position, steps[i].position);
        EXPECT_EQ(t.deltaPosition, steps[i].delta);
    }
}

TEST_F(InputTest, QuickTapAndCancelledTouchEndTheirFrame) {
    push(InputEvent::touchDown(1, {10, 10}));
    push(InputEvent::touchUp(1, {10, 10}));
    frame();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    frame();
    // An ended touch is still listed for the frame that reports its end, and is dropped in the
    // next one.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::pointerUp());

    push(InputEvent::touchDown(2, {20, 20}));
    frame();
    push(InputEvent::touchCancel(2));
    frame();
    // A cancelled touch has a phase of its own, but for the pointer and the simulated mouse it is
    // a release. Otherwise a drag would stay held after the system took the touch away.
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::pointerUp());
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::pointerHeld());
}

TEST_F(InputTest, MultiTouchOffReportsOnlyTheFirstFinger) {
    push(InputEvent::touchDown(1, {10, 10}));
    push(InputEvent::touchDown(2, {50, 10}));
    frame();
    EXPECT_EQ(Input::touchCount(), 2);

    // Switching off keeps the first finger; the other is ignored until it lifts.
    Input::setMultiTouchEnabled(false);
    // The count drops at once, without a frame in between.
    EXPECT_EQ(Input::touchCount(), 1);
    push(InputEvent::touchMove(2, {60, 10}));
    frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).fingerId, 1);

    // A new finger while one is down is ignored, also after the first one lifts.
    push(InputEvent::touchDown(3, {90, 10}));
    push(InputEvent::touchUp(1, {10, 10}));
    frame();
    push(InputEvent::touchMove(3, {95, 10}));
    frame();
    EXPECT_EQ(Input::touchCount(), 0);
    // Fingers 2 and 3 are both still on the screen although neither is reported, so both have to
    // lift before tracking starts afresh.
    push(InputEvent::touchUp(3, {95, 10}));
    push(InputEvent::touchUp(2, {60, 10}));
    frame();
    EXPECT_EQ(Input::touchCount(), 0);

    // Once every finger is up, the next one is tracked again.
    push(InputEvent::touchDown(4, {5, 5}));
    frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).fingerId, 4);

    // Finger 4 is still down, so finger 5 joins it and the count becomes 2.
    Input::setMultiTouchEnabled(true);
    push(InputEvent::touchDown(5, {6, 6}));
    frame();
    EXPECT_EQ(Input::touchCount(), 2);
}

TEST_F(InputTest, FirstFingerDrivesTheMouseWhenSimulated) {
    EXPECT_TRUE(Input::simulateMouseWithTouches());
    push(InputEvent::touchDown(1, {100, 200}));
    frame();
    EXPECT_EQ(mouseNow(), (MouseFrame{true, true, false}));
    EXPECT_EQ(Input::mousePosition(), Vec3(100, 200, 0));

    // A second finger does not move the mouse; the first one does.
    push(InputEvent::touchDown(2, {400, 400}));
    push(InputEvent::touchMove(2, {410, 400}));
    push(InputEvent::touchMove(1, {120, 200}));
    frame();
    EXPECT_EQ(Input::mousePosition(), Vec3(120, 200, 0));

    // Lifting the first finger releases the button even though another finger stays down.
    push(InputEvent::touchUp(1, {125, 200}));
    frame();
    EXPECT_EQ(mouseNow(), (MouseFrame{false, false, true}));
    frame();
    // The mouse is not handed over to the finger that remains: the button stays up while the touch
    // count is still 1.
    EXPECT_FALSE(Input::getMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, WithoutSimulationPointerHelpersStillFollowTheFirstTouch) {
    Input::setSimulateMouseWithTouches(false);
    push(InputEvent::touchDown(1, {30, 40}));
    frame();
    // With simulation off, the touch reaches the pointer queries but leaves the mouse button and
    // mouse position untouched.
    EXPECT_FALSE(Input::getMouseButtonDown(0));
    EXPECT_TRUE(Input::pointerDown());
    EXPECT_TRUE(Input::pointerHeld());
    EXPECT_EQ(Input::pointerPosition(), Vec3(30, 40, 0));
    EXPECT_EQ(Input::mousePosition(), Vec3(0, 0, 0));
    push(InputEvent::touchUp(1, {30, 40}));
    frame();
    EXPECT_TRUE(Input::pointerUp());
    EXPECT_FALSE(Input::getMouseButtonUp(0));

    // The mouse is the pointer when there is no touch.
    push(InputEvent::pointerDown({7, 8}));
    frame();
    // The second frame moves past the down edge, so the check rests on the held state alone.
    frame();
    EXPECT_TRUE(Input::pointerHeld());
    EXPECT_EQ(Input::pointerPosition(), Vec3(7, 8, 0));
}

TEST_F(InputTest, BackKeyIsOneFrameOfEscape) {
    push(InputEvent::backKey());
    frame();
    EXPECT_TRUE(Input::getBackKeyDown());
    EXPECT_TRUE(Input::getKeyDown(KeyCode::Escape));
    // No release event was pushed: the key goes up by itself one frame after a back event, unlike
    // the keyboard press further down, which stays held.
    frame();
    EXPECT_FALSE(Input::getBackKeyDown());
    EXPECT_TRUE(Input::getKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::getKey(KeyCode::Escape));

    // Escape from a keyboard is the back key too; repeats while held do not press it again.
    push(InputEvent::keyDown(KeyCode::Escape));
    frame();
    EXPECT_TRUE(Input::getBackKeyDown());
    push(InputEvent::keyDown(KeyCode::Escape));
    frame();
    EXPECT_FALSE(Input::getBackKeyDown());
    EXPECT_TRUE(Input::getKey(KeyCode::Escape));
    EXPECT_FALSE(Input::getKey(KeyCode::Space));
}

TEST_F(InputTest, PinchDeltaIsTheChangeOfDistanceBetweenTheFirstTwoTouches) {
    push(InputEvent::touchDown(1, {100, 100}));
    push(InputEvent::touchDown(2, {200, 100}));
    frame();
    EXPECT_FLOAT_EQ(Input::pinchDistanceDelta(), 0.0f); // both just began

    push(InputEvent::touchMove(1, {90, 100}));
    push(InputEvent::touchMove(2, {220, 100}));
    frame();
    // The distance grew from 200 - 100 = 100 to 220 - 90 = 130. Both fingers moved in this frame,
    // and their changes add up to 30.
    EXPECT_FLOAT_EQ(Input::pinchDistanceDelta(), 30.0f);

    frame();
    EXPECT_FLOAT_EQ(Input::pinchDistanceDelta(), 0.0f); // nobody moved

    push(InputEvent::touchMove(2, {170, 100}));
    frame();
    // Finger 1 still stands at 90, so the distance fell from 130 to 170 - 90 = 80.
    EXPECT_FLOAT_EQ(Input::pinchDistanceDelta(), -50.0f);

    // One finger alone never pinches.
    push(InputEvent::touchUp(2, {170, 100}));
    frame();
    // The first frame still lists finger 2 as ended; after this second one finger 1 is alone.
    frame();
    push(InputEvent::touchMove(1, {0, 100}));
    frame();
    EXPECT_FLOAT_EQ(Input::pinchDistanceDelta(), 0.0f);
}

// Uses no fixture and so creates no world. The queries must then answer with neutral values, and
// asking for touch 0 gives a default touch even though the count is 0.
TEST(InputWithoutWorld, ReportsNothing) {
    EXPECT_FALSE(Input::getMouseButton(0));
    EXPECT_FALSE(Input::pointerDown());
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::getTouch(0).fingerId, 0);
}
