#include "GlesFixture.h"

#include <algorithm>

#include "engine/render/GlowEffect.h"
#include "engine/render/GrayscaleEffect.h"
#include "engine/render/SepiaEffect.h"

using namespace eng;
using gles_test::GlesFixture;
using gles_test::near;
using gles_test::Rgb;

namespace {

// Screen is 160 x 120 and the cameras show y -5..5, so one world unit is 12 pixels.
constexpr int kCx = 80, kCy = 60;

class GlesRender : public GlesFixture {};

TEST_F(GlesRender, ColouredQuadCoversItsArea) {
    camera();
    quad("Red", {0, 0, 0}, {4, 4}, {1, 0, 0, 1});
    quad("Half", {-4, 3, 0}, {2, 2}, {0.5f, 0.25f, 1, 1});
    frame("coloured_quad");
    EXPECT_TRUE(near(at(kCx, kCy), {255, 0, 0}));
    EXPECT_TRUE(near(at(kCx + 23, kCy + 23), {255, 0, 0})); // just inside the 48 px square
    EXPECT_TRUE(near(at(kCx + 25, kCy), {0, 0, 0}));        // just outside
    EXPECT_TRUE(near(at(kCx - 48, kCy + 36), {128, 64, 255}));
    EXPECT_TRUE(near(at(2, 2), {0, 0, 0}));
}

TEST_F(GlesRender, TextureOffsetAndScalePlaceTheTexels) {
    // Texel (0,0) red, (1,0) green, (0,1) blue, (1,1) white: y counts from the bottom like v.
    auto tex = Ref<Texture>::make(2, 2, TextureFormat::RGB24);
    tex->setPixel(0, 0, {1, 0, 0, 1});
    tex->setPixel(1, 0, {0, 1, 0, 1});
    tex->setPixel(0, 1, {0, 0, 1, 1});
    tex->setPixel(1, 1, {1, 1, 1, 1});
    tex->setFilterMode(FilterMode::Point);
    tex->apply();

    struct Case {
        const char* name;
        Vec2 scale, offset;
        Rgb bottomLeft, bottomRight, topLeft, topRight;
    };
    const Case cases[] = {
        {"plain", {1, 1}, {0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}},
        {"one_texel", {0.5f, 0.5f}, {0.5f, 0}, {0, 255, 0}, {0, 255, 0}, {0, 255, 0}, {0, 255, 0}},
        {"shifted_up", {1, 1}, {0, 0.5f}, {0, 0, 255}, {255, 255, 255}, {255, 0, 0}, {0, 255, 0}},
        {"tiled", {2, 1}, {0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}},
    };
    camera();
    Object& q = quad("Picture", {0, 0, 0}, {160.0f / 12.0f, 10}, Color::white(), "Unlit/Texture");
    auto mat = q.getComponent<MeshRenderer>()->material();
    mat->setMainTexture(tex);
    for (const Case& c : cases) {
        mat->setMainTextureScale(c.scale);
        mat->setMainTextureOffset(c.offset);
        frame(std::string("texture_") + c.name);
        // Sample the middle of each screen quarter.
        EXPECT_TRUE(near(at(20, 15), c.bottomLeft)) << c.name;
        EXPECT_TRUE(near(at(150, 15), c.bottomRight)) << c.name;
        EXPECT_TRUE(near(at(20, 105), c.topLeft)) << c.name;
        EXPECT_TRUE(near(at(150, 105), c.topRight)) << c.name;
    }
    // Tiled twice across: the second quarter from the left repeats texel x = 1.
    mat->setMainTextureScale({2, 1});
    mat->setMainTextureOffset({0, 0});
    frame();
    EXPECT_TRUE(near(at(60, 15), {0, 255, 0}));
    EXPECT_TRUE(near(at(100, 15), {255, 0, 0}));
}

TEST_F(GlesRender, VertexColoursAreInterpolatedAndTinted) {
    camera();
    Object& q = quad("Rainbow", {0, 0, 0}, {10, 10}, Color::white());
    auto mesh = Ref<Mesh>::make(Mesh::quad(10, 10));
    mesh->colors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}};
    mesh->markChanged();
    q.getComponent<MeshFilter>()->setMesh(mesh);
    frame("vertex_colours");
    // Corners of the 120 px square start at (20, 0).
    EXPECT_TRUE(near(at(21, 1), {255, 0, 0}, 8));
    EXPECT_TRUE(near(at(138, 1), {0, 255, 0}, 8));
    EXPECT_TRUE(near(at(138, 118), {0, 0, 255}, 8));
    EXPECT_TRUE(near(at(21, 118), {255, 255, 255}, 8));
    // The centre lies on the diagonal from vertex 0 to vertex 2.
    EXPECT_TRUE(near(at(kCx, kCy), {128, 0, 128}, 6));

    q.getComponent<MeshRenderer>()->setTint({1, 0, 0, 1});
    frame();
    EXPECT_TRUE(near(at(138, 1), {0, 0, 0}, 8)); // green vertex times a red tint
    EXPECT_TRUE(near(at(21, 118), {255, 0, 0}, 8));
}

