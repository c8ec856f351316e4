/*
 * Draws world text, screen-space text and an immediate-mode button through the GLES renderer, then
 * checks the finished picture by sampling pixels and counting those that differ from the
 * background. The fixture installs a TTF text renderer before each test and removes it afterwards.
 * A test builds its scene, calls frame() to step and capture it, and only then reads pixels, with
 * y counted from the bottom.
 */
#include "GlesFixture.h"

#include <functional>

#include "engine/backends/ttf/TtfTextRenderer.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Text.h"

using namespace eng;
using gles_test::GlesFixture;
using gles_test::near;
using gles_test::Rgb;

namespace {

// Calls a function from update(), as authoring components call the immediate-mode controls.
class GuiCaller : public Component {
    ENG_COMPONENT(GuiCaller)
  public:
    std::function<void()> onUpdate;
    void update() override {
        // Calling an empty std::function throws, so a component without a callback must do
        // nothing.
        if (onUpdate)
            onUpdate();
    }
};

class GlesText : public GlesFixture {
  protected:
    void SetUp() override {
        GlesFixture::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be checked here
        // before going on.
        if (IsSkipped())
            return;
        auto tr = TtfTextRenderer::create();
        if (!tr)
            GTEST_SKIP() << "the CJK font is not installed";
        TextRenderer::install(std::move(tr));
    }
    // Runs after a skipped SetUp too, so it must work when no renderer was installed.
    void TearDown() override { TextRenderer::install(nullptr); }

    // Pixels in the box that differ from the background by more than a little.
    int inkIn(int x0, int y0, int x1, int y1, Rgb bg) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                Rgb p = at(x, y);
                // The three channel differences are summed: on white, a faint edge pixel of (240,
                // 240, 240) gives 45 and is not counted, while pure red gives 510.
                if (std::abs(p.r - bg.r) + std::abs(p.g - bg.g) + std::abs(p.b - bg.b) > 60)
                    ++n;
            }
        return n;
    }
};

TEST_F(GlesText, WorldTextDrawsInItsColourAndFadesWithItsGroup) {
    camera("Main Camera", Color::white());
    Object& label = world.createObject("Label");
    CanvasGroup& group = label.addComponent<CanvasGroup>();
    Text& text = label.addComponent<Text>("Hi 小马");
    text.setFontSize(40);
    text.setPixelsPerUnit(12); // one picture pixel per screen pixel
    text.setColor({1, 0, 0, 1});
    frame("text_world");
    const int ink = inkIn(30, 30, 130, 90, {255, 255, 255});
    EXPECT_GT(ink, 200);
    EXPECT_EQ(inkIn(0, 0, 160, 20, {255, 255, 255}), 0); // centred: nothing near the bottom edge
    // The strongest ink is the text colour.
    bool sawRed = false;
    // Smoothed glyph edges mix with the white background, so one nearly pure red pixel is enough.
    for (int y = 30; y < 90 && !sawRed; ++y)
        for (int x = 30; x < 130; ++x)
            if (near(at(x, y), {255, 0, 0}, 10))
                sawRed = true;
    EXPECT_TRUE(sawRed);
    EXPECT_NEAR(text.size().x * 12, 105, 40); // about a glyph width per character at 40 px

    group.setAlpha(0);
    frame();
    EXPECT_EQ(inkIn(0, 0, 160, 120, {255, 255, 255}), 0);
}

TEST_F(GlesText, ScreenSpaceTextSitsAtItsPixelPosition) {
    camera();
    Object& hud = world.createObject("Hud");
    hud.setPosition({4, 4, 0});
    Text& text = hud.addComponent<Text>("OK");
    text.setScreenSpace(true);
    // Anchors the text's lower left corner at (4, 4), so the ink lies up and right of it.
    text.setAlignment(TextAnchor::LowerLeft);
    text.setFontSize(24);
    frame("text_screen");
    EXPECT_GT(inkIn(4, 4, 40, 30, {0, 0, 0}), 30);
    EXPECT_EQ(inkIn(60, 40, 160, 120, {0, 0, 0}), 0);
}

TEST_F(GlesText, ImmediateButtonDrawsAndReportsAClickOnRelease) {
    camera("Main Camera", Color::white());
    std::vector<bool> results;
    auto& caller = world.createObject("Tools").addComponent<GuiCaller>();
    // Top-left origin: (0, 20) to (60, 60) is y 60..100 from the bottom.
    caller.onUpdate = [&] { results.push_back(eng::button({0, 20, 60, 40}, "set")); };
    frame("gui_button");
    EXPECT_TRUE(near(at(5, 95), {77, 77, 82}, 6)); // the 85% button face over white
    EXPECT_TRUE(near(at(100, 95), {255, 255, 255}));
    EXPECT_GT(inkIn(10, 65, 50, 95, {77, 77, 82}), 10); // the label

    // Press and release go in separate frames, each adding one result. (30, 80) is inside the
    // button, (100, 80) is right of its edge at x 60.
    InputSystem::get().push(InputEvent::pointerDown({30, 80}));
    frame();
    InputSystem::get().push(InputEvent::pointerUp({30, 80}));
    frame();
    InputSystem::get().push(InputEvent::pointerDown({100, 80}));
    frame();
    InputSystem::get().push(InputEvent::pointerUp({100, 80}));
    frame();
    // In order: idle, press, release inside (the only click), press outside, release outside.
    EXPECT_EQ(results, (std::vector<bool>{false, false, true, false, false}));
}

} // namespace
