// The play scenes as a child meets them, on the real scenes: the shower hose at every screen shape,
// the toolbar strip while it is swiped past its ends, the hair's follow points and regrown strands.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/NewPub.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"
#include "game/hair/CBezier.h"
#include "game/hair/CutHairs.h"
#include "game/hair/FindNearP.h"
#include "game/hair/HairMessages.h"
#include "game/hair/TailFollowPoint.h"
#include "support/PlayScenes.h"

namespace {

using eng::Object;
using eng::Vec3;
using ms::test::PlayDriver;

const char* const kScenes[] = {"s_sporty", "s_girly", "s_nerd", "s_halfinger", "s_kid"};
const char* const kScenePonyWords[] = {"SPORTY", "GIRLY", "NERD", "HAFLINGER", "KID"};

class PlayScene : public ::testing::Test {
  protected:
    void SetUp() override {
        ms::test::resetSession();
        ms::test::registerPlayScenes(world);
    }
    void TearDown() override { ms::test::resetSession(); }

    // World rectangle the main camera sees.
    static eng::Bounds view() {
        const eng::Camera* cam = eng::Camera::main();
        const Vec3 c = cam->object().position();
        const float h = cam->orthographicSize();
        return {{c.x, c.y, 0}, {h * cam->aspect(), h, 1e6f}};
    }
    // The union of the drawn bounds of every enabled renderer below o.
    static eng::Bounds drawn(Object& o) {
        Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
        for (eng::Renderer* r : o.getComponentsInChildren<eng::Renderer>()) {
            if (!r->enabled())
                continue;
            const eng::Bounds b = r->worldBounds();
            lo = {std::min(lo.x, b.min().x), std::min(lo.y, b.min().y), std::min(lo.z, b.min().z)};
            hi = {std::max(hi.x, b.max().x), std::max(hi.y, b.max().y), std::max(hi.z, b.max().z)};
        }
        return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
    }

    eng::World world;
    PlayDriver play{world};
};

struct Shape {
    const char* name;
    int width, height;
};

// The hose hangs whole inside the view and clear of the camera button on the cleaning page, and
// leaves the view entirely when another page raises it.
TEST_F(PlayScene, TheHoseHangsInViewBesideTheButtonsAndRisesOutOfViewAtEveryShape) {
    const Shape shapes[] = {{"4:3", 1024, 768},      {"4:3 large", 2048, 1536}, {"3:2", 1152, 768},
                            {"3:2 small", 960, 640}, {"16:9", 1280, 720},       {"20:9", 1600, 720}};
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        ms::test::resetSession();
        eng::Screen::setSize(shape.width, shape.height);
        play.open("s_kid");
        play.seconds(2.0f);
        Object& hose = PlayDriver::object("Waterpipe");
        const eng::Bounds v = view();
        const eng::Bounds h = drawn(hose);
        EXPECT_GE(h.min().x, v.min().x) << "left of the view";
        EXPECT_LE(h.max().x, v.max().x) << "beyond the right edge";
        EXPECT_LE(h.max().y, v.max().y + 0.01f) << "above the top edge";
        EXPECT_GT(h.min().y, 2.5f) << "down in the toolbar";
        for (std::string_view button : {names::CameraButton, names::HoneButton}) {
            const eng::Bounds b = drawn(PlayDriver::object(button));
            const bool apart =
                h.max().x < b.min().x || h.min().x > b.max().x || h.max().y < b.min().y || h.min().y > b.max().y;
            EXPECT_TRUE(apart) << "the hose overlaps " << button;
        }
        // The nozzle can be taken where it is drawn.
        const Object& grab = PlayDriver::object("waterpipe");
        const Vec3 at = grab.getComponent<eng::BoxCollider>()->bounds().center;
        EXPECT_TRUE(at.x > v.min().x && at.x < v.max().x && at.y < v.max().y) << "grab collider out of view";

        NewPub::toolbar_num = groups::Haircut;
        play.seconds(1.0f);
        EXPECT_GT(drawn(hose).min().y, view().max().y) << "the raised hose still shows";
        NewPub::toolbar_num = groups::Clean;
        play.seconds(1.0f);
        EXPECT_LE(drawn(hose).max().y, view().max().y + 0.01f) << "it comes back";
    }
}

