#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/backends/gles/GlesBackend.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/media/ImageCodec.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureImage.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace gles_test {

/// A byte colour read back from the screen.
struct Rgb {
    int r, g, b;
};

/// An off-screen GLES context shared by the tests of one process, a world with the GLES renderer,
/// and helpers to build quads and read back pixels.
class GlesFixture : public ::testing::Test {
  protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    static void SetUpTestSuite() {
        eng::WindowOptions o;
        o.headless = true;
        o.width = kWidth;
        o.height = kHeight;
        window() = eng::SdlWindow::create(o);
    }
    static void TearDownTestSuite() { window().reset(); }

    void SetUp() override {
        if (!window())
            GTEST_SKIP() << "no off-screen GLES context on this machine";
        eng::Screen::setSize(kWidth, kHeight);
        auto backend = eng::GlesBackend::create();
        ASSERT_TRUE(backend) << "GLES programs did not build";
        backend->setPresentEnabled(false);
        gles = backend.get();
        renderer = &world.addSystem<eng::RenderSystem>(std::move(backend));
    }

    /// An orthographic camera at z = -10 showing y -5..5 with a solid background.
    eng::Camera& camera(const char* name = "Main Camera", eng::Color bg = eng::Color::black()) {
        eng::Object& o = world.createObject(name);
        o.setPosition({0, 0, -10});
        auto& c = o.addComponent<eng::Camera>();
        c.setOrthographic(true);
        c.setOrthographicSize(5);
        c.setBackgroundColor(bg);
        return c;
    }

    /// A quad with its own material.
    eng::Object& quad(const char* name, eng::Vec3 pos, eng::Vec2 size, eng::Color colour,
                      const char* shader = "Unlit/Color") {
        eng::Object& o = world.createObject(name);
        o.setPosition(pos);
        o.addComponent<eng::MeshFilter>(eng::Ref<eng::Mesh>::make(eng::Mesh::quad(size.x, size.y)));
        auto m = eng::Ref<eng::Material>::make(shader);
        m->setColor(colour);
        o.addComponent<eng::MeshRenderer>(m);
        return o;
    }

    /// Steps one frame and reads the screen back.
    const eng::Texture& frame(const std::string& saveAs = {}) {
        world.step(0.02f);
        EXPECT_TRUE(renderer->readScreen(screen));
        if (!saveAs.empty())
            save(saveAs, screen);
        return screen;
    }

    /// Screen pixel at (x, y), origin bottom-left.
    Rgb at(int x, int y) const {
        eng::Color c = screen.getPixel(x, y);
        return {eng::Texture::toByte(c.r), eng::Texture::toByte(c.g), eng::Texture::toByte(c.b)};
    }

    /// Writes the picture as a PNG into $MS_TEST_OUTPUT/gles so it can be looked at.
    static void save(const std::string& name, const eng::Texture& t) {
        const char* out = std::getenv("MS_TEST_OUTPUT");
        if (!out)
            return;
        std::filesystem::path dir = std::filesystem::path(out) / "gles";
        std::filesystem::create_directories(dir);
        auto png = eng::encodePng(eng::textureToImage(t));
        std::ofstream(dir / (name + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }

    static std::unique_ptr<eng::SdlWindow>& window() {
        static std::unique_ptr<eng::SdlWindow> w;
        return w;
    }

    eng::World world;
    eng::RenderSystem* renderer = nullptr;
    eng::GlesBackend* gles = nullptr;
    eng::Texture screen;
};

/// True when each channel is within tol of the expected byte.
inline ::testing::AssertionResult near(Rgb got, Rgb want, int tol = 3) {
    if (std::abs(got.r - want.r) <= tol && std::abs(got.g - want.g) <= tol && std::abs(got.b - want.b) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << "), want (" << want.r
                                         << ", " << want.g << ", " << want.b << ")";
}

} // namespace gles_test
