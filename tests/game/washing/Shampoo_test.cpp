/*
 * Checks the foam from both sides: Shampoo_Body, which puts blobs on the pony's locators and eye
 * under the pointer, and ShampooShow, which each blob carries to build itself up, size itself and
 * go away. The templates live outside the world, so counts by name find only copies. Tests of
 * placement call body() first to wire a pony; tests of a single blob copy a template directly and
 * need no Shampoo_Body. The holder's child list is the record of its foam, with the oldest blob
 * first.
 */
#include "engine/render/Renderer.h"
#include "engine/storage/Resources.h"
#include "engine/tween/Tween.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"
#include "game/washing/ShampooShow.h"
#include "game/washing/Shampoo_Body.h"
#include "tests/game/washing/WashScene.h"

namespace {

class ShampooTest : public washtest::WashScene {
  protected:
    void SetUp() override {
        WashScene::SetUp();
        for (int i = 0; i < 3; ++i)
            pictures.push_back(eng::Ref<eng::Texture>::make(2, 2));
        for (int k = 0; k < 4; ++k) {
            auto t = std::make_unique<eng::Object>("shampoo" + std::to_string(k + 1));
            t->setTag("shampoo");
            t->addComponent<eng::MeshFilter>(eng::Ref<eng::Mesh>::make(eng::Mesh::quad(1, 1)));
            t->addComponent<eng::MeshRenderer>(eng::Ref<eng::Material>::make("Unlit/Transparent"));
            // Copies take their build-up pictures from the template, so a test that wants another
            // length changes img before it makes a copy.
            t->addComponent<ShampooShow>().img = pictures;
            templates.push_back(std::move(t));
        }
    }
    // The pony's root with a locator parent and an eye, and the shampoo component wired to them.
    Shampoo_Body& body(std::vector<eng::Vec2> locatorsAt, eng::Vec2 eyeAt = {-12, 15}) {
        pony = &world.createObject("04_GIRLY_02_noAreaLoc");
        locators = &world.createObject("GIRLY:BodyLocators", pony);
        for (std::size_t i = 0; i < locatorsAt.size(); ++i) {
            eng::Object& l = world.createObject("GIRLY:locator_" + std::to_string(i + 1), locators);
            l.setPosition({locatorsAt[i].x, locatorsAt[i].y, -1});
        }
        eye = &world.createObject("eyeloc", pony);
        eye->setPosition({eyeAt.x, eyeAt.y, -1});
        auto& s = world.createObject("WashingControl").addComponent<Shampoo_Body>();
        for (std::size_t k = 0; k < 4; ++k)
            s.shampooprefabs[k] = templates[k].get();
        s.bodyLocators = locators;
        s.eye = eye;
        return s;
    }
    // Indices start at 0 while the names start at 1, so locator(0) is GIRLY:locator_1. body() must
    // have run before.
    eng::Object* locator(int i) const { return locators->child(i); }

