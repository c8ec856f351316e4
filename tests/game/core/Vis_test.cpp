/*
 * Checks the components that show or hide a model part according to the height of a separate
 * driver object. A driver finds its part by its own name without the suffix, reads its local y on
 * a world step, and switches the part's renderer on or off. The tests therefore move a driver,
 * step the world once and look at the renderer. The pupil component works the other way round,
 * with two raised drivers hiding one part, and the last test checks which component the real play
 * scene attaches for which suffix.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/SetVisByVisObj.h"
#include "game/core/SetVisForPupil.h"
#include "game/core/Vis.h"
#include "game/core/Vis01.h"
#include "support/PlayScenes.h"

namespace {

using eng::Object;

// The part needs a renderer because visibility is read from its enabled flag, which the driver
// components switch, and not from the object's active state.
Object& part(const std::string& name) {
    Object& o = Object::create(name);
    o.addComponent<eng::MeshFilter>(eng::Ref<eng::Mesh>::make(eng::Mesh::quad()));
    o.addComponent<eng::MeshRenderer>();
    return o;
}

// The part must exist and have a renderer, as both results are dereferenced. Asking for the base
// type eng::Renderer also finds a MeshRenderer.
bool shown(const std::string& name) { return Object::find(name)->getComponent<eng::Renderer>()->enabled(); }

class VisTest : public ::testing::Test {
  public:
    // Builds a scene with the part "Eye" and a driver named driverName carrying the component T.
    template <class T> void scene(const std::string& driverName) {
        // The driver's name is captured by value because the world keeps this callback after the
        // function's argument is gone. The step after the load gives the component one update
        // before a test moves the driver.
        world.registerScene("vis", [driverName] {
            part("Eye");
            Object::create(driverName).addComponent<T>();
        });
        world.loadScene("vis");
        world.step(0.02f);
    }
    void drive(const std::string& driver, float y) {
        Object::find(driver)->setLocalPosition({0, y, 0});
        world.step(0.02f);
    }
    eng::World world;
};

// The component type is a template argument and cannot be stored in a table, so each row wraps its
// call in a function.
struct Threshold {
    const char* name;
    std::function<void(VisTest&)> build;
    const char* driver;
    float hides, shows; // driver heights
};

} // namespace

TEST_F(VisTest, EachDriverShowsItsPartAboveItsThreshold) {
    const Threshold cases[] = {
        {"Vis", [](VisTest& t) { t.scene<Vis>("Eye_Vis"); }, "Eye_Vis", 0.05f, 0.051f},
        {"Vis01", [](VisTest& t) { t.scene<Vis01>("Eye_VIS"); }, "Eye_VIS", 0.05f, 0.051f},
        {"SetVisByVisObj _VIS", [](VisTest& t) { t.scene<SetVisByVisObj>("Eye_VIS"); }, "Eye_VIS", 0.5f, 0.501f},
        {"SetVisByVisObj _Vis", [](VisTest& t) { t.scene<SetVisByVisObj>("Eye_Vis"); }, "Eye_Vis", 0.5f, 0.501f},
        {"SetVisByVisObj _vis", [](VisTest& t) { t.scene<SetVisByVisObj>("Eye_vis"); }, "Eye_vis", 0.5f, 0.501f},
    };
    for (const Threshold& c : cases) {
        SCOPED_TRACE(c.name);
        c.build(*this);
        // A new driver rests at y 0, which hides the part, so the row starts by raising it. Going
        // up, down and up again proves that the change works in both directions. The comparison is
        // strict: at 0.05 Vis hides, at 0.051 it shows.
        drive(c.driver, c.shows);
        EXPECT_TRUE(shown("Eye"));
        drive(c.driver, c.hides);
        EXPECT_FALSE(shown("Eye")) << "exactly at the threshold hides";
        drive(c.driver, c.shows);
        EXPECT_TRUE(shown("Eye"));
    }
}

TEST_F(VisTest, ADriverWithoutItsSuffixOrTargetStaysIdle) {
    world.registerScene("idle", [] {
        part("Eye");
        part("Eye_Lid").addComponent<Vis>();            // no "_Vis" in the name
        Object::create("Nose_Vis").addComponent<Vis>(); // no "Nose" in the scene
    });
    world.loadScene("idle");
    world.step(0.02f);
    // The idle drivers stand at y 0, a height at which a matched driver would hide its part. Parts
    // that stay visible therefore show that no match was made.
    EXPECT_TRUE(shown("Eye"));
    EXPECT_TRUE(shown("Eye_Lid"));
    EXPECT_EQ(Object::find("Nose_Vis")->getComponent<Vis>()->target.get(), nullptr);
}

TEST_F(VisTest, TheHaflingerEyeHidesWhileEitherPupilIsRaised) {
    world.registerScene("pupils", [] {
        part("HAFLINGER1:Haflinger_eyes");
        Object::create("HAFLINGER1:Haflinger_eyes_VIS").addComponent<SetVisForPupil>();
        Object::create("HAFLINGER1:Haflinger_eyes008p_Vis");
        Object::create("HAFLINGER1:Haflinger_eyes009p_Vis");
    });
    world.loadScene("pupils");
    struct Pupils {
        float p1, p2;
        bool eyeShown;
    };
    // Both heights are written for each row, since the rows share one loaded scene. A pupil at
    // exactly 0.5 leaves the eye visible, and one at 0.51 is enough to hide it, whatever the other
    // does.
    for (const Pupils& p : {Pupils{0, 0, true}, Pupils{0.5f, 0.5f, true}, Pupils{0.51f, 0, false},
                            Pupils{0, 0.51f, false}, Pupils{1, 1, false}}) {
        Object::find("HAFLINGER1:Haflinger_eyes008p_Vis")->setLocalPosition({0, p.p1, 0});
        Object::find("HAFLINGER1:Haflinger_eyes009p_Vis")->setLocalPosition({0, p.p2, 0});
        world.step(0.02f);
        EXPECT_EQ(shown("HAFLINGER1:Haflinger_eyes"), p.eyeShown) << p.p1 << ", " << p.p2;
    }
}

// Fixture drivers in the real play scene: each suffix gets its rule, and a driver resting at y 0 hides
// its part.
TEST_F(VisTest, ThePlaySceneGivesTheModelsDriversTheirComponent) {
    struct Driver {
        const char* part;
        const char* driver;
        std::function<bool(Object&)> hasRule;
    };
    const Driver drivers[] = {
        {"FixtureEye", "FixtureEye_Vis", [](Object& o) { return o.getComponent<Vis>() != nullptr; }},
        {"FixtureLid", "FixtureLid_VIS", [](Object& o) { return o.getComponent<Vis01>() != nullptr; }},
        {"FixtureEar", "FixtureEar_vis", [](Object& o) { return o.getComponent<SetVisByVisObj>() != nullptr; }},
    };
    eng::setLogToStderr(false);
    ms::test::resetSession();
    ms::test::registerPlayScenes(world);
    // This registration follows the general one so that s_sporty is the scene with the fixtures.
    // The table is captured by reference, so the scene has to be loaded while the table is still
    // alive, as happens below.
    ms::test::registerPlayScene(world, "s_sporty", [&drivers] {
        for (const Driver& c : drivers) {
            part(c.part);
            Object::create(c.driver);
        }
    });
    world.loadScene("s_sporty");
    world.step(0.02f);
    for (const Driver& c : drivers) {
        SCOPED_TRACE(c.driver);
        Object* driver = Object::find(c.driver);
        ASSERT_NE(driver, nullptr);
        EXPECT_TRUE(c.hasRule(*driver));
        EXPECT_FALSE(shown(c.part)) << "the driver rests at y 0";
    }
    ms::test::resetSession();
    eng::setLogToStderr(true);
}
