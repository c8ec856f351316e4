/*
 * Checks film playback against made-up films, with no real files and no real renderer. A factory
 * hands the player decoders that produce recognisable pictures at known times, and a recording
 * render backend copies what each frame draws over the scene. The tests start a film, step the
 * world with chosen frame times and compare the picture index, the texture bytes, the drawn
 * rectangles, the outcome and the number of callback runs. Input events are pushed before a step,
 * so that the frame that follows sees them.
 */
#include "engine/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

using namespace eng;

namespace {

// What a fake film holds.
struct FakeFilm {
    // The films in this file are written as positional lists such as {8, 4, 10, 10.0, 4}, so the
    // order of these fields must not change.
    int width = 8;
    int height = 4;
    int pictures = 10;
    double rate = 10.0; // 0: the file states none
    int failAfter = -1; // >= 0: a read error after that many pictures
};

// Picture i of a fake film: every byte says which picture it is, the first one says it twice as loud.
Image fakePicture(const FakeFilm& film, int i) {
    // Picture 3 is filled with 80 and picture 9 with 200. From i = 12 on the value no longer fits
    // a byte and wraps round.
    Image image = Image::filled(film.width, film.height, 3, static_cast<uint8_t>(20 + 20 * i));
    // One odd byte breaks the even fill, so a copy that was flipped or shifted does not compare
    // equal. Picture 3 starts with 197.
    image.pixels[0] = static_cast<uint8_t>(200 - i);
    return image;
}

// Picture indices when every one of `pictures` stays up for `frames` frames.
std::vector<int> eachPictureFor(int frames, int pictures) {
    // eachPictureFor(5, 10) gives five 0s, then five 1s and so on up to five 9s, 50 entries in
    // all.
    std::vector<int> shown;
    for (int i = 0; i < pictures; ++i)
        shown.insert(shown.end(), static_cast<std::size_t>(frames), i);
    return shown;
}

class FakeDecoder : public VideoDecoder {
  public:
    FakeDecoder(FakeFilm film, std::string path) : film_(film), path_(std::move(path)) {}
    int width() const override { return film_.width; }
    int height() const override { return film_.height; }
    double frameRate() const override { return film_.rate; }
    double duration() const override { return film_.pictures * 0.1; }
    // The end of the film and a read error both give nullopt, and failed() tells them apart. The
    // error flag stays set, so further calls return at the first check and the warning is logged
    // once. The end is tested first, so a failAfter at or beyond the number of pictures has no
    // effect.
    std::optional<VideoFrame> nextFrame() override {
        if (failed_ || next_ >= film_.pictures)
            return std::nullopt;
        // With failAfter 4 the pictures 0 to 3 come out and the fifth call fails. The default of
        // -1 does not match, as next_ starts at 0 and grows.
        if (next_ == film_.failAfter) {
            failed_ = true;
            logWarning("VideoDecoder: " + path_ + ": read error");
            return std::nullopt;
        }
        // Picture i is due at i * 0.1 s whatever rate the film states, so a film with rate 0 still
        // has usable times.
        VideoFrame f{fakePicture(film_, next_), next_ * 0.1};
        ++next_;
        return f;
    }
    bool failed() const override { return failed_; }

