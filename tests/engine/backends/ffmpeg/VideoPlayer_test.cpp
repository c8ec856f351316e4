#include "engine/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/gles/GlesBackend.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/media/ImageCodec.h"
#include "engine/media/Letterbox.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureImage.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

using namespace eng;

namespace {

// The film is made at build time: 1 s of FFmpeg's test pattern, 10 pictures per second, 160x90.
constexpr int kFrames = 10;
constexpr float kStep = 0.1f;
// What the game's camera clears to, so a bar the film forgot to paint shows up.
const Color kSceneColour{1.0f, 0.0f, 1.0f, 1.0f};

std::vector<Image> decodeAll(const std::string& path) {
    std::vector<Image> pictures;
    std::unique_ptr<VideoDecoder> decoder = VideoDecoder::open(path);
    if (!decoder)
        return pictures;
    while (pictures.size() < 100)
        if (std::optional<VideoFrame> f = decoder->nextFrame())
            pictures.push_back(std::move(f->image));
        else
            break;
    return pictures;
}

// A byte triple of the screen picture, x from the left and y from the top (the order of its raw rows).
struct Rgb {
    int r, g, b;
    bool black(int tol = 2) const { return r <= tol && g <= tol && b <= tol; }
};

// The real decoder, the GLES renderer on an off-screen context, a world with a camera under the film.
class FilmOnScreen : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        WindowOptions o;
        o.headless = true;
        o.width = 160;
        o.height = 120;
        window() = SdlWindow::create(o);
    }
    static void TearDownTestSuite() { window().reset(); }

    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(ENG_TEST_FILM)) << ENG_TEST_FILM << " was not made (is ffmpeg installed?)";
        if (!window())
            GTEST_SKIP() << "no off-screen GLES context on this machine";
        auto backend = GlesBackend::create();
        ASSERT_TRUE(backend) << "GLES programs did not build";
        backend->setPresentEnabled(false);
        renderer = &world.addSystem<RenderSystem>(std::move(backend));
        player = &VideoPlayer::get();
        Object& cam = world.createObject("Main Camera");
        cam.setPosition({0, 0, -10});
        Camera& c = cam.addComponent<Camera>();
        c.setOrthographic(true);
        c.setBackgroundColor(kSceneColour);
        reference = decodeAll(ENG_TEST_FILM);
        ASSERT_EQ(reference.size(), static_cast<std::size_t>(kFrames));
    }

    void play(const std::string& path = ENG_TEST_FILM) {
        player->play(path, [this] { ++finished; });
    }

    // Steps one frame and reads the screen back.
    void step() {
        world.step(kStep);
        ASSERT_TRUE(renderer->readScreen(screen));
    }

    Rgb at(int x, int yFromTop) const {
        const uint8_t* p = screen.data() + (static_cast<std::size_t>(yFromTop) * screen.width() + x) * 3;
        return {p[0], p[1], p[2]};
    }

    // Mean difference per channel between the screen inside rect and the picture scaled to it (nearest texel).
    double differenceInside(const LetterboxRect& rect, const Image& picture) const {
        double sum = 0.0;
        for (int y = 0; y < rect.height; ++y)
            for (int x = 0; x < rect.width; ++x) {
                const uint8_t* want = picture.pixel(x * picture.width / rect.width, y * picture.height / rect.height);
                const Rgb got = at(rect.x + x, rect.y + y);
                sum += std::abs(got.r - want[0]) + std::abs(got.g - want[1]) + std::abs(got.b - want[2]);
            }
        return sum / (3.0 * rect.width * rect.height);
    }

    // True when every pixel outside rect is black.
    ::testing::AssertionResult barsAreBlack(const LetterboxRect& rect) const {
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x) {
                const bool inside = x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
                const Rgb c = at(x, y);
                if (!inside && !c.black())
                    return ::testing::AssertionFailure() << "(" << x << ", " << y << ") from the top is (" << c.r
                                                         << ", " << c.g << ", " << c.b << ")";
            }
        return ::testing::AssertionSuccess();
    }

    // Writes the screen as a PNG into $MS_TEST_OUTPUT/video-player so it can be looked at.
    void save(const std::string& name) const {
        const char* out = std::getenv("MS_TEST_OUTPUT");
        if (!out || !*out)
            return;
        const std::filesystem::path dir = std::filesystem::path(out) / "video-player";
        std::filesystem::create_directories(dir);
        const std::vector<uint8_t> png = encodePng(textureToImage(screen));
        std::ofstream(dir / (name + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }

    static std::unique_ptr<SdlWindow>& window() {
        static std::unique_ptr<SdlWindow> w;
        return w;
    }

    World world;
    RenderSystem* renderer = nullptr;
    VideoPlayer* player = nullptr;
    std::vector<Image> reference;
    Texture screen;
    int finished = 0;
};

TEST_F(FilmOnScreen, EveryPictureIsShownInOrderAndThenTheGameComesBack) {
    Screen::setSize(160, 120);
    const LetterboxRect rect = letterboxRect(160, 90, 160, 120);
    play();
    for (int i = 0; i < kFrames; ++i) {
        SCOPED_TRACE("picture " + std::to_string(i));
        ASSERT_NO_FATAL_FAILURE(step());
        ASSERT_TRUE(player->isPlaying());
        EXPECT_EQ(player->frameIndex(), i);
        const Texture* t = player->frameTexture();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(textureToImage(*t), reference[i]);
        // At one screen pixel per film pixel the picture comes through unchanged.
        const double matching = differenceInside(rect, reference[i]);
        EXPECT_LT(matching, 0.1);
        if (i > 0) {
            // Between two pictures only a strip of the pattern moves, so a stale one differs by a little.
            EXPECT_GT(differenceInside(rect, reference[i - 1]), matching + 0.5) << "the screen shows the last picture";
        }
        EXPECT_TRUE(barsAreBlack(rect));
        if (i == 5)
            save("film-160x120");
    }
    EXPECT_EQ(finished, 0);
    ASSERT_NO_FATAL_FAILURE(step());
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(player->lastOutcome(), VideoOutcome::Ended);
    // The camera's own picture is back at once.
    const Rgb c = at(80, 5);
    EXPECT_TRUE(c.r == 255 && c.g == 0 && c.b == 255) << c.r << ", " << c.g << ", " << c.b;
    world.runFrames(5, kStep);
    EXPECT_EQ(finished, 1);
}

TEST_F(FilmOnScreen, LetterboxBarsAreBlackAndThePictureFillsTheRest) {
    struct Case {
        const char* name;
        int screenW, screenH;
        double tolerance; // mean difference allowed where the picture is scaled
    };
    const Case cases[] = {
        {"4x3-bars-above-and-below", 160, 120, 0.5},
        {"wide-bars-left-and-right", 320, 90, 0.5},
        {"tall-scaled-down", 90, 200, 25.0},
        {"large-scaled-up", 400, 400, 25.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::setSize(c.screenW, c.screenH);
        const LetterboxRect rect = letterboxRect(160, 90, c.screenW, c.screenH);
        play();
        ASSERT_NO_FATAL_FAILURE(step());
        ASSERT_NO_FATAL_FAILURE(step());
        ASSERT_EQ(player->frameIndex(), 1);
        save(std::string("film-") + c.name);
        EXPECT_TRUE(barsAreBlack(rect));
        EXPECT_FALSE(at(c.screenW / 2, c.screenH / 2).black()) << "the centre shows the film";
        const double matching = differenceInside(rect, reference[1]);
        EXPECT_LT(matching, c.tolerance);
        // The pattern moves between pictures, so the next one would not match as well.
        EXPECT_LT(matching, differenceInside(rect, reference[4]));
        player->cancel();
    }
    EXPECT_EQ(finished, 4);
}

TEST_F(FilmOnScreen, APressEndsTheFilmEarlyAndTheCallbackRunsOnce) {
    Screen::setSize(160, 120);
    play();
    ASSERT_NO_FATAL_FAILURE(step());
    ASSERT_NO_FATAL_FAILURE(step());
    ASSERT_TRUE(player->isPlaying());
    InputSystem::get().push(InputEvent::touchDown(0, {30, 40}));
    ASSERT_NO_FATAL_FAILURE(step());
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(player->lastOutcome(), VideoOutcome::Cancelled);
    const Rgb c = at(80, 60);
    EXPECT_TRUE(c.r == 255 && c.g == 0 && c.b == 255) << "the game is back in the frame of the touch";
    InputSystem::get().push(InputEvent::touchUp(0, {30, 40}));
    world.runFrames(kFrames + 2, kStep);
    EXPECT_EQ(finished, 1);
}

TEST_F(FilmOnScreen, AMissingFilmFinishesAtOnceWithOneLogLine) {
    const std::string path = MS_BINARY_DIR "/test-assets/no-such-logo.mp4";
    LogCapture log;
    play(path);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->lastOutcome(), VideoOutcome::Failed);
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].level, LogLevel::Warning);
    EXPECT_NE(log.entries()[0].text.find(path), std::string::npos) << log.entries()[0].text;
    Screen::setSize(160, 120);
    ASSERT_NO_FATAL_FAILURE(step());
    const Rgb c = at(80, 60);
    EXPECT_TRUE(c.r == 255 && c.g == 0 && c.b == 255);
    EXPECT_EQ(finished, 1);
}

} // namespace
