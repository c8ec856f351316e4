// The photo booth in the real play scenes: taps on its icons, the frame boards at every screen shape,
// and the booth's answer to the toolbar's Play_Idle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/NewPub.h"
#include "game/core/Pub_FindName.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"
#include "game/photo/BoothNames.h"
#include "game/photo/PhotoMessages.h"
#include "game/photo/PhotoTools.h"
#include "support/PlayScenes.h"
#include "support/SceneTest.h"

namespace {

using eng::Object;
using eng::Vec3;
using ms::test::PlayDriver;

// Fixture for tests that need the booth open in a real play scene. The world and the log come from
// SceneTest; the driver turns names and positions into taps and lets scene time pass between them.
class BoothScene : public ms::test::SceneTest {
  protected:
    // Opens the scene, waits for the fade and opens the booth with the camera button.
    void openBooth(const char* scene = "s_sporty") {
        play.open(scene);
        // The camera button is tapped only after this wait. The half second after the tap lets the
        // booth finish opening before a test reads its state.
        play.seconds(1.6f);
        play.tap(names::CameraButton);
        play.seconds(0.5f);
    }
    // Looks the booth up afresh on each call, so it follows whichever scene is open. A play scene
    // must be open first, because the component pointer is dereferenced at once.
    static PhotoTools& booth() { return *PlayDriver::object(names::ToolbarPhoto).getComponent<PhotoTools>(); }
    static eng::Bounds view() {
        const eng::Camera* cam = eng::Camera::main();
        const Vec3 c = cam->object().position();
        const float h = cam->orthographicSize();
        // Bounds take a centre and half extents, so the half height times the aspect gives the
        // half width: a half height of 9 at 16:9 gives 16. The huge depth keeps z out of the
        // comparisons.
        return {{c.x, c.y, 0}, {h * cam->aspect(), h, 1e6f}};
    }

    PlayDriver play{world};
};

// One press and release with its expected outcome. When onOtherIcon is set, releaseOffset is not
// used.
struct BoothTap {
    const char* name;
    Vec3 releaseOffset; // world offset of the release from the press
    bool onOtherIcon;   // released over the frame icon instead
    bool accepted;
};

// The rows bracket the permitted distance. The 0.3 by 0.3 release is about 0.42 away in a straight
// line and counts, while 0.6 along one axis does not, even though the icon is still under it.
TEST_F(BoothScene, AnIconTapCountsOnlyWhenReleasedOnTheSameIconNearThePress) {
    const BoothTap taps[] = {{"same point", {}, false, true},
                             {"0.4 away", {0.4f, 0, 0}, false, true},
                             {"0.3 by 0.3 away", {0.3f, 0.3f, 0}, false, true},
                             {"0.6 away, still on the icon", {0, 0.6f, 0}, false, false},
                             {"on another icon", {}, true, false}};
    for (const BoothTap& t : taps) {
        SCOPED_TRACE(t.name);
        // Each row needs a fresh session: an accepted tap leaves specialbg at 1, and a refused row
        // expects 0.
        ms::test::resetSession();
        openBooth();
        ASSERT_EQ(NewPub::toolnum, tools::PhotoBooth);
        Object& icon = PlayDriver::object(booth::kBackgroundIcons[0]);
        const eng::Vec2 at = PlayDriver::screenOf(booth::kBackgroundIcons[0]);
        play.press(at);
        // Holds the press long enough for the growth to show. The icon rests near 0.8, so a scale
        // above 0.85 means that it has reacted.
        play.seconds(0.2f);
        EXPECT_GT(icon.localScale().x, 0.85f) << "the pressed icon grows";
        const eng::Vec2 up =
            t.onOtherIcon ? PlayDriver::screenOf(booth::kFrameIcons[0]) : at + PlayDriver::screenDelta(t.releaseOffset);
        play.release(up);
        play.seconds(0.4f);
        EXPECT_EQ(Pub_FindName::specialbg, t.accepted ? 1 : 0);
        // Stays 0 in every row, including the one released over the frame icon: a release without
        // a press on that icon must not step the frames.
        EXPECT_EQ(Pub_FindName::specialpb, 0);
        // An accepted tap swaps the icons, hiding the pressed one and showing the next; a refused
        // tap leaves the first icon up.
        EXPECT_EQ(icon.activeSelf(), !t.accepted);
        EXPECT_EQ(PlayDriver::object(booth::kBackgroundIcons[1]).activeSelf(), t.accepted);
        if (!t.accepted) {
            EXPECT_NEAR(icon.localScale().x, 0.8f, 0.02f) << "a refused tap only shrinks the icon back";
        }
    }
}

TEST_F(BoothScene, TappingEachSelectorStepsItsRingAndClosingPutsItBack) {
    openBooth("s_girly");
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        // The icon on show has the index of the current background, which is one less than the tap
        // number: tap 1 hits icon 0 and tap 6 hits icon 5.
        const int shown = (n - 1) % 6;
        play.tap(booth::kBackgroundIcons[static_cast<std::size_t>(shown)]);
        play.seconds(0.2f);
        // The sixth tap closes the ring: 6 % 6 is 0, so the background is 0 and icon 0 shows
        // again.
        EXPECT_EQ(Pub_FindName::specialbg, n % 6);
        EXPECT_TRUE(PlayDriver::object(booth::kBackgroundIcons[static_cast<std::size_t>(n % 6)]).activeSelf());
        EXPECT_EQ(PlayDriver::object(booth::kTapAreas[3]).activeSelf(), n == 4) << "the sport tap area";
    }
    play.tap(booth::kFrameIcons[0]);
    play.tap(booth::kFilterIcon);
    play.seconds(0.3f);
    EXPECT_EQ(Pub_FindName::specialpb, 1);
    EXPECT_EQ(Pub_FindName::specialfilter, 1);
    play.tap(names::BackButton);
    play.seconds(0.5f);
    // Closing treats the choices differently. The filter goes back to 0, while specialpb keeps 1
    // even though the frame icons return to the first one. The icon on show therefore does not
    // tell which frame is stored.
    EXPECT_NE(NewPub::toolnum, tools::PhotoBooth);
    EXPECT_EQ(Pub_FindName::specialfilter, 0);
    EXPECT_EQ(Pub_FindName::specialpb, 1) << "the frame choice stays for the look document";
    EXPECT_TRUE(PlayDriver::object(booth::kFrameIcons[0]).activeSelf());
    EXPECT_FALSE(PlayDriver::object(booth::kFrameIcons[1]).activeSelf());
}

