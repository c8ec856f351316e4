// The painter's order without a depth buffer must show what the depth-tested order showed: the game's
// scenes rendered both ways on the real GLES renderer, with the game's art, at fixed frame times.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "content/Content.h"
#include "engine/backends/gles/GlesBackend.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/backends/ttf/TtfTextRenderer.h"
#include "engine/core/Random.h"
#include "engine/media/ImageCodec.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureImage.h"
#include "engine/render/TextureLoaders.h"
#include "engine/scene/World.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Gui.h"
#include "engine/ui/TextRenderer.h"
#include "support/PlayScenes.h"

namespace {

constexpr int kWidth = 640; // 16:10, like the 1280 x 800 the frame figures are taken at
constexpr int kHeight = 400;

struct Shot {
    const char* scene;
    int frames; // at 0.02 s
};

std::string shotName(const ::testing::TestParamInfo<Shot>& info) {
    return std::string(info.param.scene) + "_frame" + std::to_string(info.param.frames);
}

// Writes the picture as a PNG into $MS_TEST_OUTPUT/gles.
void save(const std::string& name, const eng::Image& image) {
    const char* out = std::getenv("MS_TEST_OUTPUT");
    if (!out)
        return;
    const std::filesystem::path dir = std::filesystem::path(out) / "gles";
    std::filesystem::create_directories(dir);
    const auto png = eng::encodePng(image);
    std::ofstream(dir / (name + ".png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

class PaintersOrder : public ::testing::TestWithParam<Shot> {
  protected:
    static void SetUpTestSuite() {
        eng::WindowOptions o;
        o.headless = true;
        o.width = kWidth;
        o.height = kHeight;
        window() = eng::SdlWindow::create(o);
        const std::filesystem::path assets = std::filesystem::path(MS_ASSETS_DIR);
        for (const char* sub : {"textures", "sounds"})
            eng::Resources::addAssetRoot(assets / sub);
        eng::Resources::addAssetRoot(std::filesystem::path(MS_SOURCE_DIR) / "assets");
        eng::registerTextureFileLoaders();
        if (auto tr = eng::TtfTextRenderer::create())
            eng::TextRenderer::install(std::move(tr));
    }
    static void TearDownTestSuite() {
        eng::Resources::clear();
        eng::TextRenderer::install(nullptr);
        window().reset();
    }

    static std::unique_ptr<eng::SdlWindow>& window() {
        static std::unique_ptr<eng::SdlWindow> w;
        return w;
    }

    // The scene after the given frames, drawn with or without the depth buffer.
    static eng::Image shoot(const Shot& shot, bool depthTested) {
        ms::test::resetSession();
        eng::Screen::setSize(kWidth, kHeight);
        eng::Random::seed(11);
        eng::World world;
        auto backend = eng::GlesBackend::create();
        EXPECT_TRUE(backend);
        if (!backend)
            return {};
        backend->setPresentEnabled(false);
        auto& renderer = world.addSystem<eng::RenderSystem>(std::move(backend));
        renderer.setDepthTested(depthTested);
        world.ensureSystem<eng::Gui>();
        registerContent(world);
        world.loadScene(shot.scene);
        world.runFrames(shot.frames, 0.02f);
        eng::Texture picture;
        EXPECT_TRUE(renderer.readScreen(picture));
        return eng::textureToImage(picture);
    }
};

TEST_P(PaintersOrder, ShowsWhatTheDepthTestedOrderShowed) {
    if (!window())
        GTEST_SKIP() << "no off-screen GLES context on this machine";
    const Shot shot = GetParam();
    const eng::Image reference = shoot(shot, true);
    const eng::Image painted = shoot(shot, false);
    ASSERT_EQ(reference.width, kWidth);
    ASSERT_EQ(painted.width, kWidth);
    ASSERT_EQ(reference.pixels.size(), painted.pixels.size());

    // Rounding may differ in a few blended pixels; an item drawn in the wrong order shows as a patch.
    constexpr int kChannelTolerance = 6;
    constexpr double kMaxDifferentShare = 0.0002; // 51 pixels
    int different = 0, worst = 0;
    const int ch = reference.channels;
    for (std::size_t p = 0; p + static_cast<std::size_t>(ch) <= reference.pixels.size(); p += ch) {
        int d = 0;
        for (int c = 0; c < 3; ++c)
            d = std::max(d, std::abs(reference.pixels[p + c] - painted.pixels[p + c]));
        worst = std::max(worst, d);
        if (d > kChannelTolerance)
            ++different;
    }
    const double share = static_cast<double>(different) / (static_cast<double>(kWidth) * kHeight);
    if (share > kMaxDifferentShare) {
        // Both pictures go to $MS_TEST_OUTPUT/gles to be looked at.
        save(std::string(shot.scene) + "_depth", reference);
        save(std::string(shot.scene) + "_painter", painted);
    }
    EXPECT_LE(share, kMaxDifferentShare) << different << " pixels differ by more than " << kChannelTolerance
                                         << " (worst " << worst << ")";
}

// Mid fade-in (the fade cover half transparent), after it (the cover at alpha 0) and later on.
INSTANTIATE_TEST_SUITE_P(Scenes, PaintersOrder,
                         ::testing::Values(Shot{"Menu", 40}, Shot{"s_sporty", 30}, Shot{"s_sporty", 100},
                                           Shot{"s_girly", 100}, Shot{"s_nerd", 100}, Shot{"s_halfinger", 100},
                                           Shot{"s_kid", 160}),
                         shotName);

} // namespace
