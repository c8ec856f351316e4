#include <gtest/gtest.h>

#include <string>

#include "content/photo/PhotoCapture.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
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
            cam.setPosition({3, 9, -100});
            auto& c = cam.addComponent<eng::Camera>();
            c.setOrthographic(true);
            c.setOrthographicSize(10.125f);
            ms::content::attachPlayPhotoCapture();
        });
        drive.open("preview");
    }
    void TearDown() override { ms::test::resetSession(); }

    PicturePreview& makePreview() {
        eng::Object* o = eng::Resources::instantiate(booth::kPreviewTemplate);
        EXPECT_NE(o, nullptr);
        auto* p = o ? o->getComponent<PicturePreview>() : nullptr;
        EXPECT_NE(p, nullptr);
        o->sendMessage(msg::ShowPhotoFrame);
        drive.frames(1);
        return *p;
    }
    static bool shown(const eng::Handle<eng::Renderer>& r) { return r && r->isActiveAndEnabled(); }

    eng::World world;
    ms::test::PlayDriver drive{world};
};

TEST_F(PreviewScene, ShowsTheFrameOfTheScreenShapeAndClosesOnTheBackdrop) {
    struct Case {
        int screenvalue;
        bool ipad, iphone4, iphone5;
    };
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
    drive.tap(ms::test::PlayDriver::screenOf(p.object().position()));
    drive.seconds(PicturePreview::kDestroyDelay + 0.1f);
    EXPECT_TRUE(preview);
    EXPECT_TRUE(shown(p.iphone5Frame));
    EXPECT_EQ(NewPub::toolnum, 0);
}

} // namespace