TEST_F(GlesRender, TransparentQuadsBlendBackToFront) {
    struct Case {
        const char* name;
        float redZ, blueZ;
        int redOrder, blueOrder;
        Rgb expected;
    };
    // Blue first then red: red * 0.5 + (blue * 0.5) * 0.5. The other way round the blue wins.
    const Case cases[] = {
        {"by_depth", 1, 2, 0, 0, {128, 0, 64}},
        {"by_depth_reversed", 2, 1, 0, 0, {64, 0, 128}},
        {"by_sorting_order", 1, 1, 1, 0, {128, 0, 64}},
        {"scene_order_last", 1, 1, 0, 0, {64, 0, 128}},
    };
    camera();
    // The red quad comes first in the scene, so depth (and then sorting order) must override scene order.
    Object& red = quad("Red", {}, {6, 6}, {1, 0, 0, 0.5f}, "Unlit/Transparent");
    Object& blue = quad("Blue", {}, {6, 6}, {0, 0, 1, 0.5f}, "Unlit/Transparent");
    for (const Case& c : cases) {
        red.setPosition({0, 0, c.redZ});
        blue.setPosition({0, 0, c.blueZ});
        red.getComponent<MeshRenderer>()->setSortingOrder(c.redOrder);
        blue.getComponent<MeshRenderer>()->setSortingOrder(c.blueOrder);
        frame(std::string("transparent_") + c.name);
        EXPECT_TRUE(near(at(kCx, kCy), c.expected)) << c.name;
    }
}

TEST_F(GlesRender, OpaqueLookingDrawsStillLetThroughWhatShouldShow) {
    // A blue picture over a red quad. Blended draws whose source is opaque everywhere are drawn with
    // blending off; any alpha below 1 (picture, material, group or vertex colour) must still blend.
    struct Case {
        const char* name;
        float texelAlpha, materialAlpha, vertexAlpha;
        Rgb expected;
    };
    const Case cases[] = {
        {"opaque", 1, 1, 1, {0, 0, 255}},
        {"half_material", 1, 0.5f, 1, {128, 0, 128}},
        {"half_vertices", 1, 1, 0.5f, {128, 0, 128}},
        {"half_texel", 0.5f, 1, 1, {128, 0, 128}},
        {"clear_texel", 0, 1, 1, {255, 0, 0}},
    };
    camera();
    quad("Red", {0, 0, 1}, {8, 8}, {1, 0, 0, 1});
    Object& front = quad("Picture", {0, 0, 0}, {6, 6}, Color::white(), "Unlit/Transparent");
    auto* r = front.getComponent<MeshRenderer>();
    for (const Case& c : cases) {
        auto tex = Ref<Texture>::make(4, 4);
        tex->fill({0, 0, 1, 1});
        tex->setPixel(1, 1, {0, 0, 1, c.texelAlpha});
        tex->setPixel(2, 1, {0, 0, 1, c.texelAlpha});
        tex->setPixel(1, 2, {0, 0, 1, c.texelAlpha});
        tex->setPixel(2, 2, {0, 0, 1, c.texelAlpha});
        tex->setFilterMode(FilterMode::Point);
        tex->apply();
        r->material()->setMainTexture(tex);
        r->material()->setColor({1, 1, 1, c.materialAlpha});
        auto mesh = Ref<Mesh>::make(Mesh::quad(6, 6));
        mesh->colors.assign(4, {1, 1, 1, c.vertexAlpha});
        mesh->markChanged();
        front.getComponent<MeshFilter>()->setMesh(mesh);
        frame(std::string("opaque_looking_") + c.name);
        // The centre shows the middle texels; a corner of the picture only its opaque rim.
        EXPECT_TRUE(near(at(kCx, kCy), c.expected)) << c.name;
        EXPECT_TRUE(
            near(at(kCx - 30, kCy - 30), c.materialAlpha < 1 || c.vertexAlpha < 1 ? Rgb{128, 0, 128} : Rgb{0, 0, 255}))
            << c.name;
    }
}

