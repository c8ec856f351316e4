/*
 * Runs whole frames of a small world and checks what the render system hands to its backend. The
 * fixture installs a backend that turns each camera pass into plain names and values, so a test
 * builds cameras and quads, calls world.step() and then reads the recorded passes. The tests cover
 * camera and draw order, culling and skipping, the live renderer lists, group alpha, image effects
 * and the overlay. The recording is cleared when a frame begins, so it describes the latest step
 * and must be read before the next one.
 */
#include <gtest/gtest.h>

#include <algorithm>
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
    // The three lists run in parallel: index i in items, alphas and transparent describes the same
    // draw.
    std::vector<float> alphas;
    std::vector<bool> transparent;
    std::vector<ImageEffectKind> effects;
};

// Stands in for a graphics backend and writes into a vector owned by the caller, so a test can
// read the result without reaching into the render system.
class RecordingBackend : public RenderBackend {
  public:
    explicit RecordingBackend(std::vector<RecordedPass>& out) : out_(out) {}
    // Without the clear, a test that steps twice would find the first frame's passes still at the
    // front and check stale data.
    void beginFrame(int, int) override { out_.clear(); }
    void drawPass(const CameraPass& p) override {
        RecordedPass r;
        // A null target means that the pass draws to the screen and not into a render texture.
        r.toTexture = p.target != nullptr;
        r.depthTest = p.depthTest;
        for (const DrawItem& d : p.items) {
            // A renderer may have no material, so the pointer is tested before its name is read.
            r.items.push_back(d.material ? d.material->name() : "<none>");
            r.alphas.push_back(d.alpha);
            r.transparent.push_back(d.transparent);
        }
        for (auto& e : p.effects)
            r.effects.push_back(e.kind);
        out_.push_back(r);
    }
    void endFrame() override {}
    // There are no pixels behind this backend, so each read is reported as failed and the output
    // texture stays untouched.
    bool readPixels(const RenderTexture*, PixelRect, Texture&, int, int) override { return false; }

  private:
    std::vector<RecordedPass>& out_;
};

// Notes which camera was about to draw its object.
class DrawHook : public Component {
    ENG_COMPONENT(DrawHook)
  public:
    // Must be set before the first step: the hook below dereferences it without a check.
    std::vector<std::string>* log = nullptr;
    void onWillRenderObject(Camera& cam) override { log->push_back(object().name() + "@" + cam.object().name()); }
};

class RenderSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Twice as wide as high, which makes an orthographic view twice as wide as high too. The
        // culling test depends on this ratio for its left edge.
        Screen::setSize(200, 100);
        renderer = &world.addSystem<RenderSystem>(std::make_unique<RecordingBackend>(passes));
    }

    // Adds an orthographic camera at z = -10 that looks towards larger z, so a quad with a larger
    // z is farther away. Depth sets the order among cameras and the mask has one bit per layer.
    Camera& camera(const char* name, float depth, std::uint32_t mask = Camera::kAllLayers) {
        Object& o = world.createObject(name);
        o.setPosition({0, 0, -10});
        Camera& c = o.addComponent<Camera>();
        c.setOrthographic(true);
        c.setDepth(depth);
        c.setCullingMask(mask);
        return c;
    }

    // Adds a drawable object whose material carries the object's own name, which is how recorded
    // items are matched to objects. Each quad gets a fresh material, so a test may change it
    // through sharedMaterial() without touching the other quads.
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
    // The later camera is created first, so a pass order that merely followed creation would fail.
    // The masks pick one layer each; the quad left on its default layer matches neither and must
    // appear in no pass.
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
    // CamA sees layer 3 alone, while CamB keeps the default mask and sees all layers. So Strand is
    // logged for both cameras, and Culled, on layer 4, for CamB alone. The log also shows that one
    // camera is finished before the next begins.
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

