// The washing content as the play scenes carry it: the hose and its parts, the dirt patches, the
// eye, the scene's shampoo and sparkle components and the templates they copy.
#include <gtest/gtest.h>

#include "content/GameScenes.h"
#include "content/washing/WashingTemplates.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Resources.h"
#include "game/core/Layers.h"
#include "game/core/NewPub.h"
#include "game/core/Pub_FindName.h"
#include "game/washing/BatchedSprite.h"
#include "game/washing/Dirt_Body.h"
#include "game/washing/DirtyHide.h"
#include "game/washing/RedEye.h"
#include "game/washing/ShampooShow.h"
#include "game/washing/Shampoo_Body.h"
#include "game/washing/WaterShow.h"
#include "game/washing/Waterpipe.h"
#include "game/washing/WaterpipeControl.h"

namespace {

using eng::Object;

// Pairs a scene's registered name with the prefix its objects carry. Both are stored because one
// does not follow from the other: s_halfinger goes with HAFLINGER.
struct Pony {
    const char* scene;
    const char* ns;
};
// Some tests pick a row by index, [1] for GIRLY, [3] for HAFLINGER and [4] for KID, and look up
// objects under those names, so reordering the rows breaks them.
constexpr Pony kPonies[] = {
    {"s_sporty", "SPORTY"}, {"s_girly", "GIRLY"}, {"s_nerd", "NERD"}, {"s_halfinger", "HAFLINGER"}, {"s_kid", "KID"}};

class WashingContent : public ::testing::Test {
  protected:
    // NewPub and Pub_FindName keep static state that outlives a test, so it is reset here before
    // any scene is registered and again in TearDown.
    void SetUp() override {
        eng::Screen::setSize(1920, 1080);
        NewPub::resetDefaults();
        Pub_FindName::resetDefaults();
        registerGameScenes(world);
    }
    void TearDown() override {
        NewPub::resetDefaults();
        Pub_FindName::resetDefaults();
    }
    // Opens a pony's scene (its builder runs the washing hook) and lets one frame start it.
    void open(const Pony& p) {
        // A failed ASSERT returns from open() alone. The calling test carries on, and its next
        // need() then throws for an object that was not built.
        ASSERT_TRUE(world.loadScene(p.scene));
        world.step(1.0f / 60.0f);
    }
    static Object& need(const std::string& name) {
        Object* o = Object::findIncludingInactive(name);
        // Throws instead of asserting, because the function returns a reference and gtest's ASSERT
        // macros need a function returning void. gtest reports the exception as a failure of the
        // running test.
        if (!o)
            throw std::runtime_error("no scene object " + name);
        return *o;
    }

    // Declared before world, so it is destroyed after it and is still there while the world is
    // torn down.
    eng::LogCapture log;
    eng::World world;
};

TEST_F(WashingContent, HoseHasItsCurveNozzleGrabColliderSpoutsAndDrops) {
    open(kPonies[1]);
    Object& hose = need("Waterpipe");
    auto* control = hose.getComponent<WaterpipeControl>();
    ASSERT_NE(control, nullptr);
    ASSERT_NE(hose.getComponent<Waterpipe>(), nullptr);
    EXPECT_EQ(hose.getComponent<Waterpipe>()->cubes.size(), 2u);
    EXPECT_NE(hose.getComponent<eng::LineRenderer>(), nullptr);
    Object& grab = need("waterpipe");
    EXPECT_EQ(grab.layer(), layers::Water);
    EXPECT_NE(grab.getComponent<eng::BoxCollider>(), nullptr);
    EXPECT_TRUE(grab.isChildOf(*control->target.get())) << "the grab collider rides on the nozzle";
    // Compared for equality, so the mask must hold the Water layer and no other.
    EXPECT_EQ(control->waterlayer, layers::mask(layers::Water));
    for (const auto& s : control->waterposition)
        EXPECT_TRUE(s);
    for (const auto& d : control->waterprefab)
        ASSERT_TRUE(d);
    EXPECT_EQ(control->audiogm.get(), &need("AudioLoop"));
    EXPECT_GT(hose.position().z, -100.0f);
    // A smaller z is nearer the viewer, so the hose has to lie between -100 and the pony's own z.
    EXPECT_LT(hose.position().z, need("04_GIRLY_02_noAreaLoc").position().z) << "the hose hangs in front of the pony";
}

TEST_F(WashingContent, EveryPatchCleansThroughItsFourStagesDirtiestFirst) {
    // The five scenes are loaded one after another into the same world. The exact count of
    // finddirt below therefore also shows that the list is not carried over: with leftovers the
    // second pony would give 8 instead of 4.
    for (const Pony& p : kPonies) {
        open(p);
        Object& dirt = need(std::string(p.ns) + ":Dirt");
        ASSERT_EQ(dirt.childCount(), 4) << p.ns;
        for (Object* patch : dirt.children()) {
            auto* d = patch->getComponent<Dirt_Body>();
            ASSERT_NE(d, nullptr) << patch->name();
            ASSERT_EQ(d->dirtgm.size(), 4u) << patch->name();
            // A patch called X owns X_stage0 to X_stage3 in that order, and a fresh scene has
            // stage 0 switched on and the other three off.
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(d->dirtgm[static_cast<std::size_t>(i)]->name(), patch->name() + "_stage" + std::to_string(i));
                EXPECT_EQ(d->dirtgm[static_cast<std::size_t>(i)]->activeSelf(), i == 0) << patch->name();
            }
            EXPECT_NE(patch->getComponent<eng::BoxCollider>(), nullptr) << patch->name();
        }
        EXPECT_EQ(NewPub::finddirt.size(), 4u) << p.ns;
        EXPECT_FALSE(NewPub::findgrass.empty()) << p.ns;
    }
}