TEST_F(GlesRender, CamerasDrawTheirLayersIntoTheirViewportsInDepthOrder) {
    Camera& left = camera("Left", {0.1f, 0.1f, 0.1f, 1});
    left.setRect({0, 0, 0.5f, 1});
    left.setCullingMask(1u << 8);
    Camera& right = camera("Right", {0.1f, 0.1f, 0.1f, 1});
    right.setRect({0.5f, 0, 0.5f, 1});
    right.setCullingMask(1u << 9);
    right.setDepth(1);
    Camera& top = camera("Overlay");
    top.setDepth(2);
    top.setClearFlags(CameraClearFlags::DepthOnly);
    top.setCullingMask(1u << 10);

    quad("RedEverywhere", {0, 0, 1}, {30, 30}, {1, 0, 0, 1}).setLayer(8);
    quad("GreenEverywhere", {0, 0, 1}, {30, 30}, {0, 1, 0, 1}).setLayer(9);
    quad("WhiteDot", {0, 0, 5}, {1, 1}, {1, 1, 1, 1}).setLayer(10);
    frame("two_cameras");
    EXPECT_TRUE(near(at(20, kCy), {255, 0, 0}));
    EXPECT_TRUE(near(at(140, kCy), {0, 255, 0}));
    // The overlay camera keeps the colour and draws its dot over both halves; its dot sits behind the
    // big quads in z, but each camera clears depth first.
    EXPECT_TRUE(near(at(kCx, kCy), {255, 255, 255}));
    EXPECT_TRUE(near(at(kCx - 20, kCy + 40), {255, 0, 0}));
}

TEST_F(GlesRender, RenderTextureReadsBackUprightAndShowsUpright) {
    auto rt = Ref<RenderTexture>::make(64, 32, 24);
    Camera& capture = camera("Capture", {0, 0, 0.5f, 1});
    capture.setTargetTexture(rt);
    capture.setCullingMask(~(1u << 5));
    // Yellow over the upper half of the capture's view (y 0..5).
    quad("Sky", {0, 2.5f, 0}, {40, 5}, {1, 1, 0, 1});

    // The screen camera only sees a quad that shows the render texture.
    Camera& screenCam = camera("Screen");
    screenCam.setDepth(1);
    screenCam.setCullingMask(1u << 5);
    Object& display = quad("Display", {0, 0, 0}, {160.0f / 12.0f, 10}, Color::white(), "Unlit/Texture");
    display.setLayer(5);
    display.getComponent<MeshRenderer>()->material()->setMainTexture(rt->colorTexture());
    frame("render_texture_on_screen");

    Texture photo(64, 32, TextureFormat::RGB24);
    ASSERT_TRUE(renderer->readPixels(*rt, photo));
    save("render_texture_readback", photo);
    EXPECT_EQ(photo.getPixel(32, 28), (Color{1, 1, 0, 1}));
    EXPECT_EQ(Texture::toByte(photo.getPixel(32, 3).b), 128);
    EXPECT_EQ(Texture::toByte(photo.getPixel(32, 3).r), 0);
    // Image order: the first stored row is the top of the picture.
    EXPECT_EQ(photo.data()[0], 255);
    EXPECT_EQ(photo.data()[2], 0);
    // Shown on the screen quad it is upright too.
    EXPECT_TRUE(near(at(kCx, 110), {255, 255, 0}));
    EXPECT_TRUE(near(at(kCx, 10), {0, 0, 128}));

    // A part of the picture lands where asked in the destination.
    Texture part(8, 8, TextureFormat::RGB24);
    ASSERT_TRUE(renderer->readPixels(*rt, Rect{0, 28, 4, 4}, part, 2, 2));
    EXPECT_EQ(part.getPixel(3, 3), (Color{1, 1, 0, 1}));
    EXPECT_EQ(part.getPixel(0, 0), (Color{0, 0, 0, 1}));
}