// Both draw orders over one set of objects: the painter's order (no depth buffer) and the depth-tested one.
TEST_F(RenderSystemTest, DrawOrderWithAndWithoutADepthBuffer) {
    // With the camera at z = -10 the distances are Solid 15, both objects at z = 3 13, the ties
    // 12, NearGlass 11 and NearSolid 10.5. The three ties share a depth, so sorting order and then
    // creation order must separate them: TieA has 1, TieB and TieC have 2.
    camera("Cam", 0);
    quad("NearGlass", {0, 0, 1}, "Unlit/Transparent");
    quad("Solid", {0, 0, 5});
    quad("FarGlass", {0, 0, 3}, "Unlit/Transparent");
    quad("TieB", {0, 0, 2}, "Unlit/Transparent").getComponent<MeshRenderer>()->setSortingOrder(2);
    quad("TieA", {0, 0, 2}, "Unlit/Transparent").getComponent<MeshRenderer>()->setSortingOrder(1);
    quad("TieC", {0, 0, 2}, "Unlit/Transparent").getComponent<MeshRenderer>()->setSortingOrder(2);
    quad("NearSolid", {0, 0, 0.5f});
    quad("SolidBesideGlass", {0, 0, 3});
    struct Case {
        bool depthTested;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        // Sorting order first, then back to front, opaque before blended at one depth, then enabling order.
        {false, {"Solid", "SolidBesideGlass", "FarGlass", "NearGlass", "NearSolid", "TieA", "TieB", "TieC"}},
        // Opaque in scene order first, then blended back to front with ties by sorting and scene order.
        {true, {"Solid", "NearSolid", "SolidBesideGlass", "FarGlass", "TieA", "TieB", "TieC", "NearGlass"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depthTested ? "depth tested" : "painter's order");
        // The switch takes effect on the next step, so both orders come from the same renderer and
        // the same untouched objects.
        renderer->setDepthTested(c.depthTested);
        world.step(0.02f);
        ASSERT_EQ(passes.size(), 1u);
        EXPECT_EQ(passes[0].items, c.order);
        EXPECT_EQ(passes[0].depthTest, c.depthTested);
    }
}

// Only draws that can change a pixel reach the backend.
TEST_F(RenderSystemTest, DrawsThatChangeNoPixelAreSkipped) {
    camera("Cam", 0); // orthographic, 10 units high, 20 wide at 200 x 100
    quad("Shown", {});
    quad("ClearTint", {1, 0, 0}, "Unlit/Transparent")
        .getComponent<MeshRenderer>()
        ->sharedMaterial()
        ->setColor({1, 1, 1, 0});
    // An opaque material draws whatever its alpha says.
    quad("OpaqueClearTint", {2, 0, 0}).getComponent<MeshRenderer>()->sharedMaterial()->setColor({1, 1, 1, 0});
    // The group's alpha of 0 multiplies into the quad below it, which is then skipped although its
    // own material is opaque.
    Object& group = world.createObject("Faded");
    group.addComponent<CanvasGroup>().setAlpha(0);
    quad("InFadedGroup", {}, "Unlit/Color", &group);
    // One fully clear picture is used twice: under a blending shader it can change nothing and is
    // skipped, under an opaque shader its alpha is ignored and the quad is drawn.
    auto clear = Ref<Texture>::make(4, 4);
    clear->fill({1, 1, 1, 0});
    clear->apply();
    quad("ClearPicture", {}, "Sprites/Default").getComponent<MeshRenderer>()->sharedMaterial()->setMainTexture(clear);
    quad("ClearPictureOpaque", {}).getComponent<MeshRenderer>()->sharedMaterial()->setMainTexture(clear);
    auto onePixel = Ref<Texture>::make(4, 4);
    onePixel->fill({1, 1, 1, 0});
    // A single faint texel is enough to keep the draw: 0.01 of 255 is still above zero once stored
    // as a byte.
    onePixel->setPixel(3, 3, {1, 1, 1, 0.01f});
    onePixel->apply();
    quad("OnePixelShows", {}, "Sprites/Default")
        .getComponent<MeshRenderer>()
        ->sharedMaterial()
        ->setMainTexture(onePixel);
    // The view spans x from -10 to 10 and y from -5 to 5, and a quad reaches half a unit from its
    // centre. At -10.6 it ends at -10.1, outside; at -10.4 it ends at -9.9 and is kept. At y = 5.6
    // it starts at 5.1, above the view. The last quad sits one unit behind the camera at z = -10.
    quad("LeftOfView", {-10.6f, 0, 0});
    quad("TouchesLeftEdge", {-10.4f, 0, 0});
    quad("AboveView", {0, 5.6f, 0});
    quad("BehindCamera", {0, 0, -11});
    world.step(0.02f);
    ASSERT_EQ(passes.size(), 1u);
    // Sorted by name because this test is about which quads are drawn, not in what order.
    std::vector<std::string> drawn = passes[0].items;
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<std::string>{"ClearPictureOpaque", "OnePixelShows", "OpaqueClearTint", "Shown",
                                               "TouchesLeftEdge"}));

    // A picture painted visible again is drawn again.
    clear->setPixel(0, 0, {1, 1, 1, 1});
    // The new pixel counts once apply() raises the texture's version; a remembered "fully
    // transparent" answer would otherwise keep the quad hidden.
    clear->apply();
    group.getComponent<CanvasGroup>()->setAlpha(0.5f);
    world.step(0.02f);
    drawn = passes[0].items;
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "ClearPicture"), drawn.end());
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "InFadedGroup"), drawn.end());
}

