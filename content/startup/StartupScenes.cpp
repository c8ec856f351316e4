/*
 * Builds the start-up scene and the loading scene from code and registers them by name, along with
 * the logo film scene and the templates that loading uses. The two builders share one camera
 * set-up and each adds a screen state object, then differ in what they show. The start-up scene
 * puts a still card beside the component that is given the jingle, while the loading scene hands
 * its dark cover to the component on the flipbook.
 */
#include "content/startup/StartupScenes.h"

#include <cstdio>
#include <string>

#include "content/SceneKit.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Resources.h"
#include "game/core/SceneNames.h"
#include "game/flow/H_UI_DarkObj.h"
#include "game/flow/J_MENU_ScreenState.h"
#include "game/flow/LoadingAnimation.h"
#include "game/flow/LoadingScene.h"
#include "game/flow/MenuPlayLang.h"
#include "game/flow/SaveTime.h"
#include "game/flow/StartupNames.h"

namespace ms::content {

namespace {

using eng::Object;

constexpr float kStartupCameraZ = -100.0f;
constexpr float kStartupHalfHeight = 5.5f;
constexpr eng::Color kStartupBackground{0.99f, 0.9f, 0.95f, 1};
// The loading scene: the box above the flipbook, both inside the smallest view (5.5 half height).
constexpr eng::Vec2 kLoadingBoxSize{8.0f, 4.0f};
constexpr eng::Vec3 kLoadingBoxAt{0, 1.6f, 0};
constexpr float kFlipbookSize = 2.6f;
constexpr eng::Vec3 kFlipbookAt{0, -2.6f, 0};
constexpr float kIndicatorSize = 1.2f;
constexpr eng::Vec2 kLoadingDarkCover{80.0f, 60.0f};
// Between the camera at -100 and the pictures at 0, so the cover lies in front of them.
constexpr float kLoadingDarkZ = -50.0f;
constexpr eng::Vec2 kLogoCardSize{8.0f, 4.0f};
constexpr const char* kLogoCardArt = "startup/LogoCard";
constexpr const char* kStartupJingleClip = "audiofilm/ManeStreet_logo_jingle";

// Pads the number to two digits to match the art names: frame 3 ends in "03". The buffer has room
// for three digits and the terminator.
std::string frameArt(int i) {
    char digits[4];
    std::snprintf(digits, sizeof digits, "%02d", i);
    return std::string(startup::LoadingFrames) + digits;
}

Object& makeStartupCamera(float halfHeight) {
    Object& cam = makeEmpty(std::string(names::MainCamera), nullptr, {0, 0, kStartupCameraZ});
    cam.setTag(eng::Camera::kMainTag);
    auto& c = cam.addComponent<eng::Camera>();
    c.setOrthographic(true);
    c.setOrthographicSize(halfHeight);
    c.setBackgroundColor(kStartupBackground);
    return cam;
}

// Sixteen frame pictures under book, only the first one shown.
void addFlipbookFrames(Object& book, float size) {
    for (int i = 0; i < startup::FlipbookFrames; ++i) {
        Object& frame = makePicture("Frame" + std::to_string(i), &book, {}, {size, size}, frameArt(i));
        // Later frames only have their renderer switched off; the objects themselves stay active
        // under the book.
        if (i > 0)
            frame.getComponent<eng::Renderer>()->setEnabled(false);
    }
}

void addLoadingBoxTemplates() {
    for (const auto& entry : MenuPlayLanguage::languageTable()) {
        // One path serves as both template name and picture path. The builder keeps its own copy
        // because this string ends with the loop pass.
        const std::string path = std::string(startup::LoadingBoxPrefix) + entry.second;
        eng::Resources::addTemplate(path, [path](Object& root) {
            root.setLocalPosition(kLoadingBoxAt);
            addQuad(root, kLoadingBoxSize, pictureMaterial(path));
        });
    }
}

void addIndicatorTemplate() {
    eng::Resources::addTemplate(startup::LoadingIndicator, [](Object& root) {
        addFlipbookFrames(root, kIndicatorSize);
        root.addComponent<LoadingAnimation>();
    });
}

} // namespace

void buildStartupScene() {
    makeStartupCamera(kStartupHalfHeight);
    makeEmpty("ScreenState").addComponent<J_MENU_ScreenState>();
    makePicture("LogoCard", nullptr, {0, 0, 0}, kLogoCardSize, kLogoCardArt);
    Object& start = makeEmpty("SaveTime");
    start.addComponent<SaveTime>().jingle = kStartupJingleClip;
}

void buildLoadingScene() {
    makeStartupCamera(kStartupHalfHeight);
    makeEmpty("ScreenState").addComponent<J_MENU_ScreenState>();
    // Made before the flipbook, since LoadingScene is given a pointer to it below.
    Object& dark = makeEmpty(std::string(names::DarkObj), nullptr, {0, 0, kLoadingDarkZ});
    addQuad(dark, kLoadingDarkCover, pictureMaterial("", eng::Color::black()));
    dark.addComponent<H_UI_DarkObj>();
    Object& book = makeEmpty("LoadingFlipbook", nullptr, kFlipbookAt);
    addFlipbookFrames(book, kFlipbookSize);
    book.addComponent<LoadingScene>().darkObj = &dark;
}

void registerStartupScenes(eng::World& world) {
    addLoadingBoxTemplates();
    addIndicatorTemplate();
    world.registerScene(std::string(startup::StartupScene), [] { buildStartupScene(); });
    world.registerScene(std::string(startup::LoadingScene), [] { buildLoadingScene(); });
    world.registerScene(std::string(startup::LogoFilmScene), [] { buildLogoFilmScene(); });
}

} // namespace ms::content