// Wherever a swipe past the first or the last page leaves the pages, the window between the arrow
// caps shows toolbar strip from its top down to the screen's bottom edge: no floor, no second cap.
TEST_F(PlayScene, TheToolbarStripLooksWholeWhenSwipedPastEitherEnd) {
    for (const Shape& shape : {Shape{"16:9", 1280, 720}, Shape{"4:3", 1024, 768}}) {
        SCOPED_TRACE(shape.name);
        ms::test::resetSession();
        eng::Screen::setSize(shape.width, shape.height);
        play.open("s_sporty");
        Object& pageParent = PlayDriver::object("ToolBarRoot/PagePOSRoot/PosParent/PageRoot/PageParent");
        Object& toolbar = PlayDriver::object(names::Toolbar);
        const float backdropZ = PlayDriver::object("Background").position().z;
        const eng::Bounds v = view();
        const float camX = v.center.x;
        const eng::Bounds capL = drawn(PlayDriver::object("ToolbarCapLeft"));
        const eng::Bounds capR = drawn(PlayDriver::object("ToolbarCapRight"));
        struct End {
            std::string_view page;
            float side; // +1: the pages are pulled right, past the first page
        };
        for (const End end : {End{"Page0", 1.0f}, End{names::ToolbarPhoto, -1.0f}}) {
            for (float over : {0.5f, 4.0f, 9.0f, 20.0f}) {
                SCOPED_TRACE(std::string(end.page) + " over-swiped by " + std::to_string(over));
                const float shift = camX + end.side * over - PlayDriver::object(end.page).position().x;
                pageParent.setPosition(pageParent.position() + Vec3{shift, 0, 0});
                play.frames(1);
                std::vector<eng::Bounds> strip;
                for (eng::Renderer* r : toolbar.getComponentsInChildren<eng::Renderer>())
                    if (r->enabled() && r->worldBounds().center.z < backdropZ)
                        strip.push_back(r->worldBounds());
                for (float x = capL.max().x + 0.05f; x < capR.min().x - 0.05f; x += 0.25f)
                    for (float y : {2.4f, 0.0f, v.min().y + 0.05f}) {
                        bool covered = false;
                        for (const eng::Bounds& b : strip)
                            covered |= x >= b.min().x && x <= b.max().x && y >= b.min().y && y <= b.max().y;
                        EXPECT_TRUE(covered) << "gap at " << x - camX << ", " << y;
                    }
            }
        }
    }
}

std::vector<Object*> strandsOf(const char* word) {
    std::vector<Object*> out;
    eng::World::current().forEachObject([&](Object& o) {
        if (o.tag() == tags::hairtag && o.name().rfind(std::string(word) + "_", 0) == 0)
            out.push_back(&o);
    });
    return out;
}

// Where a marker of the strand sits on its curve (CBezier puts marker k at sample 1, 5, 9, 14, 19).
Vec3 onCurve(Object& strand, int sample) { return strand.transformPoint(strand.getComponent<CBezier>()->vec[sample]); }