// The renderer keeps live lists instead of walking the scene: they must follow every change of state.
TEST_F(RenderSystemTest, LiveListsFollowEnablingActivationGroupsAndDestruction) {
    camera("Cam", 0);
    Object& parent = world.createObject("Parent");
    Object& child = quad("Child", {}, "Unlit/Color", &parent);
    Object& other = quad("Other", {0, 0, 1});
    // Steps one frame and returns the first pass's names. The check for an empty list keeps the
    // index valid if a frame records no pass at all.
    auto drawn = [&] {
        world.step(0.02f);
        return passes.empty() ? std::vector<std::string>{} : passes[0].items;
    };
    // Other lies at z = 1, behind Child at z = 0, so it is drawn first. The alpha checks below
    // rely on this: index 1 is Child.
    EXPECT_EQ(drawn(), (std::vector<std::string>{"Other", "Child"}));
    // Deactivating the parent must take the child's renderer off the list although nothing on the
    // child itself was changed.
    parent.setActive(false);
    EXPECT_EQ(drawn(), std::vector<std::string>{"Other"});
    parent.setActive(true);
    other.getComponent<MeshRenderer>()->setEnabled(false);
    EXPECT_EQ(drawn(), std::vector<std::string>{"Child"});
    other.getComponent<MeshRenderer>()->setEnabled(true);

    // A group above the child fades it; switched off or destroyed, it no longer does.
    auto& group = parent.addComponent<CanvasGroup>();
    group.setAlpha(0.5f);
    world.step(0.02f);
    ASSERT_EQ(passes[0].items.size(), 2u);
    EXPECT_FLOAT_EQ(passes[0].alphas[1], 0.5f);
    group.setEnabled(false);
    world.step(0.02f);
    EXPECT_FLOAT_EQ(passes[0].alphas[1], 1.0f);
    group.setEnabled(true);
    child.setParent(nullptr); // out from under the group
    world.step(0.02f);
    EXPECT_FLOAT_EQ(passes[0].alphas[1], 1.0f);
    // Back under the group the fade returns, so the group has to be looked up again after each
    // change of parent and cannot be fixed when the renderer is added.
    child.setParent(&parent);
    world.step(0.02f);
    EXPECT_FLOAT_EQ(passes[0].alphas[1], 0.5f);
    // Destroying the parent takes its child and its group along, which leaves Other as the only
    // renderer.
    Object::destroy(&parent);
    EXPECT_EQ(drawn(), std::vector<std::string>{"Other"});
    Object::destroy(&other);
    EXPECT_TRUE(drawn().empty());
}