TEST_F(WashingContent, TheEyeHoldsOnlyFoamAndSwapsToItsRedPicture) {
    for (const Pony& p : kPonies) {
        open(p);
        Object& eyeloc = need("eyeloc");
        // The foam in the eye consists of children of eyeloc, which is what the water drops wash
        // out. The eye's own pictures have to hang under eyeParts, or they would be among those
        // children.
        EXPECT_EQ(eyeloc.childCount(), 0) << p.ns;
        Object& parts = need(std::string(p.ns) + ":eyeParts");
        EXPECT_GE(parts.childCount(), 5) << p.ns;
        auto* red = eyeloc.getComponent<RedEye>();
        ASSERT_NE(red, nullptr);
        ASSERT_EQ(red->whiteeye.size(), 1u);
        ASSERT_TRUE(red->whiteeye[0] && red->redeye[0]) << p.ns;
        EXPECT_TRUE(red->whiteeye[0]->isChildOf(parts));
        EXPECT_FALSE(red->isRed());
        auto* shampoo = need("WashingControl").getComponent<Shampoo_Body>();
        ASSERT_NE(shampoo, nullptr);
        // Compares addresses, so the component must point at this scene's eyeloc and not at an
        // equally named object of the scene loaded before it.
        EXPECT_EQ(shampoo->eye.get(), &eyeloc);
        EXPECT_EQ(shampoo->bodyLocators.get(), &need(std::string(p.ns) + ":BodyLocators"));
        for (const auto& t : shampoo->shampooprefabs)
            EXPECT_TRUE(t);
        auto* sparkle = need("WashingControl").getComponent<DirtyHide>();
        ASSERT_NE(sparkle, nullptr);
        EXPECT_TRUE(sparkle->sparkel && sparkle->sparkelaudio);
    }
}

TEST_F(WashingContent, TemplatesCarryTheirComponentsPicturesAndTags) {
    open(kPonies[4]);
    for (int k = 0; k < 4; ++k) {
        // The checks read the template itself and make no copy, so they see its state before any
        // scene has touched it. Templates are numbered from 1 in their names and from 0 in the
        // array.
        const Object* foam = eng::Resources::loadTemplate(ms::content::kFoamTemplates[k]);
        ASSERT_NE(foam, nullptr);
        EXPECT_EQ(foam->name(), "shampoo" + std::to_string(k + 1));
        EXPECT_EQ(foam->tag(), "shampoo");
        ASSERT_NE(foam->getComponent<ShampooShow>(), nullptr);
        EXPECT_EQ(foam->getComponent<ShampooShow>()->img.size(), 4u);
        for (const auto& t : foam->getComponent<ShampooShow>()->img)
            EXPECT_TRUE(t) << "build-up pictures load";
        const Object* drop = eng::Resources::loadTemplate(ms::content::kDropTemplates[k]);
        ASSERT_NE(drop, nullptr);
        ASSERT_NE(drop->getComponent<WaterShow>(), nullptr);
        EXPECT_EQ(drop->getComponent<WaterShow>()->img.size(), 4u);
        // Drops and blobs are drawn by the shower's shared batches, not by renderers of their own.
        EXPECT_EQ(drop->getComponentInChildren<eng::Renderer>(true), nullptr);
        ASSERT_NE(drop->getComponent<BatchedSprite>(), nullptr);
        EXPECT_TRUE(drop->getComponent<BatchedSprite>()->picture) << "the drop's picture loads";
        ASSERT_NE(foam->getComponent<BatchedSprite>(), nullptr);
        EXPECT_TRUE(foam->getComponent<BatchedSprite>()->byDepth) << "foam keeps its depth among the pony's parts";
    }
    // The sparkle copy places itself over the running scene's pony.
    Object& sparkle = eng::Object::instantiate(*eng::Resources::loadTemplate(ms::content::kSparkleTemplate));
    EXPECT_NEAR(sparkle.position().y, need("KID_idle01_noArea").position().y + 10.0f, 0.01f);
    EXPECT_LT(sparkle.position().z, need("KID_idle01_noArea").position().z);
}

TEST_F(WashingContent, AFewSecondsOfThePlaySceneRunWithoutErrors) {
    open(kPonies[3]);
    // Drops what loading and the first frame logged, so the count below covers just the 180 frames
    // that follow (3 s at 60 per second).
    log.clear();
    world.runFor(3.0f, 1.0f / 60.0f);
    EXPECT_EQ(log.count(eng::LogLevel::Error), 0);
    // 16.2 is the lowered height of the hose, and 18.8 is where it waits out of use. Three seconds
    // are ample, as WaterpipeControl_test finds it down after one.
    EXPECT_NEAR(need("Waterpipe").position().y, 16.2f, 0.05f) << "the hose hangs in on the cleaning page";
}

} // namespace
