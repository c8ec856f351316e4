/*
 * Drives the credits scene from polled taps and messages. A page that is staying hands itself over
 * through onAnimStay, and the next tap on the skip collider tells that page to hide. backToMenu
 * goes one way: it spends loadKey, starts the menu load with activation held back, starts the fade
 * and leaves it to the delayed ChangeScene to let the menu in.
 */
#include "game/flow/CreditsPlay.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Resources.h"
#include "game/core/PlayPointer.h"
#include "game/flow/ExitNames.h"
#include "game/flow/FlowMessages.h"
#include "game/flow/J_MENU_ScreenState.h"
#include "game/flow/StartupMessages.h"
#include "game/flow/animChain2.h"

namespace {
constexpr float kCreditsBackInset = 0.15f; // of the screen height, from the left edge
constexpr float kCreditsBackTop = 0.9f;
constexpr float kCreditsBackDepth = 10.0f;
constexpr float kCreditsTallScale = 0.8f; // the back button on 4:3 screens
} // namespace

void CreditsPlay::bindMessages(eng::MessageTable<CreditsPlay>& t) {
    t.on(msg::ChangeScene, &CreditsPlay::ChangeScene);
    t.on(msg::onAnimStay, &CreditsPlay::onAnimStay);
}

void CreditsPlay::start() {
    eng::Object* button = backBtn.get();
    if (button && J_MENU_ScreenState::screenState == 0)
        button->setLocalScale({kCreditsTallScale, kCreditsTallScale, 1});
    const float w = static_cast<float>(eng::Screen::width());
    const float h = static_cast<float>(eng::Screen::height());
    // The inset follows the height, so the button keeps its place in the corner on wide screens:
    // at 1920x1080, x is 0.15 * 1080 / 1920 = 0.084, or 162 pixels. Testing w first keeps a zero
    // width out of the division.
    if (eng::Camera* cam = eng::Camera::main(); cam && button && w > 0)
        button->setPosition(cam->viewportToWorldPoint({kCreditsBackInset * h / w, kCreditsBackTop, kCreditsBackDepth}));
    if (eng::Object* first = eng::Object::find(creditsnames::FirstPage))
        first->sendMessageOptional(msg::startAnimation);
}

void CreditsPlay::update() {
    if (!eng::Input::getMouseButtonDown(0))
        return;
    eng::RaycastHit hit;
    if (!play::raycastPointer(hit))
        return;
    eng::Object* o = hit.object();
    if (o->name() == creditsnames::SkipCollider) {
        // Until a page has reported through onAnimStay there is nothing to hide, and the tap does
        // nothing.
        if (eng::Object* staying = m_goStay.get())
            if (auto* page = staying->getComponent<animChain2>())
                page->ToHideAll();
    } else if (o->name() == creditsnames::BackButton) {
        if (auto* sound = o->getComponent<eng::AudioSource>())
            sound->play();
        if (eng::Object* pressedLook = backBtnActive.get())
            if (auto* r = pressedLook->getComponent<eng::Renderer>())
                r->setEnabled(true);
        backToMenu();
    }
}

void CreditsPlay::backToMenu() {
    // A second tap, or the chain ending while the scene is already leaving, stops here and starts
    // no second load.
    if (!loadKey)
        return;
    eng::Resources::instantiate(creditsnames::InputBlocker);
    loadKey = false;
    asyn = eng::World::current().loadSceneAsync(std::string(creditsnames::MenuScene));
    // Without this hold the menu could replace the credits as soon as it is loaded, in the middle
    // of the fade.
    if (asyn)
        asyn->allowSceneActivation = false;
    if (eng::Object* dark = darkObj.get())
        dark->sendMessage(msg::TurnDark);
    invoke(msg::ChangeScene, kChangeSceneDelay);
}

void CreditsPlay::ChangeScene() {
    if (asyn)
        asyn->allowSceneActivation = true;
}

void CreditsPlay::onAnimStay(eng::Object* goStayChain) { m_goStay = goStayChain; }
