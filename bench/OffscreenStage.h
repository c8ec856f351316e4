#pragma once
// An off-screen GL context with the renderer in a fresh world, for the benches that draw.
#include <memory>

#include "engine/backends/gles/GlesBackend.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/storage/Resources.h"

namespace bench {

struct OffscreenStage {
    std::unique_ptr<eng::SdlWindow> window;
    std::unique_ptr<eng::World> world;
    eng::RenderSystem* renderer = nullptr;
    eng::Texture onePixel{1, 1, eng::TextureFormat::RGB24};

    bool open(int width, int height) {
        eng::WindowOptions o;
        o.headless = true;
        o.width = width;
        o.height = height;
        window = eng::SdlWindow::create(o);
        if (!window)
            return false;
        auto backend = eng::GlesBackend::create();
        if (!backend)
            return false;
        backend->setPresentEnabled(false);
        world = std::make_unique<eng::World>();
        renderer = &world->addSystem<eng::RenderSystem>(std::move(backend));
        return true;
    }
    // A world without a window or renderer, for the figures of the logic alone.
    void openWithoutPicture() { world = std::make_unique<eng::World>(); }
    // Reading one pixel waits for the frame to finish without the cost of a full read-back; a stage
    // without a renderer has nothing to wait for.
    void waitForPicture() {
        if (renderer)
            renderer->readScreenPixels({0, 0, 1, 1}, onePixel);
    }

    ~OffscreenStage() {
        world.reset();
        eng::Resources::clear();
    }
};

} // namespace bench
