/*
 * Runs the pony menu: it localizes the buttons, tells taps from drags, and leads to the next
 * scene. A press only shows a button's pressed picture; the release acts. A tapped pony goes
 * through ToScene, which plays its animation and schedules loadNext, while gallery and credits
 * call loadNext directly. loadNext holds the loaded scene back until the fade object answers with
 * FinishFadeToDark. The static flags outlive the component: s_bTouched ends the arrow hint for the
 * run, and s_bLoading admits one load at a time.
 */
#include "game/flow/MenuPlay.h"

#include <cmath>
#include <filesystem>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLoaders.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "engine/tween/Tween.h"
#include "game/core/Pub_FindName.h"
#include "game/core/SceneNames.h"
#include "game/flow/FlowMessages.h"
#include "game/flow/MenuNames.h"
#include "game/flow/RatingNames.h"
#include "game/flow/StartupNames.h"
#include "game/gallery/MoveCamera.h"
#include "game/parent_services/LHPromoButton.h"
#include "game/parent_services/ParentAreaView.h"

namespace {

constexpr int kMenuFrameRate = 60;
constexpr float kAutoMoveWait = 3.0f;
constexpr float kBgAudioWait = 0.5f;
constexpr float kHappyWait = 1.0f; // the happy animation plays this long before the fade begins
constexpr float kTriggerWait = 0.3f;
constexpr float kArrowFade = 1.0f;
constexpr float kPanSpeed = 5.0f;     // units per second of the automatic pan
constexpr float kReleaseRay = 100.0f; // a tap's ray reaches this far
constexpr float kBlockerDepth = 1.0f;
constexpr float kArrowXWide = 3.46f;  // local x of the arrow's parent for screen type 2
constexpr float kArrowXNarrow = 6.0f; // and for type 1
constexpr const char* kFramedPicture = "image.jpg";
constexpr std::string_view kDefaultLanguage = "en";

// Includes inactive objects, so pictures can be found while they are hidden.
eng::Object* findMenuObject(std::string_view name) { return eng::Object::findIncludingInactive(name); }

} // namespace

bool MenuPlay::s_bTouched = false;
bool MenuPlay::s_bLoading = false;
// Does not own the load: once the load is gone, lock() gives null and FinishFadeToDark does
// nothing.
std::weak_ptr<eng::AsyncLoad> MenuPlay::asyn;

// Delayed calls and tween completions arrive by message too, so autoMove, ToScene, loadNext,
// PlayBgAudio and onMoveToEnd must stay bound here.
void MenuPlay::bindMessages(eng::MessageTable<MenuPlay>& t) {
    t.on(msg::autoMove, &MenuPlay::autoMove);
    t.on(msg::onMoveToEnd, &MenuPlay::onMoveToEnd);
    t.on(msg::ToScene, &MenuPlay::ToScene);
    t.on(msg::loadNext, &MenuPlay::loadNext);
    t.on(msg::PlayBgAudio, &MenuPlay::PlayBgAudio);
    t.on(msg::FinishFadeToDark, &MenuPlay::FinishFadeToDark);
    t.on(msg::FinishFadeToBright, &MenuPlay::FinishFadeToBright);
    t.on(msg::CloseBuyOnLineBGCollider, &MenuPlay::CloseBuyOnLineBGCollider);
}

// Builds the path from folder, language and picture, for example "GalleryLang/Gallery_" + "en" +
// "/" + "Gallery". A missing object or renderer is skipped, and when neither language has a
// texture the material keeps its current one.
void MenuPlay::localize(std::string_view folder, std::string_view picture, std::string_view objectName) {
    eng::Object* o = findMenuObject(objectName);
    eng::Renderer* r = o ? o->getComponent<eng::Renderer>() : nullptr;
    if (!r)
        return;
    // Languages without their own button pictures show the English ones.
    auto path = [&](std::string_view code) {
        return std::string(folder) + std::string(code) + "/" + std::string(picture);
    };
    eng::Ref<eng::Texture> tex = eng::Resources::load<eng::Texture>(path(Pub_FindName::syslanguage));
    if (!tex)
        tex = eng::Resources::load<eng::Texture>(path(kDefaultLanguage));
    if (tex)
        r->material()->setMainTexture(tex);
}

