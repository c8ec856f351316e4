/*
 * Provides the hair tests with tolerance checks and a scene in which strands can be built and
 * handled by pointer. Tests derive from HairScene, build strands, queue pointer events at world
 * points and then step the world so that components react. The camera turns those points into
 * pixels, so screen size and camera setup have to agree. Session values and published textures are
 * static and shared by the whole process, which is why they are reset both before and after each
 * test.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Resources.h"
#include "game/core/Layers.h"
#include "game/core/NewPub.h"
#include "game/core/Pub_FindName.h"
#include "game/core/SceneNames.h"
#include "game/hair/CBezier.h"
#include "game/hair/ControlHair.h"
#include "game/hair/ControlTail.h"
#include "game/hair/CustomLineRenderer.h"
#include "game/hair/Hair_Grow_ChangeTexture.h"

namespace hair_test {

using eng::Color;
using eng::Vec2;
using eng::Vec3;

inline constexpr float kTol = 1e-4f;
inline constexpr float kFrame = 1.0f / 60.0f;

// Each component is checked separately, so a failure names the axis and the remaining ones are
// still compared. The tolerance is absolute, and the text in what is added to the failure message.
inline void expectNear(Vec3 a, Vec3 b, float tol = kTol, const std::string& what = "") {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

inline void expectNear(Vec2 a, Vec2 b, float tol = kTol, const std::string& what = "") {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
}

inline void expectNear(Color a, Color b, float tol = kTol, const std::string& what = "") {
    EXPECT_NEAR(a.r, b.r, tol) << what;
    EXPECT_NEAR(a.g, b.g, tol) << what;
    EXPECT_NEAR(a.b, b.b, tol) << what;
    EXPECT_NEAR(a.a, b.a, tol) << what;
}

/// Control values of a strand.
struct Controls {
    Vec2 p1, p2, p3;
    float hairlength = 0.7f;
};

/// A headless play scene: an orthographic main camera looking along +z (800 x 600 pixels show
/// x -13.33..13.33 and y -10..10 around the origin), the renderer's hooks, scripted pointer and the
/// session state reset. Strands are built like the play scenes build them.
class HairScene : public ::testing::Test {
  protected:
    void SetUp() override {
        // Static state is cleared before anything is created, so that leftovers from tests without
        // this fixture cannot affect the scene.
        NewPub::resetDefaults();
        Pub_FindName::resetDefaults();
        Hair_Grow_ChangeTexture::hairtextures.clear();
        Hair_Grow_ChangeTexture::hairknots.reset();
        Hair_Grow_ChangeTexture::hairknotsmalls.reset();
        // A fixed seed makes random choices repeat from run to run.
        eng::Random::seed(1234);
        eng::Screen::setSize(800, 600);
        world.addSystem<eng::RenderSystem>();
        eng::InputSystem::get();
        eng::Object& camObj = world.createObject(std::string(names::MainCamera));
        camObj.setTag(eng::Camera::kMainTag);
        camObj.setPosition({0, 0, -50});
        camera = &camObj.addComponent<eng::Camera>();
        camera->setOrthographic(true);
        // This is half the visible height, so 600 pixels cover 20 units at 30 pixels each. The
        // world point (3, 6, 0) is then 90 pixels to the side of the screen centre and 180 above
        // it.
        camera->setOrthographicSize(10.0f);
        for (int i = 0; i < 5; ++i) {
            auto t = eng::Ref<eng::Texture>::make(4, 4);
            // The names differ so that a test can tell which loose texture a strand received.
            t->setName("loose" + std::to_string(i));
            loose.push_back(t);
        }
        braid = eng::Ref<eng::Texture>::make(4, 4);
        braid->setName("braid");
        knots = eng::Ref<eng::Texture>::make(4, 4);
        knots->setName("knots");
    }

    void TearDown() override {
        NewPub::resetDefaults();
        Pub_FindName::resetDefaults();
        // The static list holds references to this fixture's textures, so clearing it keeps them
        // from reaching the next test.
        Hair_Grow_ChangeTexture::hairtextures.clear();
        Hair_Grow_ChangeTexture::hairknots.reset();
        Hair_Grow_ChangeTexture::hairknotsmalls.reset();
    }

    /// Publishes the texture set as the styling component would (count loose textures).
    void publishTextures(int count = 5) {
        // The count must lie between 0 and 5, because the range would otherwise run past the loose
        // textures.
        Hair_Grow_ChangeTexture::hairtextures.assign(loose.begin(), loose.begin() + count);
        Hair_Grow_ChangeTexture::hairknots = braid;
        Hair_Grow_ChangeTexture::hairknotsmalls = knots;
    }

    /// A strand rooted at a world point under a fresh hair group (under a grandparent at the origin),
    /// with markers cp1, cp2, cp4 (box-collider handles on the Control layer) and cp0, cp3.
    eng::Object& strand(const std::string& name, Vec3 root, Controls c, bool tail = false, bool mirrored = false) {
        eng::Object& grand = world.createObject(name + "_grand");
        eng::Object& group = world.createObject(name + "_group", &grand);
        group.setTag(tags::hairparent_tag);
        eng::Object& s = world.createObject(name, &group);
        s.setTag(tags::hairtag);
        s.setLayer(layers::Hair);
        s.setPosition(root);
        // Half a turn about y reverses the strand's local x axis, so the same control values bend
        // it the other way.
        if (mirrored)
            s.setLocalEulerAngles({0, 180, 0});
        // The creation order sets the child order, and tests depend on cp1 being the first child
        // with a box, followed by cp2 and cp4.
        for (const char* m : {"cp1", "cp2", "cp4", "cp0", "cp3"}) {
            eng::Object& marker = world.createObject(m, &s);
            // These two stay plain markers without tag, layer or collider, so the pointer finds
            // nothing to grab there.
            if (std::string(m) == "cp0" || std::string(m) == "cp3")
                continue;
            marker.setTag(tags::cp_tag);
            marker.setLayer(layers::Control);
            marker.addComponent<eng::BoxCollider>(Vec3{}, Vec3{0.9f, 0.9f, 1.0f});
        }
        s.addComponent<eng::MeshFilter>();
        s.addComponent<CustomLineRenderer>();
        auto material = eng::Ref<eng::Material>::make("Unlit/Transparent");
        material->setMainTexture(loose[0]);
        s.addComponent<eng::MeshRenderer>(material);
        auto& b = s.addComponent<CBezier>();
        // The renderer and the strand's model are given the same material reference.
        b.material = material;
        b.setP1(c.p1);
        b.setP2(c.p2);
        b.setP3(c.p3);
        b.hairlength = c.hairlength;
        // Reserves indices 0 to 20 before the first frame.
        b.vec.assign(21, Vec3{});
        // Here the order is numeric, unlike the creation order above, so that an index into cubes
        // equals the marker's number. The markers have to exist already for findChild to find
        // them.
        for (const char* m : {"cp0", "cp1", "cp2", "cp3", "cp4"})
            b.cubes.emplace_back(s.findChild(m));
        // The shaping component comes last, when the controls, length, points and markers are in
        // place. A strand gets exactly one of the two kinds.
        if (tail)
            s.addComponent<ControlTail>();
        else
            s.addComponent<ControlHair>();
        return s;
    }

    static CBezier& model(eng::Object& s) { return *s.getComponent<CBezier>(); }
    // Lets tests treat both kinds of strand alike. An object with neither component would
    // dereference null, so pass only objects made by strand().
    static HairShaping& shaping(eng::Object& s) {
        if (auto* t = s.getComponent<ControlTail>())
            return *t;
        return *s.getComponent<ControlHair>();
    }
    static CustomLineRenderer& ribbon(eng::Object& s) { return *s.getComponent<CustomLineRenderer>(); }

    /// The screen pixel of a world point.
    Vec2 pixel(Vec3 world) const { return camera->worldToScreenPoint(world).xy(); }

    // These three only queue an event, which takes effect in the next frame. The point's depth
    // affects nothing but its projection to a pixel.
    void press(Vec3 at) { eng::InputSystem::get().push(eng::InputEvent::pointerDown(pixel(at))); }
    void moveTo(Vec3 at) { eng::InputSystem::get().push(eng::InputEvent::pointerMove(pixel(at))); }
    void release(Vec3 at) { eng::InputSystem::get().push(eng::InputEvent::pointerUp(pixel(at))); }

    void frame(float dt = kFrame) { world.step(dt); }
    void frames(int n, float dt = kFrame) { world.runFrames(n, dt); }

    eng::World world;
    // Not owned: the camera belongs to its object in the world and is valid only after SetUp.
    eng::Camera* camera = nullptr;
    std::vector<eng::Ref<eng::Texture>> loose;
    eng::Ref<eng::Texture> braid;
    eng::Ref<eng::Texture> knots;
};

} // namespace hair_test
