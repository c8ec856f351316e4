// The game executable: opens the window (or an off-screen context), registers the content, runs the
// frame loop and writes the requested screenshots.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "AppOptions.h"
#include "LaunchChecks.h"
#include "RandomPlayer.h"
#include "content/Content.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backends/gles/GlesBackend.h"
#include "engine/backends/sdl/SdlEventPump.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/backends/sdlaudio/SdlAudioOutput.h"
#include "engine/backends/ttf/TtfTextRenderer.h"
#include "engine/backends/vorbis/VorbisDecoder.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/media/ImageCodec.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/PictureGallery.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureImage.h"
#include "engine/render/TextureLoaders.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Gui.h"
#include "engine/ui/TextRenderer.h"
#include "game/core/Pub_FindName.h"
#include "game/core/SceneNames.h"
#include "game/flow/J_Menu_LoadRatingOBJ.h"
#include "game/persistence/AutoSave.h"
#include "game/persistence/LookFiles.h"
#include "game/photo/ImageSaver.h"

namespace {

constexpr int kDefaultEvery = 60;
constexpr int kWindowedFps = 60;

// Writes the last drawn frame as a PNG. The file goes through the same temporary file and rename as
// every saved file, so a full disk leaves an older picture of that name whole.
// Writes the play scene's look document for a photograph of that name in the data folder, as leaving
// the scene with a photograph does.
bool keepLook(const std::string& photo) {
    if (!look::isSafeName(photo, "manestreet --keep-look"))
        return false;
    eng::Object* booth = eng::Object::find(names::ToolbarPhoto);
    AutoSave* save = booth ? booth->getComponent<AutoSave>() : nullptr;
    if (!save) {
        eng::logError("manestreet: --keep-look needs a play scene");
        return false;
    }
    return save->GetPathSave(eng::Files::persistentDataPath() + "/" + photo);
}

bool writeScreenshot(eng::RenderSystem& renderer, const std::filesystem::path& file) {
    eng::Texture shot;
    if (!renderer.readScreen(shot)) {
        eng::logError("manestreet: no picture to write to \"" + file.string() + "\" (nothing was drawn)");
        return false;
    }
    std::vector<std::uint8_t> png = eng::encodePng(eng::textureToImage(shot));
    if (png.empty()) {
        eng::logError("manestreet: PNG encoding failed for \"" + file.string() + "\"");
        return false;
    }
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(file, ec);
    if (ec) {
        eng::logError("manestreet: cannot write \"" + file.string() + "\": " + ec.message());
        return false;
    }
    if (!eng::Files::writeAllBytes(eng::FileLocation::absolute(full), png))
        return false; // Files logged why
    eng::logInfo("manestreet: wrote " + file.string());
    return true;
}

std::filesystem::path assetsFolder(const char* argv0) {
    // Next to the executable first (installed layout), then the build's rendered assets, then the source tree
    // the build came from.
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::canonical(argv0, ec);
    if (!ec) {
        for (auto p : {exe.parent_path() / "assets", exe.parent_path().parent_path() / "assets"})
            if (std::filesystem::is_directory(p, ec))
                return p;
    }
#ifdef MS_ASSETS_DIR
    if (std::filesystem::is_directory(MS_ASSETS_DIR, ec))
        return MS_ASSETS_DIR;
#endif
#ifdef MS_SOURCE_DIR
    return std::filesystem::path(MS_SOURCE_DIR) / "assets";
#else
    return "assets";
#endif
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto parsed = ms::parseAppOptions(args, error);
    if (!parsed) {
        eng::logError("manestreet: " + error);
        return 2;
    }
    const ms::AppOptions opt = *parsed;
    if (opt.help) {
        std::fputs(ms::appUsage().c_str(), stdout);
        return 0;
    }

    // A script is read and checked before anything opens, so a bad one stops the run at once.
    std::unique_ptr<eng::ScriptedInput> script;
    if (!opt.script.empty()) {
        script = eng::ScriptedInput::fromFile(opt.script);
        if (!script || script->errorCount() > 0)
            return 2; // the reason, with the file and line, is logged
    }

    if (!opt.lang.empty()) {
        auto language = ms::languageOverrideFor(opt.lang);
        if (!language) {
            eng::logError("manestreet: --lang wants a language such as en, de, jp, zh_tw or German, not " +
                          ms::quotedArg(opt.lang));
            return 2;
        }
        eng::Platform::setLanguageOverride(*language);
    }
    const bool noDisplay = !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
    const bool headless = opt.headless || noDisplay;
    if (!opt.dataDir.empty()) {
        if (auto problem = ms::dataDirProblem(opt.dataDir)) {
            eng::logError("manestreet: " + *problem);
            return 2;
        }
        eng::Files::setDataFolder(opt.dataDir);
    }
    // An unwritable data folder is swapped for a temporary copy that goes at the end of the run.
    const ms::DataFolderGuard dataFolder;
    eng::Files::removeLeftoverTemporaries();
    // Booth photographs are also copied to the user's Pictures folder unless switched off. A headless run
    // (tests, demos, screenshot scripts) copies only into a Pictures folder named in XDG_PICTURES_DIR, so
    // it never fills the home of the machine it runs on.
    eng::PictureGallery::install(std::make_unique<eng::DesktopPictureFolder>(std::string(ImageSaver::kPictureTitle)));
    eng::PictureGallery::setSwitchedOff(opt.noPictureCopy || (headless && !std::getenv("XDG_PICTURES_DIR")));
    if (opt.seed)
        eng::Random::seed(*opt.seed);
    else if (opt.randomPlay)
        eng::Random::seed(*opt.randomPlay); // the same seed plays the same session
    // The asset pipelines write textures/ and sounds/ under the build's assets folder.
    const std::filesystem::path assets = assetsFolder(argv[0]);
    std::error_code ec;
    for (const char* sub : {"textures", "sounds"})
        if (std::filesystem::is_directory(assets / sub, ec))
            eng::Resources::addAssetRoot(assets / sub);
    eng::Resources::addAssetRoot(assets);
    eng::registerTextureFileLoaders();
    eng::registerVorbisDecoder();

    eng::WindowOptions wo;
    wo.width = opt.width;
    wo.height = opt.height;
    wo.fullscreen = opt.fullscreen;
    wo.headless = headless;
    std::unique_ptr<eng::SdlWindow> window = eng::SdlWindow::create(wo);
    if (!window && !headless) {
        eng::logWarning("manestreet: no window; drawing off screen instead");
        wo.headless = true;
        window = eng::SdlWindow::create(wo);
    }
    if (!window) {
        // The game still runs (logic, input scripts); nothing is drawn.
        eng::logError("manestreet: no graphics context; running without drawing");
        eng::Screen::setSize(opt.width, opt.height);
    }

    if (auto tr = eng::TtfTextRenderer::create())
        eng::TextRenderer::install(std::move(tr));

    int exitCode = 0;
    {
        eng::World world;
        eng::InputSystem::get();
        std::unique_ptr<eng::GlesBackend> gles = window ? eng::GlesBackend::create() : nullptr;
        if (gles)
            gles->setPresentEnabled(!window->headless());
        eng::GlesBackend* glesView = gles.get();
        auto& renderer = world.addSystem<eng::RenderSystem>(std::move(gles));
        world.ensureSystem<eng::Gui>();
        // Headless runs keep the null output: tests and demos ask what plays, nothing is heard.
        auto& audio = world.ensureSystem<eng::AudioSystem>();
        if (!headless) {
            auto out = std::make_unique<eng::SdlAudioOutput>();
            if (out->isOpen())
                audio.setOutput(std::move(out));
            else
                eng::logWarning("manestreet: no audio device; playing silently");
        }

        registerContent(world);
        // The game asks parents for a rating on the prompt's schedule (scene tests turn it on themselves).
        J_Menu_LoadRatingOBJ::shouldShowRating = true;
        const std::string scene = opt.scene.empty() ? defaultSceneName() : opt.scene;
        if (!world.hasScene(scene)) {
            std::string names;
            for (auto& n : world.sceneNames())
                names += " " + n;
            eng::logError("manestreet: no scene " + ms::quotedArg(scene) + "; scenes:" + names);
            exitCode = 2;
        } else {
            if (!opt.look.empty())
                Pub_FindName::autoloadname = opt.look;
            world.loadScene(scene);
            if (script)
                eng::InputSystem::get().addSource(std::move(script));
            ms::RandomPlayer* randomPlayer = nullptr;
            if (opt.randomPlay) {
                // Links the player taps are not handed to a browser.
                eng::Platform::setServices(std::make_unique<eng::DesktopPlatform>([](const std::vector<std::string>&) {
                    eng::logInfo("random play: link not opened");
                    return true;
                }));
                randomPlayer = &eng::InputSystem::get().addSource<ms::RandomPlayer>(world, *opt.randomPlay);
            }
            eng::SdlEventPump pump(window.get());
            const int every = opt.every > 0 ? opt.every : kDefaultEvery;
            auto last = std::chrono::steady_clock::now();
            float gameSeconds = 0;
            for (int frame = 0;; ++frame) {
                if (opt.frames >= 0 && frame >= opt.frames)
                    break;
                if (opt.seconds > 0 && gameSeconds >= opt.seconds)
                    break;
                if (window && !pump.pump())
                    break;
                if (!window && eng::Platform::quitRequested())
                    break;

                auto now = std::chrono::steady_clock::now();
                float real = std::chrono::duration<float>(now - last).count();
                last = now;
                float dt = opt.fixedDt > 0 ? opt.fixedDt : std::clamp(real, 0.0f, ms::kMaxFrameSeconds);
                if (glesView && window)
                    glesView->setPresentSize(window->drawableWidth(), window->drawableHeight());
                world.step(dt);
                if (frame == 0 && opt.startupClock) {
                    // Reading the picture back waits until the renderer has drawn all of it.
                    eng::Texture first;
                    renderer.readScreen(first);
                    const auto now = std::chrono::system_clock::now().time_since_epoch();
                    std::printf(
                        "first frame drawn at %lld\n",
                        static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
                    std::fflush(stdout);
                }
                if (randomPlayer) {
                    randomPlayer->sample();
                    // A quit (the back key on the menu) starts the game again, as a child would.
                    if (eng::Platform::quitRequested()) {
                        eng::Platform::clearQuitRequest();
                        randomPlayer->noteRestart();
                        world.loadScene(defaultSceneName());
                    }
                }
                gameSeconds += dt;

                if (!opt.screenshotDir.empty() && (frame + 1) % every == 0) {
                    char name[32];
                    std::snprintf(name, sizeof name, "frame_%06d.png", frame + 1);
                    if (!writeScreenshot(renderer, std::filesystem::path(opt.screenshotDir) / name))
                        exitCode = 1;
                }
                if (window && !window->headless())
                    window->swap();

                // Pace the loop to the game's frame rate; off screen with a fixed step runs flat out.
                int fps = eng::Platform::targetFrameRate();
                if (fps <= 0 && window && !window->headless())
                    fps = kWindowedFps;
                if (fps > 0 && !(headless && opt.fixedDt > 0)) {
                    auto due = now + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                         std::chrono::duration<double>(1.0 / fps));
                    std::this_thread::sleep_until(due);
                }
            }
            if (randomPlayer)
                eng::logInfo(randomPlayer->report());
            if (!opt.screenshot.empty() && !writeScreenshot(renderer, opt.screenshot))
                exitCode = 1;
            if (!opt.keepLook.empty() && !keepLook(opt.keepLook))
                exitCode = 1;
        }
        // Assets go while their GPU copies can still be freed.
        eng::Resources::clear();
    }
    eng::TextRenderer::install(nullptr);
    window.reset();
    return exitCode;
}