void MenuPlay::awake() {
    eng::logInfo("systemLang " + Pub_FindName::syslanguage);
    localize(menunames::GalleryLangFolder, "Gallery", menunames::Gallery_Gallery);
    localize(menunames::GalleryLangFolder, "Gallery_active", menunames::Gallery_Gallery_active);
    if (eng::Object* o = moreApps.get())
        o->setActive(activateMoreApps);
    if (eng::Object* o = moreAppsCollider.get())
        o->setActive(activateMoreApps);
    if (activateMoreApps) {
        localize(menunames::MoreAppsFolder, "MoreApps", menunames::MoreApps_MoreApps);
        localize(menunames::MoreAppsFolder, "MoreApps_active", menunames::MoreApps_MoreApps_acitve);
    }
    // Must exist before start(), which subscribes to its OnClose; one already on this object is
    // reused.
    auto* p = object().getComponent<LarkhollowUtils::LHPromoButton>();
    promo = p ? p : &object().addComponent<LarkhollowUtils::LHPromoButton>();
}

void MenuPlay::start() {
    eng::Platform::setTargetFrameRate(kMenuFrameRate);
    eng::Input::setMultiTouchEnabled(false);
    m_bPlayHappy = false;
    // loadNext leaves this static flag set when the menu is left; without the reset a later visit
    // could not open any scene.
    s_bLoading = false;

    m_goGallery = findMenuObject(menunames::Gallery_Gallery_active);
    m_goCredits = findMenuObject(menunames::Credits_Credits_active);
    for (eng::Handle<eng::Object>* pressed : {&m_goGallery, &goMoreApp, &m_goCredits})
        if (eng::Object* o = pressed->get())
            o->setActive(false);
    m_goArrowMore = findMenuObject(menunames::More_Arrow);
    // The order must match kMenuPonies, since both are walked with one index: entry 0 is GIRLY and
    // goes to m_goGirly, entry 4 is KID and goes to m_goKid.
    eng::Handle<eng::Object>* ponies[] = {&m_goGirly, &m_goSporty, &m_goHaflinger, &m_goNerd, &m_goKid};
    for (std::size_t i = 0; i < menunames::kMenuPonies.size(); ++i)
        *ponies[i] = findMenuObject(menunames::kMenuPonies[i].pony);

    folderpath = eng::Files::persistentDataPath();

    eng::Object* arrow = m_goArrowMore.get();
    eng::Object* arrowParent = arrow ? arrow->parent() : nullptr;
    if (arrowParent) {
        eng::Vec3 p = arrowParent->localPosition();
        // Type 3, a screen near 16:9, keeps the x that the scene gives it.
        const int type = getScreenType();
        if (type == 2)
            p.x = kArrowXWide;
        else if (type == 1)
            p.x = kArrowXNarrow;
        arrowParent->setLocalPosition(p);
    }
    // After an earlier drag, pan or scene change in this run the hint is hidden at once and no
    // automatic pan is scheduled.
    if (s_bTouched) {
        if (arrowParent)
            arrowParent->setActive(false);
    } else {
        invoke(msg::autoMove, kAutoMoveWait);
    }

    showFramedPicture();
    if (LarkhollowUtils::LHPromoButton* p = promo.get()) {
        // The callback holds a handle instead of this, so a close event after the menu is
        // destroyed finds null and does nothing.
        eng::Handle<MenuPlay> self = this;
        promoClosed_.connection = p->OnClose.connect([self] {
            if (MenuPlay* m = self.get())
                m->Hide_Collider();
        });
    }
    eng::logInfo("Starttttttttttttttttttttt");
    invoke(msg::PlayBgAudio, kBgAudioWait);
}

void MenuPlay::showFramedPicture() {
    eng::Object* frame = showimg.get();
    if (!frame || folderpath.empty())
        return;
    const std::filesystem::path file = std::filesystem::path(folderpath) / kFramedPicture;
    // With an error code, a failed lookup counts as a missing file instead of throwing.
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        return;
    eng::Ref<eng::Texture> tex = eng::loadTextureFile(file);
    eng::Renderer* r = frame->getComponent<eng::Renderer>();
    if (tex && r)
        r->material()->setMainTexture(tex);
    else
        eng::logWarning("MenuPlay: could not show " + file.string());
}