TEST_F(GlesRender, BlendingKeepsTheDestinationOpaque) {
    auto rt = Ref<RenderTexture>::make(32, 32, 24);
    Camera& cam = camera("Capture", {0.2f, 0.2f, 0.2f, 1});
    cam.setTargetTexture(rt);
    quad("Glass", {0, 0, 1}, {20, 20}, {1, 1, 1, 0.3f}, "Unlit/Transparent");
    quad("Spark", {0, 0, 0.5f}, {20, 20}, {0, 0, 1, 0.5f}, "Particles/Additive");
    world.step(0.02f);
    Texture rgba(32, 32, TextureFormat::RGBA32);
    ASSERT_TRUE(renderer->readPixels(*rt, rgba));
    save("blending_alpha", rgba);
    Color c = rgba.getPixel(16, 16);
    EXPECT_EQ(Texture::toByte(c.a), 255);
    // 0.2 * 0.7 + 0.3 = 0.44 grey, plus half blue added.
    EXPECT_NEAR(c.r, 0.44f, 0.02f);
    EXPECT_NEAR(c.b, 0.94f, 0.02f);
}

TEST_F(GlesRender, GrayscaleAndSepiaRecolourOnlyTheirCamerasViewport) {
    Camera& left = camera("Filtered", {0.5f, 0.5f, 0.5f, 1});
    left.setRect({0, 0, 0.5f, 1});
    auto& gray = left.object().addComponent<GrayscaleEffect>();
    auto& sepia = left.object().addComponent<SepiaEffect>();
    sepia.setEnabled(false);
    Camera& right = camera("Plain", {0.5f, 0.5f, 0.5f, 1});
    right.setRect({0.5f, 0, 0.5f, 1});
    quad("Red", {0, 0, 0}, {30, 4}, {1, 0, 0, 1});

    frame("effect_grayscale");
    EXPECT_TRUE(near(at(20, kCy), {76, 76, 76}));
    EXPECT_TRUE(near(at(140, kCy), {255, 0, 0}));

    gray.setEnabled(false);
    sepia.setEnabled(true);
    frame("effect_sepia");
    // Mid grey in sepia: (0.5 * 1.351, 0.5 * 1.203, 0.5 * 0.937).
    EXPECT_TRUE(near(at(20, 10), {172, 153, 119}));
    EXPECT_TRUE(near(at(140, 10), {128, 128, 128}));

    sepia.amount = 0;
    frame();
    EXPECT_TRUE(near(at(20, kCy), {255, 0, 0}));
}