    std::vector<eng::Ref<eng::Texture>> pictures;
    std::vector<std::unique_ptr<eng::Object>> templates;
    eng::Object* pony = nullptr;
    eng::Object* locators = nullptr;
    eng::Object* eye = nullptr;
};

TEST_F(ShampooTest, LocatorUnderThePointerKeepsAtMostFourBlobs) {
    body({{0, 10}, {5, 10}});
    NewPub::toolnum = tools::Shampoo;
    press({0.2f, 10});
    frame(12);
    EXPECT_EQ(locator(0)->childCount(), 4);
    EXPECT_EQ(locator(1)->childCount(), 0) << "0.5 away or more takes no foam";
    EXPECT_EQ(locator(0)->child(0)->compareTag("shampoo"), true);
}

TEST_F(ShampooTest, LeavingAFullLocatorDropsItsOldestBlobUnlessThatIsGrassOrASticker) {
    const std::string_view firstTags[] = {"shampoo", tags::dirt_tag, tags::sticker};
    body({{0, 10}, {5, 10}, {10, 10}, {15, 10}});
    for (int i = 0; i < 3; ++i)
        world.createObject("first", locator(i)).setTag(firstTags[i]);
    NewPub::toolnum = tools::Shampoo;
    press({0, 10});
    for (int i = 0; i < 3; ++i) {
        moveTo({5.0f * static_cast<float>(i), 10});
        frame(6);
        ASSERT_EQ(locator(i)->childCount(), 4) << firstTags[i];
        // The pointer stays down and foams the next locator meanwhile; the limit of four keeps
        // that locator's own check valid. The fourth locator only gives the third one somewhere to
        // be left for.
        moveTo({5.0f * static_cast<float>(i + 1), 10});
        frame(2);
        const bool firstGone = locator(i)->childCount() == 3;
        EXPECT_EQ(firstGone, firstTags[i] == "shampoo") << firstTags[i];
    }
}

TEST_F(ShampooTest, ShampooHeldOnTheEyeAlternatesAndNeverHoldsMoreThanFour) {
    body({}, {-12, 15});
    NewPub::toolnum = tools::Shampoo;
    press({-12, 15});
    int most = 0;
    for (int i = 0; i < 30; ++i) {
        frame();
        most = std::max(most, eye->childCount());
    }
    EXPECT_EQ(most, 4);
    // Unlike a body locator, which rests at four, the eye goes from four to three and back, so two
    // frames in a row must differ.
    const int before = eye->childCount();
    frame();
    EXPECT_NE(eye->childCount(), before) << "a full eye drops one, then takes one again";
}

TEST_F(ShampooTest, BlobIsPlacedAtThePointerJustInFrontOfItsHolderAndSized) {
    body({{0, 10}});
    NewPub::toolnum = tools::Shampoo;
    press({0, 10});
    frame();
    ASSERT_EQ(locator(0)->childCount(), 1);
    eng::Object* blob = locator(0)->child(0);
    EXPECT_NEAR(blob->position().x, 0.0f, 0.23f);
    // An offset of 0.1, for example, puts the blob at (0.1, 10.1). The camera looks from z = -50,
    // so the smaller z checked next means nearer to it.
    EXPECT_NEAR(blob->position().x - 0.0f, blob->position().y - 10.0f, 1e-4f) << "one offset for both axes";
    EXPECT_LT(blob->position().z, locator(0)->position().z);
    EXPECT_GE(blob->localScale().x, 0.7f);
    EXPECT_LE(blob->localScale().x, 1.1f);
}

TEST_F(ShampooTest, FoamOnAHairHandleIsBigger) {
    eng::Object& handle = world.createObject("cp1");
    handle.setPosition({0, 10, 0});
    // The size is random, so many copies are tried; the 2.2 factor gives a range of 1.54 to 2.42.
    // No frame runs in between, so the size must be set as the copy is made.
    for (int i = 0; i < 20; ++i) {
        eng::Object& blob = eng::Object::instantiate(*templates[0], {0, 10, -1}, {}, &handle);
        EXPECT_GE(blob.localScale().x, 0.7f * 2.2f - 1e-4f);
        EXPECT_LE(blob.localScale().x, 1.1f * 2.2f + 1e-4f);
    }
}

TEST_F(ShampooTest, BuildUpShowsEachFrameThenEndsEveryPendingCall) {
    templates[0]->getComponent<ShampooShow>()->img = {pictures[0], pictures[1]};
    eng::Object& blob = eng::Object::instantiate(*templates[0], {0, 10, -1}, {});
    auto* foam = blob.getComponent<ShampooShow>();
    auto* r = blob.getComponent<eng::Renderer>();
    // Each picture takes about 0.05 s, so 0.06 s has reached the first and not the second. The
    // hide below thus starts in the middle of the build-up.
    seconds(0.06f);
    EXPECT_EQ(r->sharedMaterial()->mainTexture(), pictures[0]);
    foam->HideShampoo();
    EXPECT_TRUE(foam->isInvoking(msg::DelayHide));
    EXPECT_TRUE(foam->isInvoking(msg::DestoryGm));
    seconds(0.05f);
    EXPECT_EQ(r->sharedMaterial()->mainTexture(), pictures[1]);
    EXPECT_FALSE(foam->isInvoking()) << "the last frame cancels the hide's calls too";
    // This is longer than the 1.1 s that suffices for a removal further down, so a blob still
    // present proves that the first hide was really cancelled.
    seconds(1.5f);
    EXPECT_EQ(countNamed("shampoo1(Clone)"), 1) << "the blob stays until the next hide";

    blob.sendMessage(msg::HideShampoo);
    EXPECT_TRUE(foam->isInvoking(msg::DestoryGm)) << "a later hide still schedules its removal";
    seconds(1.1f);
    EXPECT_EQ(countNamed("shampoo1(Clone)"), 0);
}

TEST_F(ShampooTest, ShrinkAlreadyRunningWhenTheFramesEndStillRemovesTheBlob) {
    auto& show = *templates[0]->getComponent<ShampooShow>();
    show.img.assign(16, pictures[0]); // 0.8 s of build-up: the shrink starts before it ends
    eng::Object& blob = eng::Object::instantiate(*templates[0], {0, 10, -1}, {});
    blob.sendMessage(msg::HideShampoo);
    // The last picture still cancels the pending calls at 0.8 s, yet the blob must be gone by 1.2
    // s, so a shrink under way has to finish the removal itself.
    seconds(1.2f);
    EXPECT_EQ(countNamed("shampoo1(Clone)"), 0);
}

TEST_F(ShampooTest, SpongeOrBrushNearTheBlobWipesItButNotOnTheToolbar) {
    struct Case {
        int tool;
        eng::Vec2 pointer;
        bool wiped;
    };
    // The blob lies at x = 0, so the pointers are 0.5, 0.7 and 0.9 away; the first two wipe it and
    // the last is too far. The other two are right on the blob and fail by tool and by height.
    const Case cases[] = {
        {tools::Sponge, {0.5f, 10}, true}, {tools::Brush, {0, 10.7f}, true},  {tools::Sponge, {0.9f, 10}, false},
        {tools::Shampoo, {0, 10}, false},  {tools::Sponge, {0, 2.4f}, false},
    };
    for (const Case& c : cases) {
        const float blobY = c.pointer.y < 2.5f ? 2.4f : 10.0f; // on the toolbar case, right under the pointer
        eng::Object& blob = eng::Object::instantiate(*templates[1], {0, blobY, -1}, {});
        frame();
        NewPub::toolnum = c.tool;
        press(c.pointer);
        frame();
        // first stays true until the blob is told to go, so it shows the wipe before the blob has
        // vanished.
        EXPECT_EQ(!blob.getComponent<ShampooShow>()->first, c.wiped)
            << c.tool << " at " << c.pointer.x << "," << c.pointer.y;
        release(c.pointer);
        frame(2);
        eng::Object::destroy(&blob);
        frame();
    }
}

TEST_F(ShampooTest, DryerPressBlowsAllFoamOfThePony) {
    body({{0, 10}});
    eng::Object& onBody = eng::Object::instantiate(*templates[0], {0, 10, -1}, {}, locator(0));
    eng::Object& inEye = eng::Object::instantiate(*templates[0], {-12, 15, -1}, {}, eye);
    eng::Object& elsewhere = eng::Object::instantiate(*templates[0], {8, 10, -1}, {});
    frame();
    NewPub::toolnum = tools::HairDryer;
    // The press is about 3.6 from the loose blob and farther from the pony's two, so what counts
    // is belonging to the pony and not distance.
    press({5, 12});
    frame();
    EXPECT_FALSE(onBody.getComponent<ShampooShow>()->first);
    EXPECT_FALSE(inEye.getComponent<ShampooShow>()->first);
    EXPECT_TRUE(elsewhere.getComponent<ShampooShow>()->first) << "foam outside the pony stays";
}

} // namespace