// Both ratios have a tolerance of 0.1, and the ranges do not overlap: 1024x768 (1.33) gives 1,
// 1920x1080 (1.78) gives 3, and 960x640 (1.5) gives 2, as does a height of 0. These numbers are
// not the classes of J_MENU_ScreenState, where 4:3 is 0.
int MenuPlay::getScreenType(int width, int height) {
    if (height <= 0)
        return 2;
    const double ratio = static_cast<double>(width) / static_cast<double>(height);
    if (std::abs(4.0 / 3.0 - ratio) < 0.1)
        return 1;
    if (std::abs(16.0 / 9.0 - ratio) < 0.1)
        return 3;
    return 2;
}

int MenuPlay::getScreenType() const { return getScreenType(eng::Screen::width(), eng::Screen::height()); }

void MenuPlay::update() {
    // Handled before the enableInput test, so the back key works while menu input is off. A
    // visible parent area keeps the app from quitting; an unset one counts as not visible.
    if (eng::Input::getBackKeyDown()) {
        const LarkhollowUtils::ParentAreaView* area = parentarea.get();
        if (!area || !area->isVisible) {
            eng::logInfo("Quit");
            eng::Platform::quit();
        }
    }
    if (!enableInput)
        return;
    if (eng::Input::pointerDown()) {
        // Remembered until the release: if whatever covered the menu closes in between, the
        // release must not act on the menu beneath it.
        pressTakenAbove_ = pointerIsTakenAbove();
        if (!pressTakenAbove_)
            onPress();
    }
    if (eng::Input::pointerUp()) {
        const bool taken = pressTakenAbove_ || pointerIsTakenAbove();
        pressTakenAbove_ = false;
        if (!taken)
            onRelease();
    }
}

// With no callback set, nothing counts as lying above the menu.
bool MenuPlay::pointerIsTakenAbove() const { return pointerTakenAbove && pointerTakenAbove(); }

void MenuPlay::onPress() {
    // Stored before any early return, because onRelease measures the drag from this point even
    // when the press hit nothing.
    m_posLastTouch = eng::Input::pointerPosition();
    m_spdDrag = 0;
    eng::Camera* cam = eng::Camera::main();
    if (!cam)
        return;
    eng::RaycastHit hit;
    if (!eng::Physics::raycast(cam->screenPointToRay(m_posLastTouch), hit) || !hit.object())
        return;
    const std::string& name = hit.object()->name();
    if (name == menunames::goGallery || name == menunames::goGallery2) {
        if (eng::Object* o = m_goGallery.get())
            o->setActive(true);
    } else if (name == menunames::goMoreApp) {
        if (eng::Object* o = goMoreApp.get())
            o->setActive(true);
        if (auto* click = object().getComponent<eng::AudioSource>())
            click->play();
    } else if (name == menunames::goCredits) {
        if (eng::Object* o = m_goCredits.get())
            o->setActive(true);
    }
}

void MenuPlay::onRelease() {
    // Done before the drag test, so a press that turns into a drag also gets its normal picture
    // back.
    for (eng::Handle<eng::Object>* pressed : {&m_goGallery, &goMoreApp, &m_goCredits})
        if (eng::Object* o = pressed->get())
            o->setActive(false);
    const eng::Vec3 at = eng::Input::pointerPosition();
    // Holds the screen distance between press and release, not a speed; above kTapSlop the release
    // is a drag and opens nothing.
    m_spdDrag = eng::Vec3::distance(at, m_posLastTouch);
    if (m_spdDrag > kTapSlop) {
        if (!s_bTouched) {
            // The player has found out how to scroll, so a pending autoMove will return without
            // panning.
            s_bTouched = true;
            fadeArrow();
        }
        return;
    }
    eng::Camera* cam = eng::Camera::main();
    if (!cam)
        return;
    eng::RaycastHit hit;
    if (!eng::Physics::raycast(cam->screenPointToRay(at), hit, kReleaseRay) || !hit.object())
        return;
    const std::string& name = hit.object()->name();
    auto* click = object().getComponent<eng::AudioSource>();
    for (const menunames::MenuPony& pony : menunames::kMenuPonies)
        if (name == pony.collider) {
            // Both members are needed by what follows: ToScene animates m_goNext, and the delayed
            // loadNext opens m_nameNextLevel. A hit on "goKID" sets them to the object "KID" and
            // the scene "s_kid".
            m_goNext = findMenuObject(pony.pony);
            m_nameNextLevel = std::string(pony.scene);
            ToScene();
            if (click)
                click->play();
            // s_bTouched is set only when loadNext runs a second later, so the pan could otherwise
            // start during the happy animation.
            cancelInvoke(msg::autoMove);
            return;
        }
    if (name == menunames::goGallery || name == menunames::goGallery2 || name == menunames::goCredits) {
        if (name != menunames::goCredits)
            createInputBlocker();
        m_nameNextLevel = std::string(name == menunames::goCredits ? menunames::Credits : menunames::Gallery);
        loadNext();
        if (click)
            click->play();
        cancelInvoke(msg::autoMove);
    } else if (name == menunames::goMoreApp) {
        cancelInvoke(msg::autoMove);
        LarkhollowUtils::LHPromoButton* p = promo.get();
        if (!p) {
            eng::logWarning("MenuPlay: no promo button; the more-apps button does nothing");
            return;
        }
        p->OpenStore();
        StopGameAudio();
        // Kept in a member so that Hide_Collider can remove exactly this blocker when the visit
        // ends.
        collider_hitmoreapp = createInputBlocker();
        setPonyVoices(false);
        // Without the gate the store page has already been handed to the system and no close event
        // will come: the visit ends here, or the menu would stay silent and blocked.
        if (!p->gate.get())
            Hide_Collider();
    } else if (name == menunames::goArrow) {
        // Starts the pan at once; the timer from start() then finds s_bTouched set and does
        // nothing.
        autoMove();
    }
}

