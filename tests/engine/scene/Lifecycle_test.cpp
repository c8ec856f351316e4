/*
 * Fixes the order in which components receive their hooks and the moment at which scenes change.
 * Recorder components append each hook to one shared log, so tests compare call order across
 * objects after a step. Awake and enable run as soon as an active component is added, start waits
 * for the next step, and all updates come before the late updates. The scene tests check that
 * awake waits until a scene is fully built, that old objects go before new ones arrive, and that a
 * switch waits for activation and readiness.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

using namespace eng;

namespace {

// One log for all recorders, so the order between components is visible too. The fixture empties
// it before a test, and tests clear it again to drop the steps they only need as setup.
std::vector<std::string> gLog;

// Records every hook it sees as "<name>.<hook>".
class Recorder : public Component {
    ENG_COMPONENT(Recorder)
  public:
    explicit Recorder(std::string n = "r") : label(std::move(n)) {}
    std::string label;
    // Runs after the update has been logged, and may add or destroy objects while the update loop
    // is under way.
    std::function<void(Recorder&)> onUpdate;
    void awake() override { gLog.push_back(label + ".awake"); }
    void onEnable() override { gLog.push_back(label + ".enable"); }
    void onDisable() override { gLog.push_back(label + ".disable"); }
    void start() override { gLog.push_back(label + ".start"); }
    void update() override {
        gLog.push_back(label + ".update");
        if (onUpdate)
            onUpdate(*this);
    }
    void lateUpdate() override { gLog.push_back(label + ".late"); }
    void onDestroy() override { gLog.push_back(label + ".destroy"); }
};

// Sees its sibling objects from awake().
class Finder : public Component {
    ENG_COMPONENT(Finder)
  public:
    // Stays null if the search in awake() finds nothing, which is how the scene test notices an
    // awake that ran too early.
    Handle<Object> found;
    void awake() override { found = Object::find("LaterObject"); }
};

class LifecycleTest : public ::testing::Test {
  protected:
    void SetUp() override { gLog.clear(); }
    World world;
};

} // namespace

TEST_F(LifecycleTest, HooksRunInOrder) {
    Object& o = Object::create("o");
    // Awake and enable have already run when addComponent() returns; start is missing from the log
    // until a step is made.
    o.addComponent<Recorder>("a");
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.awake", "a.enable"}));
    gLog.clear();
    world.step(0.016f);
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.start", "a.update", "a.late"}));
    gLog.clear();
    o.setActive(false);
    // A step while the object is inactive adds nothing to the log. Activating it again brings
    // enable but no second awake.
    world.step(0.016f);
    o.setActive(true);
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.disable", "a.enable"}));
    gLog.clear();
    // Outside a frame the destruction happens at once, with disable ahead of destroy.
    Object::destroy(&o);
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.disable", "a.destroy"}));
}

TEST_F(LifecycleTest, ComponentCreatedMidFrameStartsBeforeItsFirstUpdate) {
    Object& o = Object::create("o");
    auto& a = o.addComponent<Recorder>("a");
    // The flag limits the spawning to one; otherwise each step would add another recorder and the
    // expected log would not hold.
    bool spawned = false;
    a.onUpdate = [&](Recorder& self) {
        if (!spawned) {
            spawned = true;
            self.object().addComponent<Recorder>("b");
        }
    };
    // This step creates b in the middle of the update loop. Its log is dropped, and the next step
    // shows b starting before any update of that frame, even before a, which is older.
    world.step(0.016f);
    gLog.clear();
    world.step(0.016f);
    EXPECT_EQ(gLog, (std::vector<std::string>{"b.start", "a.update", "b.update", "a.late", "b.late"}));
}

TEST_F(LifecycleTest, DestroyedMidLoopGetsNoMoreCalls) {
    Object& x = Object::create("x");
    Object& y = Object::create("y");
    auto& a = x.addComponent<Recorder>("a");
    y.addComponent<Recorder>("b");
    // A handle and not a reference, because the object it names is freed during the step and the
    // test still asks about it afterwards.
    Handle<Object> hy(&y);
    a.onUpdate = [&](Recorder&) { Object::destroy(hy.get()); };
    // x was created first, so a updates first and destroys y before b has had its turn. By the end
    // of the step b has been destroyed exactly once and its object is gone.
    world.step(0.016f);
    EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "b.update"), 0);
    EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "b.destroy"), 1);
    EXPECT_FALSE(hy) << "handle turns null once the object is freed";
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivation) {
    Object& o = Object::create("o");
    // Deactivated before the component is added, so even awake is held back. The first activation
    // then delivers it, and the hooks follow in their usual order.
    o.setActive(false);
    o.addComponent<Recorder>("a");
    world.step(0.016f);
    EXPECT_TRUE(gLog.empty());
    o.setActive(true);
    world.step(0.016f);
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.awake", "a.enable", "a.start", "a.update", "a.late"}));
}

TEST_F(LifecycleTest, SceneBuildDefersAwakeUntilAllObjectsExist) {
    world.registerScene("s", [] {
        // The finder is created before the object it looks for. If awake ran inside
        // addComponent(), as it does outside a scene build, the search would come back empty.
        Object::create("first").addComponent<Finder>();
        Object::create("LaterObject");
    });
    world.loadScene("s");
    auto* f = Object::find("first")->getComponent<Finder>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->found);
}

TEST_F(LifecycleTest, InstantiateCopiesTreesAndAppendsClone) {
    Object& tpl = Object::create("Blob");
    tpl.addComponent<Recorder>("t");
    Object::create("Part", &tpl).setLocalPosition({1, 2, 3});
    // Drops the template's own awake and enable, so what remains in the log was sent to the copy.
    // The copied component keeps its label "t" but goes through its hooks afresh.
    gLog.clear();
    Object& copy = Object::instantiate(tpl);
    EXPECT_EQ(copy.name(), "Blob(Clone)");
    ASSERT_NE(copy.findChild("Part"), nullptr);
    EXPECT_EQ(copy.findChild("Part")->localPosition(), (Vec3{1, 2, 3}));
    EXPECT_EQ(gLog, (std::vector<std::string>{"t.awake", "t.enable"}));
    // The suffix is added to whatever name the source has, so a copy of a copy carries it twice.
    Object& copy2 = Object::instantiate(copy);
    EXPECT_EQ(copy2.name(), "Blob(Clone)(Clone)");
}

TEST_F(LifecycleTest, SceneChangeDestroysOldObjects) {
    world.registerScene("one", [] { Object::create("a").addComponent<Recorder>("one"); });
    world.registerScene("two", [] { Object::create("b").addComponent<Recorder>("two"); });
    world.loadScene("one");
    Handle<Object> a(Object::find("a"));
    world.step(0.016f);
    gLog.clear();
    // Between frames the switch happens within the call, so the handle is already null on the next
    // line. The old scene's disable and destroy must also come before any hook of the new scene.
    world.loadScene("two");
    EXPECT_FALSE(a);
    EXPECT_EQ(world.activeScene().name(), "two");
    EXPECT_EQ(gLog.front(), "one.disable");
    EXPECT_EQ(gLog[1], "one.destroy");
}

TEST_F(LifecycleTest, AsyncLoadWaitsForActivation) {
    world.registerScene("next", [] { Object::create("n"); });
    auto op = world.loadSceneAsync("next");
    // Holding back activation parks the load at 0.9: even ten frames do not complete it. Once it
    // is allowed, a single step finishes the load and makes the switch.
    op->allowSceneActivation = false;
    world.runFrames(10, 0.016f);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_NE(world.activeScene().name(), "next");
    op->allowSceneActivation = true;
    world.step(0.016f);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(world.activeScene().name(), "next");
    EXPECT_NE(Object::find("n"), nullptr);
}

// A scene whose files are still arriving is switched to only once it is ready; the scene on screen
// keeps running meanwhile, for plain and asynchronous loads alike.
TEST_F(LifecycleTest, SwitchesWaitUntilTheSceneIsReady) {
    struct Case {
        const char* how;
        bool async;
        bool insideFrame;
    };
    const Case cases[] = {{"plain load between frames", false, false},
                          {"plain load during a frame", false, true},
                          {"asynchronous load", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // A fresh world for each case, so a pending switch cannot leak into the next one. While it
        // exists, Object::create and Object::find work on it and not on the fixture's world.
        World w;
        bool ready = false;
        int asked = 0;
        // Says no to "late" until the flag is raised, and lets "here" through at once. The counter
        // proves that the world really asked, so the wait is not due to something else.
        w.setSceneReadiness([&](const std::string& name) {
            ++asked;
            return name != "late" || ready;
        });
        w.registerScene("here", [] { Object::create("h"); });
        w.registerScene("late", [] { Object::create("l"); });
        w.loadScene("here");
        EXPECT_EQ(w.activeScene().name(), "here");
        std::shared_ptr<AsyncLoad> op;
        if (c.async)
            op = w.loadSceneAsync("late");
        else if (c.insideFrame)
            Object::create("loader").addComponent<Recorder>("loader").onUpdate = [&w, once = true](Recorder&) mutable {
                // The old scene keeps updating while the switch is pending, so this hook runs
                // again on later frames; the flag makes it request the load just once.
                if (once)
                    w.loadScene("late");
                once = false;
            };
        else
            w.loadScene("late");
        // Five frames pass without a switch, and the old scene's object must still be there.
        w.runFrames(5, 0.016f);
        EXPECT_EQ(w.activeScene().name(), "here");
        EXPECT_NE(Object::find("h"), nullptr);
        EXPECT_GT(asked, 0);
        if (op) {
            EXPECT_FALSE(op->isDone);
        }
        ready = true;
        // The first step after the scene is ready is enough, whichever way the load was requested.
        w.step(0.016f);
        EXPECT_EQ(w.activeScene().name(), "late");
        EXPECT_NE(Object::find("l"), nullptr);
        if (op) {
            EXPECT_TRUE(op->isDone);
        }
    }
}
