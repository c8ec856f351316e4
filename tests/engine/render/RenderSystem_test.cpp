#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GlowEffect.h"
#include "engine/render/GrayscaleEffect.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SepiaEffect.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"

using namespace eng;

namespace {

// What a pass looked like, with names instead of the pointers that die with the frame.
struct RecordedPass {
    bool toTexture = false;
    bool depthTest = true;
    std::vector<std::string> items; // material names in draw order
    std::vector<float> alphas;
    std::vector<bool> transparent;
    std::vector<ImageEffectKind> effects;
};

class RecordingBackend : public RenderBackend {
  public:
    explicit RecordingBackend(std::vector<RecordedPass>& out) : out_(out) {}
    void beginFrame(int, int) override { out_.clear(); }
    void drawPass(const CameraPass& p) override {
        RecordedPass r;
        r.toTexture = p.target != nullptr;
        r.depthTest = p.depthTest;
        for (const DrawItem& d : p.items) {
            r.items.push_back(d.material ? d.material->name() : "<none>");
            r.alphas.push_back(d.alpha);
            r.transparent.push_back(d.transparent);
        }
        for (auto& e : p.effects)
            r.effects.push_back(e.kind);
        out_.push_back(r);
    }
    void endFrame() override {}
    bool readPixels(const RenderTexture*, PixelRect, Texture&, int, int) override { return false; }

  private:
    std::vector<RecordedPass>& out_;
};

// Notes which camera was about to draw its object.
class DrawHook : public Component {
    ENG_COMPONENT(DrawHook)
  public:
    std::vector<std::string>* log = nullptr;
    void onWillRenderObject(Camera& cam) override { log->push_back(object().name() + "@" + cam.object().name()); }
};

class RenderSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Screen::setSize(200, 100);
        renderer = &world.addSystem<RenderSystem>(std::make_unique<RecordingBackend>(passes));
    }

    Camera& camera(const char* name, float depth, std::uint32_t mask = Camera::kAllLayers) {
        Object& o = world.createObject(name);
        o.setPosition({0, 0, -10});
        Camera& c = o.addComponent<Camera>();
        c.setOrthographic(true);
        c.setDepth(depth);
        c.setCullingMask(mask);
        return c;
    }

    Object& quad(const char* name, Vec3 pos, const char* shader = "Unlit/Color", Object* parent = nullptr) {
        Object& o = world.createObject(name, parent);
        o.setPosition(pos);
        o.addComponent<MeshFilter>(mesh);
        auto m = Ref<Material>::make(shader);
        m->setName(name);
        o.addComponent<MeshRenderer>(m);
        return o;
    }

    World world;
    std::vector<RecordedPass> passes;
    RenderSystem* renderer = nullptr;
    Ref<Mesh> mesh = Ref<Mesh>::make(Mesh::quad());
};

TEST_F(RenderSystemTest, CamerasDrawInDepthOrderWithTheirLayers) {
    camera("Late", 5, 1u << 9);
    camera("Early", -1, 1u << 8);
    quad("OnEight", {}).setLayer(8);
    quad("OnNine", {}).setLayer(9);
    quad("OnZero", {});
    world.step(0.02f);
    ASSERT_EQ(passes.size(), 2u);
    EXPECT_EQ(passes[0].items, std::vector<std::string>{"OnEight"});
    EXPECT_EQ(passes[1].items, std::vector<std::string>{"OnNine"});
}

TEST_F(RenderSystemTest, WillRenderHookRunsOncePerDrawingCameraBeforeTheDraw) {
    std::vector<std::string> log;
    camera("CamA", 0, 1u << 3);
    camera("CamB", 1);
    Object& strand = quad("Strand", {});
    strand.setLayer(3);
    strand.addComponent<DrawHook>().log = &log;
    // A second renderer on the same object must not run the hooks twice.
    strand.addComponent<MeshRenderer>();
    Object& culled = quad("Culled", {});
    culled.setLayer(4);
    culled.addComponent<DrawHook>().log = &log;
    world.step(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"Strand@CamA", "Strand@CamB", "Culled@CamB"}));
}

