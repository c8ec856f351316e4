/*
 * Opens play scenes through a PlayDriver and then reads the static fields of NewPub and
 * Pub_FindName, since the scene reports its start-up work there and not through return values.
 * Those statics outlive a scene, so a test first plants values or sets the screen size, then opens
 * the scene, then compares. The cases cover the screen class, the reset of session fields, the
 * lists of tagged objects, the colour slots seeded from swatches, and the timed release of unused
 * resources. Fixture objects have to be registered before the open, because they are built while
 * the scene loads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Resources.h"
#include "engine/storage/TextAsset.h"
#include "game/core/NewPub.h"
#include "game/core/Pub_FindName.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"
#include "support/PlayScenes.h"
#include "support/SceneTest.h"

namespace {

using ms::test::PlayDriver;

class NewPubTest : public ms::test::SceneTest {
  protected:
    // Field is a pointer to member, so one helper serves lists with differently named fields.
    // Sorting removes the order of registration from the comparison, while duplicates stay
    // visible.
    template <class Entry, class Field>
    static std::vector<std::string> names(const std::vector<Entry>& list, Field field) {
        std::vector<std::string> out;
        for (const Entry& e : list)
            out.push_back((e.*field)->name());
        std::sort(out.begin(), out.end());
        return out;
    }
    // Keeps just the entries whose direct parent has the given name, which separates the fixture's
    // handles from the pony's own handles of the same names. An object without a parent is skipped
    // before its parent's name is read.
    template <class Entry, class Field>
    static std::vector<std::string> namesUnder(const std::vector<Entry>& list, Field field, const char* parent) {
        std::vector<std::string> out;
        for (const Entry& e : list)
            if (eng::Object* o = (e.*field).get(); o->parent() && o->parent()->name() == parent)
                out.push_back(o->name());
        std::sort(out.begin(), out.end());
        return out;
    }
    static eng::Color swatch(int k) {
        return PlayDriver::object("D_COLOURLAB_SwatchStart" + std::to_string(k)).getComponent<eng::Renderer>()->tint();
    }

    PlayDriver d{world};
};

struct Shape {
    int width, height;
    int screenvalue;
};

} // namespace

// The sizes sit on both sides of the two limits, 1.6 and 1.4. 1600 x 1000 gives 1.6 and class 169,
// 1599 x 1000 gives 1.599 and class 32, 1400 x 1000 gives 1.4 and still 32, and 1399 x 1000 gives
// 43. The swapped pairs show that orientation does not matter.
TEST_F(NewPubTest, TheScreenClassFollowsTheRatioOfTheLongSideToTheShortSide) {
    EXPECT_EQ(NewPub::screenvalue, 1) << "not measured before the first play scene";
    const Shape shapes[] = {{1280, 720, 169}, {1600, 1000, 169}, {1000, 1600, 169}, {1599, 1000, 32}, {1500, 1000, 32},
                            {1400, 1000, 32}, {1399, 1000, 43},  {1024, 768, 43},   {768, 1024, 43},  {1000, 1000, 43}};
    for (const Shape& s : shapes) {
        SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height));
        // The size must be in place before the scene opens, because the class is expected to be
        // measured by then.
        eng::Screen::setSize(s.width, s.height);
        d.open("s_sporty");
        EXPECT_EQ(NewPub::screenvalue, s.screenvalue);
    }
}

// Besides the pony's own hair handles and dirt, the scene holds fixture handles with every name (cp3 is
// no grab handle) and a loose dirt piece that is not shown.
TEST_F(NewPubTest, APlaySceneResetsItsSessionFieldsAndFillsTheRegistries) {
    ms::test::registerPlayScene(world, "s_sporty", [] {
        eng::Object& handles = eng::Object::create("FixtureHandles");
        for (const char* name : {"cp1", "cp2", "cp4", "cp3"})
            eng::Object::create(name, &handles).setTag(tags::cp_tag);
        eng::Object& hidden = eng::Object::create("FixtureGrass");
        hidden.setTag(tags::dirt_tag);
        hidden.setActive(false);
    });
    // These values all differ from the ones expected after the open, so a field that was not reset
    // would show up.
    NewPub::toolbar_num = groups::Accessories;
    NewPub::show_front = 0.4f;
    NewPub::select_color = {0, 1, 0, 1};
    Pub_FindName::gospecial = "yesyes";
    Pub_FindName::specialbg = 3;
    Pub_FindName::specialpb = 2;
    Pub_FindName::specialfilter = 4;
    Pub_FindName::autoloadname = "7KID.jpg"; // the cycle of stored looks is not reset here
    d.open("s_sporty");
    EXPECT_EQ(NewPub::toolbar_num, groups::Clean);
    EXPECT_EQ(NewPub::toolnum, tools::Shampoo) << "reset to 0 at creation, then the shampoo";
    EXPECT_FLOAT_EQ(NewPub::show_front, 0.0f);
    EXPECT_EQ(NewPub::select_color, (eng::Color{0.871f, 0.0f, 0.141f, 1.0f}));
    EXPECT_EQ(Pub_FindName::gospecial, "nono");
    EXPECT_EQ(Pub_FindName::specialbg + Pub_FindName::specialpb + Pub_FindName::specialfilter, 0);
    // Not reset here: the look component takes the name when it starts and keeps it as the gallery's.
    EXPECT_EQ(Pub_FindName::loadgalleryneme, "7KID.jpg");
    EXPECT_TRUE(log.contains("这里是安卓设备^_^"));

    // The four fixture names tell the two lists apart: findcp takes cp1 and cp2, findcpall takes
    // cp4 as well, and cp3 is in neither.
    EXPECT_EQ(namesUnder(NewPub::findcp, &NewPub::FindCp::controlpoint, "FixtureHandles"),
              (std::vector<std::string>{"cp1", "cp2"}));
    EXPECT_EQ(namesUnder(NewPub::findcpall, &NewPub::FindCpAll::controlpointall, "FixtureHandles"),
              (std::vector<std::string>{"cp1", "cp2", "cp4"}));
    EXPECT_GT(NewPub::findcp.size(), 2u) << "the strands' handles are listed too";
    for (const auto& e : NewPub::findcp)
        EXPECT_TRUE(e.controlpoint->name() == "cp1" || e.controlpoint->name() == "cp2");
    for (const auto& e : NewPub::findcpall)
        EXPECT_NE(e.controlpointall->name(), "cp3");
    EXPECT_EQ(names(NewPub::finddirt, &NewPub::FindDirt::dirt),
              (std::vector<std::string>{"SPORTY:dirt_01", "SPORTY:dirt_02", "SPORTY:dirt_03", "SPORTY:dirt_04"}));
    EXPECT_EQ(names(NewPub::findgrass, &NewPub::FindDirtGrass::grass),
              (std::vector<std::string>{"SPORTY:grass_01", "SPORTY:grass_02", "SPORTY:grass_03", "SPORTY:grass_04",
                                        "SPORTY:grass_05"}))
        << "inactive dirt is not listed";
}

TEST_F(NewPubTest, StartSwatchesSeedTheColourSlotsAndTheStripSitsAtTheLeftEdge) {
    d.open("s_sporty");
    // Slot numbers follow the swatch objects, not the order of the fields: e1 starts at 4, so
    // swatch 3 seeds none of the fields listed here.
    const std::pair<eng::Color*, int> slots[] = {
        {&NewPub::select_color_body, 0}, {&NewPub::select_color_hairs, 1},    {&NewPub::select_color_spots, 2},
        {&NewPub::select_color_e1, 4},   {&NewPub::select_color_e2, 5},       {&NewPub::select_color_e3, 6},
        {&NewPub::select_color_e4, 7},   {&NewPub::select_color_e5, 8},       {&NewPub::select_color_e6, 9},
        {&NewPub::select_color_e7, 10},  {&NewPub::select_color_paintleg, 11}};
    for (auto [field, k] : slots)
        EXPECT_EQ(*field, swatch(k)) << "start swatch " << k;
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(NewPub::selectc[i].get(), &PlayDriver::object("D_COLOURLAB_SwatchStart" + std::to_string(i))) << i;

    // 0.03 screen heights in from the left edge.
    eng::Camera* cam = eng::Camera::main();
    // Viewport coordinates run from 0 to 1 across the screen, so these two lines give the left
    // edge and the visible height in world units. With a view 10 units high the strip would belong
    // 0.3 units in from the edge.
    const float left = cam->viewportToWorldPoint({0, 0, 0}).x;
    const float height = cam->viewportToWorldPoint({0, 1, 0}).y - cam->viewportToWorldPoint({0, 0, 0}).y;
    EXPECT_NEAR(NewPub::select_colorposition - left, 0.03f * height, 1e-4f);
}

// Resources nothing references are dropped 2 s into the scene and every 20 s after.
TEST_F(NewPubTest, UnreferencedResourcesAreReleasedAfterTwoSecondsThenEveryTwenty) {
    // Being static, the counter can be changed by the loader without a capture. It is set to zero
    // separately so that a repeated run in the same process starts afresh.
    static int loads = 0;
    loads = 0;
    eng::Resources::addLoader<eng::TextAsset>("test/clean_memory", [] {
        ++loads;
        return eng::Ref<eng::TextAsset>::make();
    });
    // The returned reference is dropped at once, so between calls just the resource cache can keep
    // the asset. The loader runs again only after the cache has let go of it.
    auto loadAndDrop = [] { eng::Resources::load<eng::TextAsset>("test/clean_memory"); };
    d.open("s_sporty");
    loadAndDrop();
    d.seconds(1.9f);
    loadAndDrop();
    EXPECT_EQ(loads, 1) << "still cached";
    d.seconds(0.2f);
    loadAndDrop();
    EXPECT_EQ(loads, 2) << "released at 2 s";
    // The clock now stands at 1.9 + 0.2 + 19.0 = 21.1 s, short of the second release at 22 s. The
    // next 1.2 s take it to 22.3 s, past that release.
    d.seconds(19.0f);
    loadAndDrop();
    EXPECT_EQ(loads, 2);
    d.seconds(1.2f);
    loadAndDrop();
    EXPECT_EQ(loads, 3) << "released again at 22 s";
    // The last load left the test's asset in the cache, so it is released here before other tests
    // run.
    eng::Resources::unloadUnused();
}