// The booth's arrangement: the main camera draws, a second camera that sees nothing runs the filters
// over the whole picture. Every pixel must come out as the formula makes it from the unfiltered
// picture (no shifted, flipped or stale texel), also when two filters run one after the other.
TEST_F(GlesRender, WholePictureFiltersRecolourEveryPixelByTheFormula) {
    struct Case {
        const char* name;
        float grayAmount, sepiaAmount; // below 0: that filter is off
    };
    const Case cases[] = {
        {"gray", 1, -1},
        {"gray_half", 0.5f, -1},
        {"sepia", -1, 1},
        {"gray_then_sepia", 1, 1},
    };
    camera("Main", {0.1f, 0.3f, 0.6f, 1});
    quad("Red", {-3, 1, 0}, {3, 5}, {1, 0, 0, 1});
    quad("Lime", {2, -2, 0}, {5, 3}, {0.6f, 1, 0.2f, 1});
    quad("Glass", {0, 0, -1}, {4, 4}, {1, 1, 1, 0.4f}, "Unlit/Transparent");
    // A ramp of texels one pixel wide each, so a texel off by one shows.
    auto ramp = Ref<Texture>::make(160, 1, TextureFormat::RGB24);
    for (int x = 0; x < 160; ++x)
        ramp->setPixel(x, 0, {static_cast<float>(x) / 159.0f, static_cast<float>(x % 7) / 6.0f, 0.5f, 1});
    ramp->setFilterMode(FilterMode::Point);
    ramp->apply();
    Object& strip = quad("Ramp", {0, -4, 0}, {160.0f / 12.0f, 1}, Color::white(), "Unlit/Texture");
    strip.getComponent<MeshRenderer>()->material()->setMainTexture(ramp);

    Camera& filterCam = camera("Filter");
    filterCam.setDepth(1);
    filterCam.setCullingMask(0);
    filterCam.setClearFlags(CameraClearFlags::Nothing);
    auto& gray = filterCam.object().addComponent<GrayscaleEffect>();
    auto& sepia = filterCam.object().addComponent<SepiaEffect>();
    gray.setEnabled(false);
    sepia.setEnabled(false);
    const Texture plain = frame("whole_filter_none");

    auto grayOf = [](Color c, float amount) {
        const float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
        return Color{c.r + (l - c.r) * amount, c.g + (l - c.g) * amount, c.b + (l - c.b) * amount, c.a};
    };
    auto sepiaOf = [](Color c, float amount) {
        const float r = std::min(1.0f, 0.393f * c.r + 0.769f * c.g + 0.189f * c.b);
        const float g = std::min(1.0f, 0.349f * c.r + 0.686f * c.g + 0.168f * c.b);
        const float b = std::min(1.0f, 0.272f * c.r + 0.534f * c.g + 0.131f * c.b);
        return Color{c.r + (r - c.r) * amount, c.g + (g - c.g) * amount, c.b + (b - c.b) * amount, c.a};
    };
    for (const Case& c : cases) {
        gray.amount = c.grayAmount;
        gray.setEnabled(c.grayAmount >= 0);
        sepia.amount = c.sepiaAmount;
        sepia.setEnabled(c.sepiaAmount >= 0);
        frame(std::string("whole_filter_") + c.name);
        int wrong = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                Color want = plain.getPixel(x, y);
                if (c.grayAmount >= 0)
                    want = grayOf(want, c.grayAmount);
                if (c.sepiaAmount >= 0)
                    want = sepiaOf(want, c.sepiaAmount);
                const Rgb expected{Texture::toByte(want.r), Texture::toByte(want.g), Texture::toByte(want.b)};
                if (!near(at(x, y), expected, 2) && ++wrong <= 3)
                    ADD_FAILURE() << c.name << ": pixel " << x << ", " << y;
            }
        EXPECT_EQ(wrong, 0) << c.name;
    }
}

// A filter on a camera that draws into a render texture: the filtered picture is what is read back and
// what a material showing the texture draws, frame after frame.
TEST_F(GlesRender, FilteredRenderTextureIsWhatIsReadAndShown) {
    auto rt = Ref<RenderTexture>::make(64, 32, 24);
    Camera& capture = camera("Capture", {0, 0, 1, 1});
    capture.setTargetTexture(rt);
    capture.setCullingMask(~(1u << 5));
    capture.object().addComponent<GrayscaleEffect>();
    quad("Sky", {0, 2.5f, 0}, {40, 5}, {1, 0, 0, 1});
    Camera& screenCam = camera("Screen");
    screenCam.setDepth(1);
    screenCam.setCullingMask(1u << 5);
    Object& display = quad("Display", {0, 0, 0}, {160.0f / 12.0f, 10}, Color::white(), "Unlit/Texture");
    display.setLayer(5);
    display.getComponent<MeshRenderer>()->material()->setMainTexture(rt->colorTexture());
    for (int i = 0; i < 3; ++i) {
        frame(i == 0 ? "filtered_render_texture" : "");
        Texture photo(64, 32, TextureFormat::RGB24);
        ASSERT_TRUE(renderer->readPixels(*rt, photo));
        // Red is 76 grey, the blue background 29 grey.
        EXPECT_EQ(Texture::toByte(photo.getPixel(32, 28).r), 76) << "frame " << i;
        EXPECT_EQ(Texture::toByte(photo.getPixel(32, 28).b), 76) << "frame " << i;
        EXPECT_EQ(Texture::toByte(photo.getPixel(32, 3).g), 29) << "frame " << i;
        EXPECT_TRUE(near(at(kCx, 110), {76, 76, 76})) << "frame " << i;
        EXPECT_TRUE(near(at(kCx, 10), {29, 29, 29})) << "frame " << i;
    }
}