  private:
    FakeFilm film_;
    std::string path_;
    int next_ = 0;
    bool failed_ = false;
};

// Films by path; any other path is missing, logged the way a real decoder logs it.
VideoPlayer::DecoderFactory factoryFor(std::map<std::string, FakeFilm> films) {
    // The table moves into the returned function, which therefore does not depend on the caller's
    // map. Each call builds a new decoder with its own copy of the film, so playing a path again
    // starts at picture 0.
    return [films = std::move(films)](const std::string& path) -> std::unique_ptr<VideoDecoder> {
        auto it = films.find(path);
        if (it == films.end()) {
            logWarning("VideoDecoder: cannot open " + path + ": No such file or directory");
            // A null decoder tells the player that the film could not be opened.
            return nullptr;
        }
        return std::make_unique<FakeDecoder>(it->second, path);
    };
}

// One drawn overlay item, copied out of the frame.
struct DrawnItem {
    std::vector<Vec3> vertices;
    Color color;
    // Kept for comparing addresses; the recorder does not own the texture.
    const Texture* texture = nullptr;
};

// Keeps the items of the last frame's screen overlay (the pass without depth test).
class OverlayRecorder : public RenderBackend {
  public:
    explicit OverlayRecorder(std::vector<DrawnItem>& out) : out_(out) {}
    // Emptied at the start of each frame, so an empty list after a step means that this frame drew
    // no overlay.
    void beginFrame(int, int) override { out_.clear(); }
    void drawPass(const CameraPass& pass) override {
        if (pass.depthTest)
            return;
        // The vertices are copied, so the tests can read them once the frame is over. An item
        // without a material is recorded as white with no texture.
        for (const DrawItem& d : pass.items)
            out_.push_back({d.mesh->vertices, d.material ? d.material->color() : Color::white(),
                            d.material ? d.material->mainTexture().get() : nullptr});
    }
    void endFrame() override {}
    bool readPixels(const RenderTexture*, PixelRect, Texture&, int, int) override { return false; }

  private:
    std::vector<DrawnItem>& out_;
};

// Starts a film from its update when the pointer goes down, as a "play intro" button would.
class PlayOnTap : public Component {
    ENG_COMPONENT(PlayOnTap)
  public:
    int* finished = nullptr;
    void update() override {
        // Runs in the middle of a frame in which the pointer is already down, which is the
        // situation where a film could be cancelled by the press that started it.
        if (Input::pointerDown())
            VideoPlayer::current()->play("tap.mp4", [this] { ++*finished; });
    }
};

class VideoPlayerTest : public ::testing::Test {
  protected:
    // The default film is 8 by 4 and the screen 200 by 100, so it fills the screen without bars
    // unless a test changes the size.
    void SetUp() override {
        Screen::setSize(200, 100);
        world.addSystem<RenderSystem>(std::make_unique<OverlayRecorder>(drawn));
        // The world owns the player and the fixture keeps a pointer to it. Among the films,
        // "empty.mp4" has no pictures, "unreadable.mp4" fails before its first one and "cut.mp4"
        // after four.
        player = &world.addSystem<VideoPlayer>(factoryFor({
            {"film.mp4", FakeFilm{}},
            {"tap.mp4", FakeFilm{}},
            {"square.mp4", FakeFilm{4, 4, 3}},
            {"wide.mp4", FakeFilm{16, 9, 3}},
            {"empty.mp4", FakeFilm{8, 4, 0}},
            {"unreadable.mp4", FakeFilm{8, 4, 10, 10.0, 0}},
            {"cut.mp4", FakeFilm{8, 4, 10, 10.0, 4}},
            {"norate.mp4", FakeFilm{8, 4, 3, 0.0}},
        }));
    }

    void play(const std::string& path) {
        player->play(path, [this] { ++finished; });
    }

    // The picture the player shows now equals picture i of the fake film.
    ::testing::AssertionResult showing(int i, const FakeFilm& film = {}) const {
        // The player has no texture while nothing plays, which counts as a failure here.
        const Texture* t = player->frameTexture();
        if (!t)
            return ::testing::AssertionFailure() << "no picture";
        const Image want = fakePicture(film, i);
        // The sizes are compared first, so that the byte comparison does not read past the end of
        // the texture.
        if (t->width() != want.width || t->height() != want.height || t->dataSize() != want.pixels.size() ||
            !std::equal(want.pixels.begin(), want.pixels.end(), t->data()))
            return ::testing::AssertionFailure() << "texture does not hold picture " << i << " (first byte "
                                                 << int(t->dataSize() ? t->data()[0] : 0) << ")";
        return ::testing::AssertionSuccess();
    }