struct BoardShape {
    const char* name;
    int width, height;
};

// A shown board covers the play area above the toolbar from edge to edge; a hidden one is not drawn.
TEST_F(BoothScene, BoardsCoverTheViewWhenShownAndLeaveItWhenHiddenAtEveryShape) {
    const BoardShape shapes[] = {
        {"4:3", 1024, 768}, {"3:2", 1152, 768}, {"16:10", 1280, 800}, {"16:9", 1280, 720}, {"20:9", 1600, 720}};
    for (const BoardShape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        ms::test::resetSession();
        // Set before the scene opens, so that camera and boards are laid out for this shape from
        // the start.
        eng::Screen::setSize(shape.width, shape.height);
        openBooth();
        const eng::Bounds v = view();
        for (int frame = 1; frame <= 4; ++frame) {
            SCOPED_TRACE(frame);
            booth().HitPhotoBooth(frame);
            play.seconds(0.3f);
            // Frame 4 wraps to board 0, while frames 1 to 3 show the board of their own index. The
            // four calls thus bring up each board once.
            const std::size_t shown = static_cast<std::size_t>(frame % 4);
            for (std::size_t i = 0; i < 4; ++i) {
                auto* r = booth().photobooth[i]->getComponent<eng::Renderer>();
                // Hidden boards are judged by their renderer, not by whether the object is active.
                if (i != shown) {
                    EXPECT_FALSE(r->enabled()) << "board " << i << " still drawn";
                    continue;
                }
                ASSERT_TRUE(r->enabled());
                const eng::Bounds b = r->worldBounds();
                // Left, right and top must reach the edges of the view. The bottom need only come
                // down to y 2.5, where the toolbar takes over.
                EXPECT_LE(b.min().x, v.min().x);
                EXPECT_GE(b.max().x, v.max().x);
                EXPECT_GE(b.max().y, v.max().y);
                EXPECT_LE(b.min().y, 2.5f) << "a gap above the toolbar";
                EXPECT_TRUE(r->sharedMaterial()->mainTexture()) << "the board has its picture";
            }
        }
    }
}

TEST_F(BoothScene, TheBoothAnswersPlayIdle) {
    play.open("s_nerd");
    play.frames(2);
    // Drops whatever was logged while the scene opened, so that the error count covers the message
    // alone. The booth has not been opened here, so it must answer while closed too.
    log.clear();
    EXPECT_TRUE(PlayDriver::object(names::ToolbarPhoto).sendMessage(msg::Play_Idle));
    EXPECT_EQ(log.count(eng::LogLevel::Error), 0);
}

} // namespace