TEST_F(GlesRender, GlowSpreadsLightAroundBrightParts) {
    Camera& cam = camera();
    quad("Star", {0, 0, 0}, {2, 2}, {1, 1, 1, 1});
    frame("effect_glow_off");
    const Rgb outsideOff = at(kCx + 16, kCy);
    EXPECT_TRUE(near(outsideOff, {0, 0, 0}));

    auto& glow = cam.object().addComponent<GlowEffect>();
    glow.tint = {1, 0.8f, 0.4f, 1};
    frame("effect_glow_on");
    const Rgb outsideOn = at(kCx + 16, kCy);
    EXPECT_GT(outsideOn.r, 20);
    EXPECT_GT(outsideOn.r, outsideOn.b); // the halo takes the tint
    EXPECT_TRUE(near(at(kCx, kCy), {255, 255, 255}));
    EXPECT_TRUE(near(at(3, 3), {0, 0, 0})); // far corners stay dark
}

// A camera drawing into the right half only: the halo is gathered from and added onto its own
// viewport, never onto the half beside it.
TEST_F(GlesRender, GlowStaysInsideItsCamerasViewport) {
    Camera& cam = camera();
    cam.setRect({0.5f, 0, 0.5f, 1});
    // 12 px per unit: the star spans pixels 78 … 102, cut at the viewport's left edge (pixel 80).
    quad("Star", {-2.5f, 0, 0}, {2, 2}, {1, 1, 1, 1});
    cam.object().addComponent<GlowEffect>();
    frame("effect_glow_half");
    EXPECT_TRUE(near(at(90, kCy), {255, 255, 255}));
    EXPECT_GT(at(106, kCy).r, 20) << "halo beside the star";
    EXPECT_TRUE(near(at(76, kCy), {0, 0, 0})) << "the glow leaked across the viewport's edge";
}

// The glow over a whole picture (written afresh) and over part of one (added by blending) must agree:
// the left half of the screen and a render texture of that half's size show the same star.
TEST_F(GlesRender, GlowOverAWholePictureMatchesGlowOverPartOfOne) {
    auto rt = Ref<RenderTexture>::make(kWidth / 2, kHeight, 0);
    Camera& whole = camera("Whole");
    whole.setTargetTexture(rt);
    Camera& half = camera("Half");
    half.setRect({0, 0, 0.5f, 1});
    for (Camera* c : {&whole, &half}) {
        c->object().setPosition({-10.0f / 3.0f, 0, -10}); // both look at the left half's middle
        auto& glow = c->object().addComponent<GlowEffect>();
        glow.tint = {1, 0.8f, 0.4f, 1};
        glow.threshold = 0.3f;
    }
    quad("Star", {-10.0f / 3.0f, 0.5f, 0}, {1.5f, 2}, {1, 1, 0.6f, 1});
    quad("Dim", {-4, -2.5f, 0}, {1, 1}, {0.5f, 0.2f, 0.9f, 1});
    frame("glow_whole_vs_part");
    Texture picture(kWidth / 2, kHeight, TextureFormat::RGB24);
    ASSERT_TRUE(renderer->readPixels(*rt, picture));
    int wrong = 0, lit = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth / 2; ++x) {
            const Color c = picture.getPixel(x, y);
            const Rgb w{Texture::toByte(c.r), Texture::toByte(c.g), Texture::toByte(c.b)};
            lit += w.b > 0 && w.b < 150 ? 1 : 0; // halo, neither star nor background
            if (!near(at(x, y), w, 2) && ++wrong <= 3)
                ADD_FAILURE() << "pixel " << x << ", " << y;
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(lit, 100) << "no halo to compare";
}