TEST_F(RenderSystemTest, HiddenRenderersAreNotDrawn) {
    camera("Cam", 0);
    quad("Shown", {});
    quad("Disabled", {}).getComponent<MeshRenderer>()->setEnabled(false);
    Object& parent = world.createObject("Parent");
    quad("UnderInactive", {}, "Unlit/Color", &parent);
    // Deactivated after the child was built, so a renderer that was already active has to
    // disappear, not just one created under an inactive parent.
    parent.setActive(false);
    // Both components stay enabled here; the missing mesh alone leaves nothing to draw.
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
    // Groups multiply down the tree: 0.5 from Outer times 0.5 from Inner gives the 0.25 expected
    // below. Alpha set through setGroupAlpha() counts just like alpha set through setAlpha().
    inner.addComponent<CanvasGroup>().setGroupAlpha(0.5f);
    quad("Faded", {}, "Unlit/Color", &inner);
    // Placed farther away so that it comes first in the list and the faded quad is found at index
    // 1.
    quad("Plain", {0, 0, 1});
    world.step(0.02f);
    ASSERT_EQ(passes.size(), 1u);
    ASSERT_EQ(passes[0].items.size(), 2u);
    EXPECT_EQ(passes[0].items[0], "Plain");
    EXPECT_EQ(passes[0].items[1], "Faded");
    EXPECT_FLOAT_EQ(passes[0].alphas[1], 0.25f);
    // "Unlit/Color" is opaque by name, but with an alpha below one it has to blend or the fade
    // would not be visible.
    EXPECT_TRUE(passes[0].transparent[1]);
}

TEST_F(RenderSystemTest, EnabledImageEffectsRunInComponentOrder) {
    Camera& cam = camera("Camera_Filter", 0);
    auto& gray = cam.object().addComponent<GrayscaleEffect>();
    // Added between the two others, so the expected list shows that a disabled effect is left out
    // without disturbing the order of its neighbours.
    cam.object().addComponent<GlowEffect>().setEnabled(false);
    cam.object().addComponent<SepiaEffect>();
    world.step(0.02f);
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_EQ(passes[0].effects, (std::vector<ImageEffectKind>{ImageEffectKind::Grayscale, ImageEffectKind::Sepia}));
    // The list of effects is gathered anew for the frame, so switching one off shows on the next
    // step.
    gray.setEnabled(false);
    world.step(0.02f);
    EXPECT_EQ(passes[0].effects, std::vector<ImageEffectKind>{ImageEffectKind::Sepia});
}

TEST_F(RenderSystemTest, ScreenSpaceRenderersDrawOnlyInTheOverlay) {
    camera("Cam", 0);
    quad("World", {});
    Object& hud = quad("Hud", {10, 10, 0});
    // The camera's mask would accept this quad, yet it must be missing from the camera's pass. It
    // moves to a second pass, which runs after the world and without a depth test, so the scene
    // cannot hide it.
    hud.getComponent<MeshRenderer>()->setScreenSpace(true);
    world.step(0.02f);
    ASSERT_EQ(passes.size(), 2u);
    EXPECT_EQ(passes[0].items, std::vector<std::string>{"World"});
    EXPECT_EQ(passes[1].items, std::vector<std::string>{"Hud"});
    EXPECT_FALSE(passes[1].depthTest);
}

TEST_F(RenderSystemTest, HooksRunWithoutABackend) {
    World bare;
    // No backend is passed. Culling, hooks and draw counting still have to work, because game code
    // may depend on the hooks; only reading the screen back fails.
    auto& rs = bare.addSystem<RenderSystem>();
    std::vector<std::string> log;
    Object& cam = bare.createObject("Cam");
    cam.addComponent<Camera>();
    Object& o = bare.createObject("Thing");
    o.setPosition({0, 0, 5}); // in front of the camera
    o.addComponent<MeshFilter>(mesh);
    // It has no material either, and still counts as one draw.
    o.addComponent<MeshRenderer>();
    o.addComponent<DrawHook>().log = &log;
    bare.step(0.02f);
    EXPECT_EQ(log, std::vector<std::string>{"Thing@Cam"});
    EXPECT_EQ(rs.lastDrawCount(), 1);
    Texture t(4, 4);
    EXPECT_FALSE(rs.readScreen(t));
}

} // namespace
