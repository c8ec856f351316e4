/*
 * Checks the preview of a taken photograph: which frame appears for a screen shape, which taps
 * close it, and how the wooden border fits round the picture. The fixture opens a scene with a
 * main camera, and makePreview() copies the preview template into it and sends the message that
 * shows the frame. The shape is read from the static NewPub::screenvalue, so a test sets it before
 * making the preview. Closing takes effect in two stages, hiding at once and destroying after a
 * delay, so tests watch the preview through a handle.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/art/ArtLibrary.h"
#include "content/photo/PhotoCapture.h"
#include "content/play/PlayLayout.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Resources.h"
#include "game/core/NewPub.h"
#include "game/core/ToolNumbers.h"
#include "game/photo/BoothNames.h"
#include "game/photo/PhotoMessages.h"
#include "game/photo/PicturePreview.h"
#include "support/PlayScenes.h"

namespace {

// The preview template of the play scenes, copied into a scene with just a main camera.
class PreviewScene : public ::testing::Test {
  protected:
    void SetUp() override {
        ms::test::resetSession();
        world.addSystem<eng::RenderSystem>();
        world.registerScene("preview", [] {
            eng::Object& cam = eng::World::current().createObject(std::string(names::MainCamera));
            cam.setTag(eng::Camera::kMainTag);
            // The camera stands away from the origin in x and y, so a preview that ignored it
            // would be found in the wrong place.
            cam.setPosition({3, 9, -100});
            auto& c = cam.addComponent<eng::Camera>();
            c.setOrthographic(true);
            c.setOrthographicSize(10.125f);
            ms::content::attachPlayPhotoCapture();
        });
        drive.open("preview");
    }
    // The session values are static, so they are reset again for the suites that follow.
    void TearDown() override { ms::test::resetSession(); }

    // Shows the frame for the current screenvalue and runs one frame so it takes effect. The
    // returned reference is good only until the preview is destroyed.
    PicturePreview& makePreview() {
        eng::Object* o = eng::Resources::instantiate(booth::kPreviewTemplate);
        EXPECT_NE(o, nullptr);
        auto* p = o ? o->getComponent<PicturePreview>() : nullptr;
        EXPECT_NE(p, nullptr);
        o->sendMessage(msg::ShowPhotoFrame);
        drive.frames(1);
        return *p;
    }
    // An empty handle counts as not shown, as does a renderer that is disabled or sits on an
    // inactive object.
    static bool shown(const eng::Handle<eng::Renderer>& r) { return r && r->isActiveAndEnabled(); }

    eng::World world;
    // Holds a reference to the world, so it must be declared after it.
    ms::test::PlayDriver drive{world};
};

TEST_F(PreviewScene, ShowsTheFrameOfTheScreenShapeAndClosesOnTheBackdrop) {
    struct Case {
        int screenvalue;
        bool ipad, iphone4, iphone5;
    };
    // The values 43, 32 and 169 each have a frame of their own. For 1 and 0 no frame is shown, yet
    // the preview still has to open and close.
    const Case cases[] = {{43, true, false, false},
                          {32, false, true, false},
                          {169, false, false, true},
                          {1, false, false, false},
                          {0, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenvalue);
        NewPub::screenvalue = c.screenvalue;
        PicturePreview& p = makePreview();
        EXPECT_EQ(shown(p.iPadFrame), c.ipad);
        EXPECT_EQ(shown(p.iphone4Frame), c.iphone4);
        EXPECT_EQ(shown(p.iphone5Frame), c.iphone5);
        // The copy's references point into the copy, not into the template.
        ASSERT_TRUE(p.darkBG);
        EXPECT_TRUE(p.darkBG->isChildOf(p.object()));
        // Turns false once the object is destroyed, which the reference p can't tell.
        const eng::Handle<eng::Object> preview(&p.object());

        // The preview stands in front of the camera, wherever the camera is.
        EXPECT_FLOAT_EQ(p.object().position().x, 3.0f);
        EXPECT_FLOAT_EQ(p.object().position().y, 9.0f);

        // A tap on the backdrop, far from the frame, closes it even when no frame was shown.
        NewPub::toolnum = 0;
        drive.tap(eng::Vec2{20, 360});
        EXPECT_EQ(NewPub::toolnum, tools::PhotoBooth);
        EXPECT_FALSE(shown(p.iPadFrame) || shown(p.iphone4Frame) || shown(p.iphone5Frame));
        eng::Object* area = p.darkBG->child(0);
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->name(), booth::kPreviewBackdrop);
        // The tap area is switched off at once, although the preview stays in the scene until the
        // delay is over.
        EXPECT_FALSE(area->getComponent<eng::Collider>()->enabled());
        drive.seconds(PicturePreview::kDestroyDelay + 0.1f);
        EXPECT_FALSE(preview);
    }
}

TEST_F(PreviewScene, TapsOnTheFrameDoNotCloseIt) {
    NewPub::screenvalue = 169;
    PicturePreview& p = makePreview();
    const eng::Handle<eng::Object> preview(&p.object());
    NewPub::toolnum = 0;
    // The preview's position is converted to a screen point, so the tap lands on the frame
    // wherever the camera stands.
    drive.tap(ms::test::PlayDriver::screenOf(p.object().position()));
    // Waits as long as a closing would need, so a destruction that was merely delayed would show.
    drive.seconds(PicturePreview::kDestroyDelay + 0.1f);
    EXPECT_TRUE(preview);
    EXPECT_TRUE(shown(p.iphone5Frame));
    EXPECT_EQ(NewPub::toolnum, 0);
}

} // namespace

TEST_F(PreviewScene, EachFrameWearsItsOwnWoodenFrameFittedRoundThePhotograph) {
    // The template is built once with the pictures registered at the time: start afresh with the art.
    eng::Resources::clear();
    ASSERT_GT(ms::content::registerArt(), 0);
    // Opened a second time because SetUp() opened the scene before the art was registered.
    drive.open("preview");
    struct Case {
        int screenvalue;
        eng::Handle<eng::Renderer> PicturePreview::*frame;
        const char* art;
    };
    const Case cases[] = {{43, &PicturePreview::iPadFrame, "booth/PreviewFrame_4bi3"},
                          {32, &PicturePreview::iphone4Frame, "booth/PreviewFrame_3bi2"},
                          {169, &PicturePreview::iphone5Frame, "booth/PreviewFrame_16bi9"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.art);
        NewPub::screenvalue = c.screenvalue;
        PicturePreview& p = makePreview();
        // The pointer to member picks the frame of this row from the preview.
        eng::Renderer* photo = (p.*c.frame).get();
        ASSERT_NE(photo, nullptr);
        eng::Object* border = photo->object().findChild(photo->object().name() + "_Border");
        ASSERT_NE(border, nullptr);
        ASSERT_TRUE(border->activeInHierarchy());
        eng::Renderer* wood = border->getComponent<eng::Renderer>();
        ASSERT_NE(wood, nullptr);
        ASSERT_NE(wood->sharedMaterial(), nullptr);
        ASSERT_TRUE(ms::content::hasArt(c.art));
        EXPECT_EQ(wood->sharedMaterial()->mainTexture(), ms::content::artTexture(c.art));
        // The frame lies behind the photograph and reaches the same rim past it on every side, and its
        // picture has the frame's own proportions, so the painted opening meets the photograph's edge.
        EXPECT_GT(wood->worldBounds().center.z, photo->worldBounds().center.z);
        const eng::Vec3 outer = wood->worldBounds().size();
        const eng::Vec3 inner = photo->worldBounds().size();
        // World sizes include the preview's own scale, so it is divided out before comparing with
        // the layout value. The rim counts twice because it lies on two opposite sides.
        const float scale = p.object().localScale().y;
        EXPECT_NEAR((outer.y - inner.y) / scale, 2.0f * ms::content::layout::kPreviewBorder, 0.01f);
        // The side rims are narrower or wider than the top and bottom ones by the photograph's x
        // scale. With a scale of 0.9 they would be 0.9 times as thick.
        EXPECT_NEAR((outer.x - inner.x) / (outer.y - inner.y), photo->object().localScale().x, 0.01f);
        const eng::Vec2 picture = ms::content::artWorldSize(c.art);
        ASSERT_GT(picture.y, 0.0f);
        // The same x scale stretches the border's picture, so it is taken out again. An outer size
        // of 9 by 10 at scale 0.9 would need a square picture.
        EXPECT_NEAR(picture.x / picture.y, outer.x / outer.y / photo->object().localScale().x, 0.005f);
        // No tap closes the preview here, so it is removed by hand and given a frame to go before
        // the next row.
        eng::Object::destroy(&p.object());
        drive.frames(1);
    }
}