TEST_F(RenderSystemTest, TransparentObjectsSortBackToFrontAfterOpaqueOnes) {
    camera("Cam", 0);
    quad("NearGlass", {0, 0, 1}, "Unlit/Transparent");
    quad("Solid", {0, 0, 5});
    quad("FarGlass", {0, 0, 3}, "Unlit/Transparent");
    // Same depth: sorting order first, then scene order.
    quad("TieB", {0, 0, 2}, "Unlit/Transparent").getComponent<MeshRenderer>()->setSortingOrder(2);
    quad("TieA", {0, 0, 2}, "Unlit/Transparent").getComponent<MeshRenderer>()->setSortingOrder(1);
    quad("TieC", {0, 0, 2}, "Unlit/Transparent").getComponent<MeshRenderer>()->setSortingOrder(2);
    world.step(0.02f);
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_EQ(passes[0].items, (std::vector<std::string>{"Solid", "FarGlass", "TieA", "TieB", "TieC", "NearGlass"}));
    EXPECT_FALSE(passes[0].transparent[0]);
    EXPECT_TRUE(passes[0].transparent[1]);
}

TEST_F(RenderSystemTest, HiddenRenderersAreNotDrawn) {
    camera("Cam", 0);
    quad("Shown", {});
    quad("Disabled", {}).getComponent<MeshRenderer>()->setEnabled(false);
    Object& parent = world.createObject("Parent");
    quad("UnderInactive", {}, "Unlit/Color", &parent);
    parent.setActive(false);
    quad("NoMesh", {}).getComponent<MeshFilter>()->setMesh(nullptr);
    world.step(0.02f);
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_EQ(passes[0].items, std::vector<std::string>{"Shown"});
}

TEST_F(RenderSystemTest, CanvasGroupsMultiplyAlphaAndMakeOpaqueArtBlend) {
    camera("Cam", 0);
    Object& outer = world.createObject("Outer");
    outer.addComponent<CanvasGroup>().setAlpha(0.5f);
    Object& inner = world.createObject("Inner", &outer);
    inner.addComponent<CanvasGroup>().setGroupAlpha(0.5f);
    quad("Faded", {}, "Unlit/Color", &inner);
    quad("Plain", {0, 0, 1});
    world.step(0.02f);
    ASSERT_EQ(passes.size(), 1u);
    ASSERT_EQ(passes[0].items.size(), 2u);
    EXPECT_EQ(passes[0].items[0], "Plain");
    EXPECT_EQ(passes[0].items[1], "Faded");
    EXPECT_FLOAT_EQ(passes[0].alphas[1], 0.25f);
    EXPECT_TRUE(passes[0].transparent[1]);
}

TEST_F(RenderSystemTest, EnabledImageEffectsRunInComponentOrder) {
    Camera& cam = camera("Camera_Filter", 0);
    auto& gray = cam.object().addComponent<GrayscaleEffect>();
    cam.object().addComponent<GlowEffect>().setEnabled(false);
    cam.object().addComponent<SepiaEffect>();
    world.step(0.02f);
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_EQ(passes[0].effects, (std::vector<ImageEffectKind>{ImageEffectKind::Grayscale, ImageEffectKind::Sepia}));
    gray.setEnabled(false);
    world.step(0.02f);
    EXPECT_EQ(passes[0].effects, std::vector<ImageEffectKind>{ImageEffectKind::Sepia});
}

TEST_F(RenderSystemTest, ScreenSpaceRenderersDrawOnlyInTheOverlay) {
    camera("Cam", 0);
    quad("World", {});
    Object& hud = quad("Hud", {10, 10, 0});
    hud.getComponent<MeshRenderer>()->setScreenSpace(true);
    world.step(0.02f);
    ASSERT_EQ(passes.size(), 2u);
    EXPECT_EQ(passes[0].items, std::vector<std::string>{"World"});
    EXPECT_EQ(passes[1].items, std::vector<std::string>{"Hud"});
    EXPECT_FALSE(passes[1].depthTest);
}

TEST_F(RenderSystemTest, HooksRunWithoutABackend) {
    World bare;
    auto& rs = bare.addSystem<RenderSystem>();
    std::vector<std::string> log;
    Object& cam = bare.createObject("Cam");
    cam.addComponent<Camera>();
    Object& o = bare.createObject("Thing");
    o.addComponent<MeshFilter>(mesh);
    o.addComponent<MeshRenderer>();
    o.addComponent<DrawHook>().log = &log;
    bare.step(0.02f);
    EXPECT_EQ(log, std::vector<std::string>{"Thing@Cam"});
    EXPECT_EQ(rs.lastDrawCount(), 1);
    Texture t(4, 4);
    EXPECT_FALSE(rs.readScreen(t));
}

} // namespace
