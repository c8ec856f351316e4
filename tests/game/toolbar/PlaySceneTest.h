#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/Layers.h"
#include "game/core/NewPub.h"
#include "game/core/Pub_FindName.h"
#include "game/core/SceneNames.h"
#include "game/toolbar/ToolBarControl.h"
#include "game/toolbar/UI_Btn.h"
#include "support/PlayScenes.h"

// The real play scene driven by pointer events, with helpers that find their way around the toolbar
// from the scene's own snap positions, so no test assumes which way the pages run.
class PlaySceneTest : public ::testing::Test {
  protected:
    static constexpr const char* kPageParent = "ToolBarRoot/PagePOSRoot/PosParent/PageRoot/PageParent";
    static constexpr float kSettle = 0.5f;

    void SetUp() override {
        eng::setLogToStderr(false);
        ms::test::resetSession();
        ms::test::registerPlayScenes(world);
        backBtn = UI_Btn::BackBtn.connect([this](const std::string& v) { backEvents.push_back(v); });
        groupEvents = ToolBarControl::eventchangetoolbar.connect([this](int g) { groups.push_back(g); });
    }
    void TearDown() override {
        ms::test::resetSession();
        eng::setLogToStderr(true);
    }

    void open(const char* scene = "s_sporty") { d.open(scene); }
    // Opens the scene and waits until it has faded in and its buttons work.
    void openFadedIn(const char* scene = "s_sporty") {
        open(scene);
        d.seconds(1.6f);
    }

    static eng::Object& page() { return ms::test::PlayDriver::object(kPageParent); }
    static eng::Object& pos(int i) {
        return ms::test::PlayDriver::object("ToolBarRoot/PagePOSRoot/PosParent/Pos" + std::to_string(i));
    }
    static eng::Object& obj(std::string_view name) { return ms::test::PlayDriver::object(name); }
    static ToolBarControl& paging() { return *obj(names::PageRoot).getComponent<ToolBarControl>(); }

    // How far the page root moves along world x for one world unit of finger movement along x.
    static float follow() { return -page().right().x; }
    // Page-root displacement (world x) from group g to group g + 1.
    static float pageStep(int g) { return pos(5 - g).position().x - pos(6 - g).position().x; }
    // The finger's direction along world x (+1 or -1) that brings the next group.
    static float towardsNext() { return pageStep(0) / follow() > 0 ? 1.0f : -1.0f; }
    // The strands of the pony's mane and tail.
    static int strands() { return static_cast<int>(eng::Object::findGameObjectsWithTag(tags::hairtag).size()); }

    // A point on the toolbar's background (not on an icon), in screen pixels.
    static eng::Vec2 toolbarPoint() {
        eng::Camera* cam = eng::Camera::main();
        const eng::Vec2 size = cam->targetSize();
        for (float fy : {0.06f, 0.03f, 0.09f})
            for (float fx = 0.30f; fx < 0.70f; fx += 0.01f) {
                eng::RaycastHit hit;
                const eng::Vec3 p{size.x * fx, size.y * fy, 0};
                if (eng::Physics::raycast(cam->screenPointToRay(p), hit) &&
                    hit.object()->tag().starts_with("ToolBar") && hit.object()->layer() != layers::Tool)
                    return {p.x, p.y};
            }
        ADD_FAILURE() << "no free point on the toolbar";
        return {};
    }

    // Drags the finger along the toolbar by worldDx in steps frames and lifts it releaseExtra world
    // units further on in the same direction (a fling when that is long enough).
    void swipe(float worldDx, int steps = 10, float releaseExtra = 0.0f) {
        d.press(toolbarPoint());
        d.dragBy(ms::test::PlayDriver::screenDelta({worldDx, 0, 0}), steps);
        const float along = worldDx < 0 ? -releaseExtra : releaseExtra;
        d.release(d.pointer() + ms::test::PlayDriver::screenDelta({along, 0, 0}));
    }
    // Swipes half a page towards the next or previous group and lets the pages settle.
    void swipeOnePage(bool forward) {
        const int g = NewPub::toolbar_num;
        const float step = forward ? pageStep(g) : -pageStep(g - 1);
        swipe(0.5f * step / follow());
        d.seconds(kSettle);
    }
    void goToGroup(int target) {
        for (int guard = 0; guard < 8 && NewPub::toolbar_num != target; ++guard)
            swipeOnePage(target > NewPub::toolbar_num);
        ASSERT_EQ(NewPub::toolbar_num, target);
    }

    eng::LogCapture log;
    eng::World world;
    ms::test::PlayDriver d{world};
    std::vector<std::string> backEvents;
    std::vector<int> groups;
    eng::Connection backBtn;
    eng::Connection groupEvents;
};
