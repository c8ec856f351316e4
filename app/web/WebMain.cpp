// The game in the browser: the page's canvas, the browser's input, sound and storage, and the same
// content as the desktop executable. The browser calls the frame function once per display refresh.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "content/Content.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backends/gles/GlesBackend.h"
#include "engine/backends/web/StbTextRenderer.h"
#include "engine/backends/web/WebAudioOutput.h"
#include "engine/backends/web/WebCanvas.h"
#include "engine/backends/web/WebInput.h"
#include "engine/backends/web/WebPage.h"
#include "engine/backends/web/WebPictureGallery.h"
#include "engine/backends/web/WebPlatform.h"
#include "engine/backends/web/WebStorage.h"
#include "engine/backends/web/WebVorbis.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/PictureGallery.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureLoaders.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Gui.h"
#include "engine/ui/TextRenderer.h"
#include "game/flow/StartupNames.h"

namespace {

// Where the page's packed files and the stored data live in the browser's file system.
constexpr const char* kWebAssets = "/assets";
constexpr const char* kWebData = "/data";
constexpr const char* kWebFont = "/assets/fonts/game.otf";
// The page loads the files of the start-up and loading scenes before the game starts and the rest while
// they run; the rest's pack ends with this file.
constexpr const char* kWebRestMarker = "/assets/rest.ready";

struct WebGame {
    std::unique_ptr<eng::WebCanvas> canvas;
    std::unique_ptr<eng::WebInput> input;
    std::unique_ptr<eng::World> world;
    eng::GlesBackend* gles = nullptr;
    std::string scene;
    bool started = false;
    std::chrono::steady_clock::time_point last;
    long long frames = 0;
};

WebGame& webGame() {
    static WebGame g;
    return g;
}

void startWebGame(WebGame& g) {
    g.world = std::make_unique<eng::World>();
    eng::InputSystem::get();
    std::unique_ptr<eng::GlesBackend> gles = eng::GlesBackend::create();
    g.gles = gles.get();
    g.world->addSystem<eng::RenderSystem>(std::move(gles));
    g.world->ensureSystem<eng::Gui>();
    auto& audio = g.world->ensureSystem<eng::AudioSystem>();
    auto out = std::make_unique<eng::WebAudioOutput>();
    if (out->isOpen())
        audio.setOutput(std::move(out));
    registerContent(*g.world);
    // Other scenes wait for the rest of the files; until then the loading scene stays on screen.
    g.world->setSceneReadiness([ready = false](const std::string& name) mutable {
        if (!ready) {
            std::error_code ec;
            ready = std::filesystem::exists(kWebRestMarker, ec);
        }
        return ready || name == startup::StartupScene || name == startup::LoadingScene;
    });
    if (g.scene.empty() || !g.world->hasScene(g.scene))
        g.scene = defaultSceneName();
    g.world->loadScene(g.scene);
    g.last = std::chrono::steady_clock::now();
    g.started = true;
}

void webFrame() {
    WebGame& g = webGame();
    // The stored files come in first: the game reads its settings and looks at start-up.
    if (!g.started) {
        if (!eng::WebStorage::ready())
            return;
        startWebGame(g);
    }
    if (eng::Platform::quitRequested()) {
        // The game's own exit: the page shows that it has ended.
        eng::WebPage::stopFrames();
        eng::WebStorage::syncIfChanged();
        eng::WebPage::report("quit", 0);
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    const float real = std::chrono::duration<float>(now - g.last).count();
    g.last = now;
    g.canvas->follow();
    if (g.gles)
        g.gles->setPresentSize(g.canvas->width(), g.canvas->height());
    g.world->step(std::clamp(real, 0.0f, ms::kMaxFrameSeconds));
    if (eng::WebPage::finishFrames())
        g.canvas->finish();
    eng::WebStorage::syncIfChanged();
    ++g.frames;
    if (g.frames == 1)
        eng::WebPage::report("firstFrame", eng::WebPage::now());
    eng::WebPage::report("frameMs",
                         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - now).count());
}

} // namespace

int main() {
    WebGame& g = webGame();
    eng::Platform::setServices(std::make_unique<eng::WebPlatform>());
    eng::Files::setDataFolder(kWebData);
    eng::WebStorage::mount(kWebData);
    // Booth photographs are also offered as downloads unless the stored setting or the page's
    // ?no-picture-copy switches that off.
    eng::PictureGallery::install(std::make_unique<eng::WebPictureGallery>());
    eng::PictureGallery::setSwitchedOff(eng::WebPage::noPictureCopy());
    for (const char* sub : {"/textures", "/sounds"})
        eng::Resources::addAssetRoot(std::string(kWebAssets) + sub);
    eng::Resources::addAssetRoot(kWebAssets);
    eng::registerTextureFileLoaders();
    eng::registerVorbisDecoder();

    g.canvas = eng::WebCanvas::create("#canvas", eng::WebPage::keepPixels());
    if (!g.canvas) {
        eng::WebPage::report("noWebGL", 0);
        return 1;
    }
    g.input = std::make_unique<eng::WebInput>(*g.canvas);
    if (auto tr = eng::StbTextRenderer::create(kWebFont))
        eng::TextRenderer::install(std::move(tr));
    g.scene = eng::WebPage::startScene();
    // Frames follow the display; the game's own frame-rate setting does not apply in a page.
    eng::WebPage::runFrames(webFrame);
    return 0;
}
