/*
 * Checks the small text language that plays back pointer, touch, key and wheel input at set times.
 * A script is parsed up front into timed commands, with bad lines logged and skipped, and is then
 * polled once per world step as a source of the input system. Its effects are read through the
 * ordinary Input queries, so the system's own rule of spreading a press and release over two
 * frames applies here too. A second fixture writes real files to test loading, including paths
 * that must be refused.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"

using namespace eng;

namespace {

constexpr float kScriptedInputDt = 0.1f;

// One frame as the pointer queries saw it.
struct PointerFrame {
    int frame;
    bool down, held, up;
    Vec3 position;
};

class ScriptedInputTest : public ::testing::Test {
  protected:
    // The screen size is shared between tests, so it is set here for the percent positions and put
    // back in TearDown.
    void SetUp() override { Screen::setSize(800, 600); }
    void TearDown() override { Screen::setSize(1280, 720); }

    World world;
    InputSystem& in = InputSystem::get();

    ScriptedInput& play(std::string_view script) { return in.addSource<ScriptedInput>(script, "test"); }

    // Runs frames and keeps those in which the mouse button was down or changed.
    std::vector<PointerFrame> run(int frames) {
        std::vector<PointerFrame> out;
        for (int i = 0; i < frames; ++i) {
            world.step(kScriptedInputDt);
            // The release frame counts as well, so a press that is held for n frames yields n + 1
            // entries.
            if (Input::getMouseButtonDown(0) || Input::getMouseButton(0) || Input::getMouseButtonUp(0))
                out.push_back({world.time().frameCount, Input::getMouseButtonDown(0), Input::getMouseButton(0),
                               Input::getMouseButtonUp(0), Input::mousePosition()});
        }
        return out;
    }
};

} // namespace

TEST_F(ScriptedInputTest, TimedPressAndReleaseHitTheirFrames) {
    // Frame n is polled at script time (n - 1) * 0.1.
    auto& s = play("at 0.5 press 50% 25%   # middle of the width\n"
                   "wait 0.25\n"
                   "release\n");
    EXPECT_EQ(s.errorCount(), 0);
    // The wait adds to the time set by the earlier line: 0.5 + 0.25.
    EXPECT_FLOAT_EQ(s.duration(), 0.75f);
    auto frames = run(12);
    // The press at 0.5 is sent in frame 6. The release at 0.75 is not yet due in frame 8, polled
    // at 0.7, so it goes out in frame 9. That makes frames 6 to 9, and 50% by 25% of 800x600 is
    // 400,150.
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames.front().frame, 6);
    EXPECT_TRUE(frames.front().down);
    EXPECT_EQ(frames.front().position, Vec3(400, 150, 0));
    EXPECT_EQ(frames.back().frame, 9);
    EXPECT_TRUE(frames.back().up);
    EXPECT_TRUE(s.finished());
}

// Both commands are due at time 0 and are sent together; the input system then holds the release
// back by one frame.
TEST_F(ScriptedInputTest, PressAndReleaseWithoutWaitSpanTwoFrames) {
    play("press 10 10\nrelease\n");
    auto frames = run(4);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_TRUE(frames[0].down && frames[0].held);
    EXPECT_TRUE(frames[1].up && !frames[1].held);
    EXPECT_EQ(frames[1].frame, frames[0].frame + 1);
}

// In 0.4 seconds at 0.1 per frame the pointer covers 200 pixels in four moves of 50. The press is
// in the first frame, and the last move shares its frame with the release.
TEST_F(ScriptedInputTest, SwipeExpandsToOneMovePerFrame) {
    play("swipe 100 100 to 300 100 in 0.4\n");
    auto frames = run(8);
    ASSERT_EQ(frames.size(), 5u);
    const float xs[] = {100, 150, 200, 250, 300};
    for (std::size_t i = 0; i < frames.size(); ++i)
        EXPECT_NEAR(frames[i].position.x, xs[i], 0.01f);
    EXPECT_TRUE(frames.front().down);
    EXPECT_TRUE(frames.back().up);
    for (std::size_t i = 1; i + 1 < frames.size(); ++i)
        EXPECT_FALSE(frames[i].down || frames[i].up);
}

TEST_F(ScriptedInputTest, DragMovesAHeldPointerWithoutPressingIt) {
    play("press 10 10\n"
         "drag 10 10 to 50 10 in 0.2\n"
         "release\n");
    auto frames = run(6);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_TRUE(frames[0].down);
    EXPECT_EQ(frames[0].position.x, 10);
    EXPECT_TRUE(frames[1].held && !frames[1].down);
    // Half of the 0.2 seconds has passed, so x is halfway from 10 to 50.
    EXPECT_NEAR(frames[1].position.x, 30, 0.01f);
    EXPECT_TRUE(frames[2].up); // the release is due with the drag's last move
    EXPECT_EQ(frames[2].position.x, 50);
}

TEST_F(ScriptedInputTest, PercentPositionsFollowTheScreenAtSendTime) {
    play("wait 0.1\npress 25% 75%\n");
    // The script is already parsed when the size changes. Resolving percentages at parse time
    // would give 200,450 from the old 800x600 instead of 250,300.
    Screen::setSize(1000, 400);
    auto frames = run(3);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.front().position, Vec3(250, 300, 0));
}

TEST_F(ScriptedInputTest, TouchCommandsDriveFingersAndPinch) {
    play("touch 1 down 100 100\n"
         "touch 2 down 200 100\n"
         "wait 0.1\n"
         "touch 2 move 230 100\n"
         "wait 0.1\n"
         "touch 1 up\n"
         "touch 2 cancel\n");
    world.step(kScriptedInputDt);
    EXPECT_EQ(Input::touchCount(), 2);
    world.step(kScriptedInputDt);
    // The fingers were 100 apart and are now 230 - 100 = 130 apart.
    EXPECT_FLOAT_EQ(Input::pinchDistanceDelta(), 30.0f);
    world.step(kScriptedInputDt);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::getTouch(0).position, Vec2(100, 100)); // lifted where it last was
    EXPECT_EQ(Input::getTouch(1).phase, TouchPhase::Canceled);
    world.step(kScriptedInputDt);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(ScriptedInputTest, BackAndKeyCommandsPressKeys) {
    play("back\nwait 0.2\nkey space\n");
    world.step(kScriptedInputDt);
    EXPECT_TRUE(Input::getBackKeyDown());
    world.step(kScriptedInputDt);
    // The wait of 0.2 makes the key due in the third frame; the second is stepped through
    // unchecked.
    world.step(kScriptedInputDt);
    EXPECT_TRUE(Input::getKeyDown(KeyCode::Space));
    world.step(kScriptedInputDt);
    // The script never releases the key, yet it goes up one frame after the press.
    EXPECT_TRUE(Input::getKeyUp(KeyCode::Space));
}

TEST_F(ScriptedInputTest, WheelTurnsAddUpWithinTheirFrame) {
    play("wheel 2\nwheel -0.5\nwait 0.2\nwheel -3\n");
    struct Frame {
        float notches;
    };
    // Turns sent in one frame are summed, 2 - 0.5 = 1.5. The zeros show that the sum starts again
    // in the next frame instead of carrying over.
    const Frame frames[] = {{1.5f}, {0.0f}, {-3.0f}, {0.0f}};
    for (const Frame& f : frames) {
        world.step(kScriptedInputDt);
        EXPECT_FLOAT_EQ(Input::mouseScrollDelta(), f.notches);
    }
}

TEST_F(ScriptedInputTest, BadLinesAreLoggedWithTheirNumberAndSkipped) {
    const std::vector<std::string> bad = {
        "jump 1 2",
        "press 1",
        "press x 2",
        "move",
        "release 1 2 3",
        "at",
        "at -1 press 1 1",
        "wait",
        "wait -0.5",
        "drag 1 2 to 3 4",
        "swipe 1 2 3 4 in 0.5",
        "touch down 1 1",
        "touch 1 hover 1 1",
        "touch 1 down",
        "back now",
        "key",
        "key nosuchkey",
        "key space sideways",
        "key f99999999999999999999", // past an int: once an uncaught exception
        "key f1x",
        "key f13",
        "key f0",
        "wheel",
        "wheel up",
        "wheel 1 2",
    };
    for (const std::string& line : bad) {
        SCOPED_TRACE(line);
        // A fresh capture per line keeps the count at exactly one error for each.
        LogCapture log;
        ScriptedInput s("# first line is a comment\n\n" + line + "\n", "bad");
        EXPECT_EQ(s.errorCount(), 1);
        EXPECT_EQ(s.commandCount(), 0u);
        EXPECT_EQ(log.count(LogLevel::Error), 1);
        EXPECT_TRUE(log.contains("bad line 3"));
    }
}

TEST_F(ScriptedInputTest, GoodLinesAroundABadOnePlayOn) {
    LogCapture log;
    auto& s = play("wait 0.3\n"
                   "at 0.1 press 5 5   # goes back in time\n"
                   "press 5 5\n"
                   "release\n");
    EXPECT_EQ(s.errorCount(), 1);
    EXPECT_TRUE(log.contains("line 2: time goes back"));
    auto frames = run(6);
    ASSERT_EQ(frames.size(), 2u);
    // The rejected line must not move the script's time, so the press stays at 0.3, which is
    // polled in frame 4.
    EXPECT_EQ(frames[0].frame, 4);
}

namespace {

// A fresh folder per test for script files.
class ScriptedInputFile : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::path(MS_BINARY_DIR) / "test-output" / "scripted-input" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Clears what an interrupted earlier run may have left behind.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path write(const std::string& name, const std::string& text) {
        std::filesystem::path p = dir_ / name;
        // Binary mode keeps the byte count exact for the size limit, and the temporary stream
        // closes at the end of the statement, so the text is written out before anyone reads the
        // file.
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }

    std::filesystem::path dir_;
};

} // namespace

TEST_F(ScriptedInputFile, BadLinesNameTheFileAndTheirLine) {
    const std::filesystem::path file = write("input.txt", "press 1 1\nkey f99999999999999999999\nrelease\n");
    LogCapture log;
    auto s = ScriptedInput::fromFile(file);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->errorCount(), 1);
    // The lines before and after the bad one still count as commands.
    EXPECT_EQ(s->commandCount(), 2u);
    ASSERT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_TRUE(log.contains(file.string() + " line 2"));
}

TEST_F(ScriptedInputFile, OnlyRegularFilesOfScriptSizeAreRead) {
    const std::filesystem::path fifo = dir_ / "fifo.txt";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::filesystem::path path;
        const char* reason;
    };
    // Each path must be turned down before its content is read, with one error that names the path
    // and the reason. The last one is a single byte over the limit.
    const Case cases[] = {
        {dir_ / "missing.txt", "No such file"},
        {"/dev/zero", "not a regular file"}, // would fill memory
        {fifo, "not a regular file"},        // would wait for a writer forever
        {dir_, "not a regular file"},
        {write("huge.txt", std::string(ScriptedInput::kMaxFileBytes + 1, '\n')), "larger than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        LogCapture log;
        EXPECT_EQ(ScriptedInput::fromFile(c.path), nullptr);
        ASSERT_EQ(log.entries().size(), 1u);
        EXPECT_TRUE(log.contains(LogLevel::Error, c.path.string()));
        EXPECT_TRUE(log.contains(c.reason)) << log.entries()[0].text;
    }
    // A script just within the limit is read.
    std::string big(ScriptedInput::kMaxFileBytes, '\n');
    // Overwrites the four bytes before the final newline. The rest is blank lines, so the one
    // command is found only if the file is read to its end.
    big.replace(big.size() - 5, 4, "back");
    LogCapture log;
    auto s = ScriptedInput::fromFile(write("big.txt", big));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->commandCount(), 1u);
    EXPECT_TRUE(log.entries().empty());
}