    World world;
    VideoPlayer* player = nullptr;
    std::vector<DrawnItem> drawn;
    int finished = 0;
};

// The first frame shows the film at time 0 and later ones add dt, so frame f shows the picture due
// at f * dt. With dt 0.25 the times 0, 0.25, 0.5 and 0.75 give pictures 0, 2, 5 and 7, and the
// next frame, at 1 s, is the end. The time scale does not enter into it.
TEST_F(VideoPlayerTest, PicturesFollowTheSteppedClockAndTheEndRunsTheCallbackOnce) {
    struct Case {
        const char* what;
        const char* path;
        float dt;
        float timeScale;
        std::vector<int> shown; // picture index on screen in each frame until the film is over
        VideoOutcome outcome;
    };
    const Case cases[] = {
        {"one picture per frame", "film.mp4", 0.1f, 1.0f, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, VideoOutcome::Ended},
        {"frames twice as fast hold each picture for two",
         "film.mp4",
         0.05f,
         1.0f,
         {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9},
         VideoOutcome::Ended},
        {"50 fps frames: five per picture, though 0.02f is a little under 0.02", "film.mp4", 0.02f, 1.0f,
         eachPictureFor(5, 10), VideoOutcome::Ended},
        {"slow frames skip pictures", "film.mp4", 0.25f, 1.0f, {0, 2, 5, 7}, VideoOutcome::Ended},
        {"slowed game time does not slow the film",
         "film.mp4",
         0.1f,
         0.25f,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         VideoOutcome::Ended},
        {"a paused game does not stop the film",
         "film.mp4",
         0.1f,
         0.0f,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         VideoOutcome::Ended},
        {"no stated rate: the last gap times the last picture",
         "norate.mp4",
         0.1f,
         1.0f,
         {0, 1, 2},
         VideoOutcome::Ended},
        {"a read error ends the film after what it had", "cut.mp4", 0.1f, 1.0f, {0, 1, 2, 3}, VideoOutcome::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The world is shared by the cases, so each one sets its own scale and leaves nothing of
        // the last behind.
        world.timeMutable().timeScale = c.timeScale;
        finished = 0;
        LogCapture log;
        play(c.path);
        ASSERT_TRUE(player->isPlaying());
        for (std::size_t f = 0; f < c.shown.size(); ++f) {
            world.step(c.dt);
            ASSERT_TRUE(player->isPlaying()) << "frame " << f;
            EXPECT_EQ(player->frameIndex(), c.shown[f]) << "frame " << f;
            EXPECT_TRUE(showing(c.shown[f])) << "frame " << f;
            // Two items make up the overlay: the black background and the picture.
            EXPECT_EQ(drawn.size(), 2u) << "frame " << f;
        }
        EXPECT_EQ(finished, 0);
        // One frame beyond the listed ones is where the film ends and the callback runs.
        world.step(c.dt);
        EXPECT_FALSE(player->isPlaying());
        EXPECT_EQ(player->frameTexture(), nullptr);
        // Counts different pictures and not frames: the set turns the 50 entries of the 0.02 s
        // case into 10.
        EXPECT_EQ(player->framesShown(), static_cast<int>(std::set<int>(c.shown.begin(), c.shown.end()).size()));
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(player->lastOutcome(), c.outcome);
        EXPECT_TRUE(drawn.empty()) << "the film is still drawn in the frame it ended";
        world.runFrames(3, c.dt);
        EXPECT_EQ(finished, 1);
        // Only the decoder's own line for the broken film.
        EXPECT_EQ(log.count(LogLevel::Warning), c.outcome == VideoOutcome::Failed ? 1 : 0);
    }
}

// The picture is scaled to the largest size that fits and then centred. A 16 by 9 picture on 100
// by 201 is 56.25 pixels high, rounded to 56, which leaves 145: 73 go below it and 72 above, so it
// spans 73 to 129.
TEST_F(VideoPlayerTest, BlackScreenThenThePictureFittedInsideItOnTop) {
    struct Case {
        const char* what;
        const char* path;
        int screenW, screenH;
        float x0, y0, x1, y1; // where the picture lands, pixels from the bottom-left
    };
    const Case cases[] = {
        {"square picture on a wide screen: bars left and right", "square.mp4", 200, 100, 50, 0, 150, 100},
        {"wide picture on a tall screen: bars above and below, the odd row below", "wide.mp4", 100, 201, 0, 73, 100,
         129},
        {"same shape: no bars", "wide.mp4", 320, 180, 0, 0, 320, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen::setSize(c.screenW, c.screenH);
        play(c.path);
        world.step(0.02f);
        ASSERT_EQ(drawn.size(), 2u);
        const DrawnItem& background = drawn[0];
        // The items are recorded in drawing order, so the picture lies over the background.
        const DrawnItem& picture = drawn[1];
        EXPECT_EQ(background.color, Color::black());
        EXPECT_EQ(background.texture, nullptr);
        ASSERT_EQ(background.vertices.size(), 4u);
        // Vertices 0 and 2 are opposite corners, bottom-left and top-right, and together they fix
        // the rectangle.
        EXPECT_EQ(background.vertices[0], Vec3(0, 0, 0));
        EXPECT_EQ(background.vertices[2], Vec3(static_cast<float>(c.screenW), static_cast<float>(c.screenH), 0));
        EXPECT_EQ(picture.texture, player->frameTexture());
        EXPECT_EQ(picture.color, Color::white());
        ASSERT_EQ(picture.vertices.size(), 4u);
        EXPECT_EQ(picture.vertices[0], Vec3(c.x0, c.y0, 0));
        EXPECT_EQ(picture.vertices[2], Vec3(c.x1, c.y1, 0));
        player->cancel();
    }
}

TEST_F(VideoPlayerTest, FollowsTheScreenWhenTheWindowIsResized) {
    play("square.mp4");
    world.step(0.02f);
    // The film is not started again, so the layout has to be worked out afresh in the next frame.
    // The square is now 100 wide, with (300 - 100) / 2 = 100 pixels below it.
    Screen::setSize(100, 300);
    world.step(0.02f);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].vertices[2], Vec3(100, 300, 0));
    EXPECT_EQ(drawn[1].vertices[0], Vec3(0, 100, 0));
    EXPECT_EQ(drawn[1].vertices[2], Vec3(100, 200, 0));
}

TEST_F(VideoPlayerTest, APressEndsTheFilmEarlyAndTheCallbackRunsOnce) {
    const InputEvent presses[] = {
        InputEvent::pointerDown({10, 10}), InputEvent::touchDown(0, {10, 10}),
        InputEvent::pointerDown({10, 10}, 1), // the secondary button is not the pointer
    };
    for (const InputEvent& press : presses) {
        // The expectation comes from the event itself: the third one carries button 1 and must
        // leave the film running.
        const bool cancels = press.button == 0;
        SCOPED_TRACE(cancels ? "cancelling press" : "secondary button");
        // Clears the press left over from the previous case.
        InputSystem::get().reset();
        finished = 0;
        play("film.mp4");
        world.runFrames(3, 0.1f);
        InputSystem::get().push(press);
        world.step(0.1f);
        EXPECT_EQ(player->isPlaying(), !cancels);
        EXPECT_EQ(finished, cancels ? 1 : 0);
        if (cancels) {
            EXPECT_EQ(player->lastOutcome(), VideoOutcome::Cancelled);
            EXPECT_TRUE(drawn.empty());
        }
        // Longer than the rest of the ten-picture film. A cancelled film must not call back a
        // second time, while the one that ignored the press reaches its normal end.
        world.runFrames(20, 0.1f);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(player->lastOutcome(), cancels ? VideoOutcome::Cancelled : VideoOutcome::Ended);
    }
}

TEST_F(VideoPlayerTest, ASecondFingerAlsoCancels) {
    InputSystem::get().push(InputEvent::touchDown(0, {10, 10}));
    // This frame takes in the first finger before the film starts. It stays down, so the cancel
    // later on has to come from the second finger's own press and not from a change between no
    // touch and some touch.
    world.step(0.1f);
    play("film.mp4");
    world.step(0.1f);
    InputSystem::get().push(InputEvent::touchDown(1, {50, 50}));
    world.step(0.1f);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(finished, 1);
}

TEST_F(VideoPlayerTest, TheTapThatStartsAFilmDoesNotCancelIt) {
    Object& button = world.createObject("Intro button");
    // The component counts into the fixture's counter and needs the pointer before its film can
    // finish.
    button.addComponent<PlayOnTap>().finished = &finished;
    InputSystem::get().push(InputEvent::pointerDown({10, 10}));
    world.step(0.1f);
    ASSERT_TRUE(player->isPlaying());
    EXPECT_EQ(player->frameIndex(), 0);
    EXPECT_EQ(drawn.size(), 2u) << "the first picture is drawn in the frame the film started";
    InputSystem::get().push(InputEvent::pointerUp({10, 10}));
    // Neither the release nor the frames after it may count as a new press.
    world.runFrames(3, 0.1f);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(finished, 0);
}

// The three paths fail at different points: no decoder at all, a decoder without pictures, and a
// read error on the first picture. The factory and the fake decoder log the first and third
// themselves; for the empty film neither of them logs, so the one line has to come from the
// playing side.
TEST_F(VideoPlayerTest, AFilmThatCannotPlayFinishesInsidePlayWithOneLogLine) {
    const char* paths[] = {"missing.mp4", "empty.mp4", "unreadable.mp4"};
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        finished = 0;
        LogCapture log;
        play(path);
        EXPECT_EQ(finished, 1) << "the callback runs before play() returns";
        EXPECT_FALSE(player->isPlaying());
        EXPECT_EQ(player->lastOutcome(), VideoOutcome::Failed);
        // ASSERT guards the indexing of entries below.
        ASSERT_EQ(log.entries().size(), 1u);
        EXPECT_EQ(log.entries()[0].level, LogLevel::Warning);
        EXPECT_NE(log.entries()[0].text.find(path), std::string::npos) << log.entries()[0].text;
        world.runFrames(3, 0.1f);
        EXPECT_TRUE(drawn.empty());
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(VideoPlayerTest, PlayingAgainCancelsTheFirstFilmAndCallbacksMayChainFilms) {
    int first = 0, second = 0;
    player->play("film.mp4", [&] { ++first; });
    world.runFrames(5, 0.1f);
    // Starting a film while another runs ends the old one inside this call, so its callback has
    // run by the time play() returns.
    player->play("square.mp4", [&] {
        ++second;
        // Uses the fixture's helper, so the chained film counts in finished and not in second.
        play("film.mp4"); // the next film starts from the callback
    });
    EXPECT_EQ(first, 1);
    // The outcome belongs to the current film: the cancelled first one no longer shows here once
    // the new film is under way.
    EXPECT_EQ(player->lastOutcome(), VideoOutcome::None);
    // No frame has run since play(), so the first picture is already decoded and on the texture
    // when it returns.
    EXPECT_EQ(player->frameIndex(), 0);
    EXPECT_TRUE(showing(0, FakeFilm{4, 4, 3}));
    world.runFrames(4, 0.1f); // 3 pictures, then the end
    EXPECT_EQ(second, 1);
    ASSERT_TRUE(player->isPlaying());
    EXPECT_EQ(player->path(), "film.mp4");
    // Its first picture went up in the frame the second film ended, so its clock runs on from there.
    world.step(0.1f);
    EXPECT_EQ(player->frameIndex(), 1);
    EXPECT_TRUE(showing(1));
    // Eight frames show pictures 2 to 9 and the ninth ends the film.
    world.runFrames(9, 0.1f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

} // namespace