TEST_F(GlesRender, ChangedMeshesAndTexturesAreUploadedAgain) {
    camera();
    Object& q = quad("Changing", {0, 0, 0}, {4, 4}, Color::white(), "Unlit/Texture");
    auto tex = Ref<Texture>::make(1, 1, TextureFormat::RGBA32);
    tex->fill({0, 1, 0, 1});
    tex->apply();
    q.getComponent<MeshRenderer>()->material()->setMainTexture(tex);
    frame();
    EXPECT_TRUE(near(at(kCx, kCy), {0, 255, 0}));

    tex->fill({1, 0, 1, 1});
    frame();
    EXPECT_TRUE(near(at(kCx, kCy), {0, 255, 0})) << "pixels are uploaded only after apply()";
    tex->apply();
    frame();
    EXPECT_TRUE(near(at(kCx, kCy), {255, 0, 255}));

    Mesh& m = *q.getComponent<MeshFilter>()->mesh();
    for (Vec3& v : m.vertices)
        v = v + Vec3{4, 0, 0};
    m.markChanged();
    frame();
    EXPECT_TRUE(near(at(kCx, kCy), {0, 0, 0}));
    EXPECT_TRUE(near(at(kCx + 48, kCy), {255, 0, 255}));
}

} // namespace

namespace {

// The photograph path: the read-back lands in the encoder's picture unconverted, bottom row first, and
// the JPEG comes out the right way up and the same as one coded from the texture read-back.
TEST_F(GlesRender, PhotographReadBackCodesUpright) {
    camera();
    quad("Top", {0, 2.5f, 0}, {20, 5}, {1, 0, 0, 1});     // upper half red
    quad("Bottom", {0, -2.5f, 0}, {20, 5}, {0, 0, 1, 1}); // lower half blue
    quad("Corner", {-7, -4, -1}, {2, 2}, {0, 1, 0, 0.5f}, "Unlit/Transparent");
    frame();
    Image raw;
    ASSERT_TRUE(renderer->readScreenBottomUp(raw));
    ASSERT_EQ(raw.width, kWidth);
    ASSERT_EQ(raw.height, kHeight);
    ASSERT_EQ(raw.channels, 4);
    // Row 0 of the read-back is the bottom of the screen.
    EXPECT_EQ(raw.pixel(kCx, 0)[2], 255);
    EXPECT_EQ(raw.pixel(kCx, kHeight - 1)[0], 255);
    EXPECT_EQ(raw.pixel(kCx, 0)[3], 255); // blending keeps the picture opaque

    const auto jpeg = encodeJpeg(raw, 90, RowOrder::BottomFirst);
    const auto decoded = decodeJpeg(jpeg);
    ASSERT_TRUE(decoded);
    const auto viaTexture = decodeJpeg(encodeJpeg(textureToImage(screen), 90));
    ASSERT_TRUE(viaTexture);
    EXPECT_EQ(decoded->pixels, viaTexture->pixels);
    const uint8_t* top = decoded->pixel(kCx, 5);
    const uint8_t* bottom = decoded->pixel(kCx, kHeight - 5);
    EXPECT_GT(top[0], 240);
    EXPECT_LT(top[2], 20);
    EXPECT_GT(bottom[2], 240);
    EXPECT_LT(bottom[0], 20);

    // Reading again reuses the picture; without a backend there is nothing to read.
    ASSERT_TRUE(renderer->readScreenBottomUp(raw));
    World bare;
    auto& none = bare.addSystem<RenderSystem>();
    EXPECT_FALSE(none.readScreenBottomUp(raw));
    EXPECT_TRUE(raw.empty());
}

} // namespace
