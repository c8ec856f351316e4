/*
 * Covers the loading of the menu with a localized animation and a timed fade. awake() settles the
 * language, creates the animation and starts two timers; start() begins the background load and
 * the flipbook. The load and the timers meet in asyn: the load is held from the start, and
 * ChangeScene lifts the hold. The flipbook step is static because LoadingAnimation uses it too.
 */
#include "game/flow/LoadingScene.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Resources.h"
#include "game/core/Pub_FindName.h"
#include "game/flow/FlowMessages.h"
#include "game/flow/J_MENU_ScreenState.h"
#include "game/flow/MenuPlay.h"
#include "game/flow/StartupMessages.h"
#include "game/flow/StartupNames.h"

namespace {

constexpr std::string_view kTraditionalChinese = "zh_tw";
constexpr float kToDarkAt = 2.5f;
constexpr float kChangeSceneAt = 3.5f;
constexpr float kTallCameraSize = 7.68f; // 4:3 screens
constexpr float kWideCameraSize = 5.5f;  // every other screen

// An index without a child, or a child without a renderer, is skipped, so a book with fewer frames
// shows gaps instead of failing.
void setFrameShown(eng::Object& book, int index, bool shown) {
    const auto& frames = book.children();
    if (index < 0 || static_cast<std::size_t>(index) >= frames.size())
        return;
    if (eng::Renderer* r = frames[static_cast<std::size_t>(index)]->getComponent<eng::Renderer>())
        r->setEnabled(shown);
}

} // namespace

void LoadingScene::bindMessages(eng::MessageTable<LoadingScene>& t) {
    t.on(msg::ToDark, &LoadingScene::ToDark);
    t.on(msg::ChangeScene, &LoadingScene::ChangeScene);
    t.on(msg::PlayLoadingAn, &LoadingScene::PlayLoadingAn);
}

void LoadingScene::awake() {
    // The app language always comes from the system language here.
    SetLanguage("");
    LoadMenu();
}

void LoadingScene::start() {
    if (eng::Camera* cam = eng::Camera::main())
        cam->setOrthographicSize(cameraSizeFor(J_MENU_ScreenState::screenState));
    PreLoadMenu();
    invokeRepeating(msg::PlayLoadingAn, 0.0f, speed);
}

// The language must be stored before LoadLogo runs, because LoadLogo builds its resource name from
// it.
void LoadingScene::SetLanguage(const std::string& languages) {
    Pub_FindName::syslanguage =
        languages == kTraditionalChinese ? std::string(kTraditionalChinese) : MenuPlay::getSystemLang();
    eng::logInfo("sys language " + Pub_FindName::syslanguage);
    LoadLogo();
}

void LoadingScene::LoadLogo() {
    // A language without its own animation gets the English one (not kept in obj).
    obj = eng::Resources::instantiate(std::string(startup::LoadingBoxPrefix) + Pub_FindName::syslanguage);
    if (!obj.get())
        eng::Resources::instantiate(startup::LoadingBoxFallback);
}

// The fade gets the second between the two calls, 2.5 s to 3.5 s, before the menu may appear.
void LoadingScene::LoadMenu() {
    invoke(msg::ToDark, kToDarkAt);
    invoke(msg::ChangeScene, kChangeSceneAt);
}

// In a scene of another name nothing is loaded and asyn stays null, which turns ChangeScene into a
// no-op.
void LoadingScene::PreLoadMenu() {
    if (eng::World::current().activeScene().name() != startup::LoadingScene)
        return;
    asyn = eng::World::current().loadSceneAsync(std::string(startup::MenuScene));
    // Without this hold the menu could replace the scene as soon as it is loaded, before the fade.
    if (asyn)
        asyn->allowSceneActivation = false;
}

void LoadingScene::PlayLoadingAn() { flameNumber = stepFlipbook(object(), flameNumber); }

void LoadingScene::ToDark() {
    if (eng::Object* dark = darkObj.get())
        dark->sendMessage(msg::TurnDark);
}

void LoadingScene::ChangeScene() {
    if (asyn)
        asyn->allowSceneActivation = true;
}

// The returned number runs from 1 to 16, and 16 stands for child 0. Step 15 hides child 15, shows
// child 0 and returns 16; the next step turns 16 into 0, hides child 0 and shows child 1.
int LoadingScene::stepFlipbook(eng::Object& book, int flameNumber) {
    if (flameNumber == startup::FlipbookFrames)
        flameNumber = 0;
    setFrameShown(book, flameNumber, false);
    setFrameShown(book, flameNumber >= startup::FlipbookFrames - 1 ? 0 : flameNumber + 1, true);
    return flameNumber + 1;
}

float LoadingScene::cameraSizeFor(int screenState) { return screenState == 0 ? kTallCameraSize : kWideCameraSize; }