eng::Object* MenuPlay::createInputBlocker() {
    eng::Camera* cam = eng::Camera::main();
    eng::Object* blocker = eng::Resources::instantiate(menunames::LoadingCollider);
    if (!blocker) {
        eng::logWarning("MenuPlay: no input blocker resource \"" + std::string(menunames::LoadingCollider) + "\"");
        return nullptr;
    }
    // As a child of the camera the blocker follows it through a pan. Without a main camera it
    // stays where the resource puts it.
    if (cam) {
        blocker->setParent(&cam->object(), false);
        blocker->setLocalPosition({0, 0, kBlockerDepth});
        blocker->setLocalRotation({});
    }
    return blocker;
}

// Switches the sources themselves, separately from the listener volume that StopGameAudio and
// StartGameAudio change.
void MenuPlay::setPonyVoices(bool on) {
    for (eng::Handle<eng::Object>* pony : {&m_goGirly, &m_goSporty, &m_goHaflinger, &m_goNerd, &m_goKid})
        if (eng::Object* o = pony->get())
            if (auto* source = o->getComponent<eng::AudioSource>())
                source->setEnabled(on);
}

void MenuPlay::ToScene() {
    // All voices go off first and the chosen one comes back on, so of the five ponies only that
    // one is heard.
    setPonyVoices(false);
    eng::Object* next = m_goNext.get();
    if (!next) {
        eng::logWarning("MenuPlay: ToScene without a chosen pony");
        return;
    }
    if (auto* source = next->getComponent<eng::AudioSource>())
        source->setEnabled(true);
    if (auto* animator = next->getComponent<eng::Animator>())
        animator->play(menunames::happy);
    // From here on onTriggerHorse ignores further ponies.
    m_bPlayHappy = true;
    createInputBlocker();
    if (!eng::Resources::instantiate(startup::LoadingIndicator))
        eng::logWarning("MenuPlay: no loading indicator \"" + std::string(startup::LoadingIndicator) + "\"");
    fadeArrow();
    invoke(msg::loadNext, kHappyWait);
}

void MenuPlay::loadNext() {
    // A second request during a load is dropped; otherwise it would replace asyn, and the fade
    // would release the wrong scene.
    if (s_bLoading)
        return;
    fadeArrow();
    s_bTouched = true;
    eng::World& world = eng::World::current();
    if (!world.hasScene(m_nameNextLevel)) {
        eng::logWarning("MenuPlay: no scene \"" + m_nameNextLevel + "\"; the menu stays");
        // Removes the blocker a tap may have created and restores the sound. s_bLoading is still
        // false, so another choice can be made.
        Hide_Collider();
        return;
    }
    auto load = world.loadSceneAsync(m_nameNextLevel);
    // Set before the fade is requested, so the scene cannot switch while the menu is still
    // visible.
    load->allowSceneActivation = false;
    asyn = load;
    if (eng::Object* dark = eng::Object::find(names::DarkObj))
        dark->sendMessage(msg::TurnDark);
    else
        eng::logWarning("MenuPlay: no \"DarkObj\" to fade; the next scene waits for it");
    s_bLoading = true;
}