// Every strand's second and end handles snap to the nearest reference point of their row while a
// styling tool is in use, and go back onto the strand for the brush.
TEST_F(PlayScene, HairHandlesSnapToTheirRowsReferencePointsUnlessAGroomingToolIsUp) {
    for (int p = 0; p < 5; ++p) {
        SCOPED_TRACE(kScenes[p]);
        ms::test::resetSession();
        play.open(kScenes[p]);
        const std::vector<Object*> strands = strandsOf(kScenePonyWords[p]);
        ASSERT_GT(strands.size(), 10u);
        for (Object* s : strands) {
            Object* second = s->findChild("cp2");
            ASSERT_NE(second, nullptr);
            auto* f = second->getComponent<FindNearP>();
            ASSERT_NE(f, nullptr) << s->name();
            EXPECT_EQ(f->p3cube.get(), s->findChild("cp4"));
            ASSERT_NE(f->p123gm.get(), nullptr);
            auto* locator = f->p123gm->getComponent<TailFollowPoint>();
            ASSERT_NE(locator, nullptr);
            EXPECT_TRUE(s->isChildOf(*locator->hairLocator.get())) << "the row's messages reach " << s->name();
        }

        NewPub::toolnum = tools::Brush;
        play.frames(2);
        for (Object* s : strands) {
            EXPECT_LT(eng::Vec3::distance(s->findChild("cp2")->position(), onCurve(*s, 9)), 1e-3f);
            EXPECT_LT(eng::Vec3::distance(s->findChild("cp4")->position(), onCurve(*s, 19)), 1e-3f);
        }

        NewPub::toolbar_num = groups::Hairstyle;
        NewPub::toolnum = tools::WaveIron;
        play.frames(2);
        int snapped = 0;
        for (Object* s : strands) {
            auto* f = s->findChild("cp2")->getComponent<FindNearP>();
            ASSERT_TRUE(f->follow) << s->name();
            // The rows ride on the animated model: the handles trail their points by at most a frame.
            EXPECT_LT(eng::Vec3::distance(s->findChild("cp2")->position(), f->followgm->position()), 0.01f);
            EXPECT_LT(eng::Vec3::distance(s->findChild("cp4")->position(), f->followgm3->position()), 0.01f);
            EXPECT_TRUE(f->followgm->isChildOf(*f->p123gm.get()));
            snapped += eng::Vec3::distance(s->findChild("cp2")->position(), onCurve(*s, 9)) > 1e-3f;
        }
        EXPECT_GT(snapped, 0) << "the handles left the curve for the reference points";

        NewPub::toolbar_num = groups::Clean;
        NewPub::toolnum = tools::Brush;
        play.frames(2);
        for (Object* s : strands)
            EXPECT_LT(eng::Vec3::distance(s->findChild("cp2")->position(), onCurve(*s, 9)), 1e-3f) << "let go";
    }
}

// A shaved strand that the grower brings back grows the way it hung before: mane and tail locks end
// below their roots, on the same side as before, the forelock tufts above.
TEST_F(PlayScene, ShavedStrandsRegrowTheWayTheyHung) {
    for (int p = 0; p < 5; ++p) {
        SCOPED_TRACE(kScenes[p]);
        ms::test::resetSession();
        play.open(kScenes[p]);
        NewPub::toolbar_num = groups::Haircut;
        NewPub::toolnum = tools::HairGrower;
        play.frames(1);
        for (Object* s : strandsOf(kScenePonyWords[p])) {
            SCOPED_TRACE(s->name());
            const Vec3 root = s->position();
            const Vec3 restEnd = onCurve(*s, 19) - root;
            CutHairs::razor.raise(s, 0.1f);
            ASSERT_FALSE(s->activeSelf()) << "shaved";
            s->setActive(true);
            for (int k = 0; k < 30; ++k) {
                s->sendMessage(msg::HairLengthAdd);
                play.frames(1);
            }
            const Vec3 end = onCurve(*s, 19) - root;
            EXPECT_GT(end.xy().length(), 2.0f) << "it grew";
            EXPECT_GT(end.y * restEnd.y, 0.0f) << "it points up or down as it hung";
            // Within 50 degrees of the way it hung (a spike above a hanging lock is 150 off).
            const float cosine = eng::Vec2::dot(end.xy(), restEnd.xy()) / (end.xy().length() * restEnd.xy().length());
            EXPECT_GT(cosine, 0.64f) << "it hangs rather than sticks out";
        }
    }
}

} // namespace