// The answer to TurnDark: the screen is dark, so the held scene may take over.
void MenuPlay::FinishFadeToDark() {
    if (auto load = asyn.lock())
        load->allowSceneActivation = true;
}

void MenuPlay::FinishFadeToBright() {}

void MenuPlay::fadeArrow() {
    if (eng::Object* arrow = m_goArrowMore.get())
        eng::Tween::fade(arrow, 0.0f, kArrowFade).ease(eng::Ease::InOutQuad);
}

void MenuPlay::autoMove() {
    // A drag, an earlier pan or a scene change has already made the hint unnecessary.
    if (s_bTouched)
        return;
    fadeArrow();
    s_bTouched = true;
    eng::Camera* cam = eng::Camera::main();
    auto* mover = cam ? cam->object().getComponent<MoveCamera>() : nullptr;
    const eng::Object* right = mover ? mover->cameraBorderPosC.get() : nullptr;
    if (!right) {
        eng::logWarning("MenuPlay: no scrolling camera with borders; no automatic pan");
        return;
    }
    // With the border at x 20 and m_wHalfCamera at 4 the camera heads for 24. Completion sends
    // onMoveToEnd to this object, which starts the way back.
    eng::Tween::moveX(&cam->object(), right->position().x + mover->m_wHalfCamera, 1.0f)
        .speed(kPanSpeed)
        .ease(eng::Ease::InOutSine)
        .onComplete(&object(), msg::onMoveToEnd);
}

// Pans to the other border and registers no completion, so the tour ends after one trip each way.
// A border at -20 and a half width of 4 give the target -24.
void MenuPlay::onMoveToEnd() {
    eng::Camera* cam = eng::Camera::main();
    auto* mover = cam ? cam->object().getComponent<MoveCamera>() : nullptr;
    const eng::Object* left = mover ? mover->cameraBorderPosB.get() : nullptr;
    if (!left)
        return;
    eng::Tween::moveX(&cam->object(), left->position().x - mover->m_wHalfCamera, 1.0f)
        .speed(kPanSpeed)
        .ease(eng::Ease::InOutSine);
}

void MenuPlay::onTriggerHorse(eng::Object* goHorse) {
    // Once a happy animation has begun, a new trigger must not replace the chosen pony.
    if (m_bPlayHappy)
        return;
    m_goNext = goHorse;
    invoke(msg::ToScene, kTriggerWait);
}

void MenuPlay::PlayBgAudio() {
    bgaudio = eng::Object::find(menunames::audiobg);
    if (eng::Object* o = bgaudio.get())
        if (auto* source = o->getComponent<eng::AudioSource>())
            source->play();
}

// Sets the global listener volume, which silences music, clicks and voices together without
// stopping their sources.
void MenuPlay::StopGameAudio() {
    eng::AudioListener::setVolume(0.0f);
    eng::logInfo("Stop");
}

void MenuPlay::StartGameAudio() {
    eng::AudioListener::setVolume(1.0f);
    eng::logInfo("Start");
}

// Undoes what a more-apps visit changed: volume, blocker and pony voices. It also works when no
// blocker exists, as loadNext may call it for a scene that is not there.
void MenuPlay::Hide_Collider() {
    StartGameAudio();
    if (eng::Object* blocker = collider_hitmoreapp.get())
        eng::Object::destroy(blocker);
    collider_hitmoreapp = nullptr;
    setPonyVoices(true);
    // Blockers made for a pony or the gallery are not kept in collider_hitmoreapp, so one is
    // looked up by its copy's name.
    if (eng::Object* clone = eng::Object::find(menunames::LoadingColliderClone))
        eng::Object::destroy(clone);
}

void MenuPlay::CloseBuyOnLineBGCollider(std::string close) {
    eng::logInfo("Xcode Call");
    StopGameAudio();
    eng::Object* rating = eng::Object::find(rating::Backdrop);
    if (!rating)
        return;
    // The message climbs from the backdrop to the prompt above it: "pass" opens the store page,
    // "not" lets the prompt's buttons work again, and any other text sends nothing.
    if (close == "pass")
        rating->sendMessageUpwards(msg::GoToAppStore);
    else if (close == "not")
        rating->sendMessageUpwards(msg::CanControlButton);
}
