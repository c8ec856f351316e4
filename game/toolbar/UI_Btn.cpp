/*
 * Turns pointer presses and the device back key into moves between the play scene, the photo booth
 * and the menu. A press on the home or camera button parks the current tool in lasttool; a release
 * on the same button performs its action, and a release elsewhere gives the tool back. Leaving
 * starts a background load that is held until FinishFadeToDark() arrives, so the fade covers the
 * scene change. The current tool and toolbar group live in NewPub and the changed flag in
 * Pub_FindName, which other components read too.
 */
#include "game/toolbar/UI_Btn.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "game/animation_audio/TapSound.h"
#include "game/animation_audio/usingtool.h"
#include "game/core/NewPub.h"
#include "game/core/PlayPointer.h"
#include "game/core/Pub_FindName.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"
#include "game/core/ToolbarLayout.h"
#include "game/flow/Exit_LoadExitObj.h"
#include "game/flow/FlowMessages.h"
#include "game/photo/PhotoMessages.h"
#include "game/toolbar/GroupTool.h"
#include "game/toolbar/SelectTools.h"
#include "game/toolbar/ToolBarControl.h"
#include "game/toolbar/ToolbarMessages.h"

namespace {

constexpr float kEdgeInset = 0.1f; // buttons sit a tenth of the screen height in from the sides
constexpr float kTopRow = 0.9f;
constexpr float kPressScale = 1.15f;
constexpr float kPressTime = 0.5f;
constexpr float kReleaseTime = 0.3f;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseTime = 0.6f;
constexpr float kShowButtonsDelay = 1.5f;
constexpr float kPageTime = 0.1f;
constexpr const char* kPosPath = "ToolBarRoot/PagePOSRoot/PosParent/Pos";

} // namespace

// ShowCamHomeBt, ScaleUp and ScaleDown are also reached through invoke() or tween completion,
// which deliver by message, so the delayed buttons and the pulse depend on these entries.
void UI_Btn::bindMessages(eng::MessageTable<UI_Btn>& t) {
    t.on(msg::EnterPhoto, &UI_Btn::EnterPhoto);
    t.on(msg::ExitPhoto, &UI_Btn::ExitPhoto);
    t.on(msg::ShowCamHomeBt, &UI_Btn::ShowCamHomeBt);
    t.on(msg::OldGoMenu, &UI_Btn::OldGoMenu);
    t.on(msg::GoMenu, &UI_Btn::GoMenu);
    t.on(msg::FinishFadeToDark, &UI_Btn::FinishFadeToDark);
    t.on(msg::FinishFadeToBright, &UI_Btn::FinishFadeToBright);
    t.on(msg::UI_GoSpecial, &UI_Btn::UI_GoSpecial);
    t.on(msg::PlayCameraAn, &UI_Btn::PlayCameraAn);
    t.on(msg::StopCameraAn, &UI_Btn::StopCameraAn);
    t.on(msg::ScaleUp, &UI_Btn::ScaleUp);
    t.on(msg::ScaleDown, &UI_Btn::ScaleDown);
}

void UI_Btn::start() {
    if (eng::Object* o = eng::Object::find(names::AudioWithFade))
        toolaudio = o->getComponent<usingtool>();
    // The handler goes through a Handle, so a group change that arrives after this component is
    // gone does nothing.
    toolbarChanged_.hold(ToolBarControl::eventchangetoolbar.connect([self = eng::Handle<UI_Btn>(this)](int group) {
        if (self)
            self->DefaultSelectIcon(group);
    }));
    if (eng::Object* t = toolbar.get())
        select = t->getComponent<SelectTools>();
    newtoolbar = eng::Object::find(names::PageRoot);
    if (eng::Object* o = eng::Object::find(names::goTabSound))
        m_TapSound = o->getComponent<TapSound>();
    _pageParent = eng::Object::find("ToolBarRoot/PagePOSRoot/PosParent/PageRoot/PageParent");

    const float w = static_cast<float>(eng::Screen::width());
    const float h = static_cast<float>(eng::Screen::height());
    // Long side over short side, so 1920 x 1080 and 1080 x 1920 both give about 1.78.
    values = std::max(w, h) / std::min(w, h);
    // The inset is a share of the height converted to a share of the width: at 1600 x 900 it is
    // 0.1 * 900 / 1600 = 0.056, or 90 pixels, so home sits at 0.056 and the camera button at
    // 0.944.
    place(bt_home.get(), kEdgeInset * h / w);
    place(bt_cam.get(), 1.0f - kEdgeInset * h / w);
    // Off until FinishFadeToBright(), so the buttons cannot be hit while the scene is still fading
    // in.
    setButtonColliders(false);
    Pub_FindName::needautosave = false;
}

// Puts a button at a viewport point of the main camera, keeping its depth.
void UI_Btn::place(eng::Object* button, float viewportX) {
    eng::Camera* cam = maincam.get();
    if (!button || !cam)
        return;
    const eng::Object& eye = cam->object();
    // Measured along the camera's view direction rather than as a straight-line distance, so the
    // button stays in its own plane in front of the camera.
    const float depth = eng::Vec3::dot(button->position() - eye.position(), eye.forward());
    button->setPosition(cam->viewportToWorldPoint({viewportX, kTopRow, depth}));
}

void UI_Btn::setButtonColliders(bool on) {
    for (eng::Object* b : {bt_home.get(), bt_cam.get()})
        if (b)
            if (auto* c = b->getComponent<eng::Collider>())
                c->setEnabled(on);
}

// Fills `hit` as a side effect; pressed() and released() read the button from it right after a
// true result.
bool UI_Btn::raycastButtons() { return play::raycastPointer(hit, play::kToolRayLength, ui_layer); }

void UI_Btn::update() {
    if (eng::Input::getBackKeyDown()) {
        eng::logInfo("Escape");
        tap();
        stopShaver();
        lasttool = NewPub::toolnum;
        NewPub::toolnum = tools::None;
        // The back key acts on the press itself, with no release to wait for, so leave() runs in
        // the same frame.
        leave();
    }
    if (eng::Input::getMouseButtonDown(0))
        pressed();
    // A release that did not begin on a button can still mark the pony as changed, for instance
    // after a drag from the toolbar into the play area. The flag is tested first, which skips the
    // raycast once it is set.
    if (eng::Input::getMouseButtonUp(0)) {
        if (ishit)
            released();
        else if (!Pub_FindName::needautosave && !raycastButtons() && NewPub::toolbar_num != groups::PhotoBooth)
            playArea();
    }
}

void UI_Btn::pressed() {
    if (!raycastButtons()) {
        if (NewPub::toolbar_num != groups::PhotoBooth)
            playArea();
        return;
    }
    eng::Object* button = hit.object();
    const std::string& name = button->name();
    if (name == names::HoneButton) {
        tap();
        stopShaver();
        // With no tool selected, the tools stay idle while the button is held; lasttool lets
        // released() undo this if the finger slides off.
        lasttool = NewPub::toolnum;
        NewPub::toolnum = tools::None;
    } else if (name == names::CameraButton) {
        tap();
        lasttool = NewPub::toolnum;
        NewPub::toolnum = tools::None;
    } else if (name == names::BackButton) {
        // lasttool is not saved here: EnterPhoto() has already set it to PhotoBooth, which is what
        // sliding off the button then restores.
        tap();
    }
    firsthitgm = button;
    Bigger(button);
    ishit = true;
}

void UI_Btn::released() {
    Smaller(firsthitgm.get());
    if (raycastButtons()) {
        eng::Object* button = hit.object();
        lasthitgm = button;
        // Released over a different button: neither one acts, and the parked tool comes back.
        if (button != firsthitgm.get()) {
            NewPub::toolnum = lasttool;
        } else if (button->name() == names::HoneButton) {
            leave();
        } else if (button->name() == names::CameraButton) {
            EnterPhoto();
            if (eng::Object* bar = newtoolbar.get())
                bar->sendMessage(msg::SwitchPhoto);
        } else if (button->name() == names::BackButton) {
            backToToolbar();
        }
    } else {
        NewPub::toolnum = lasttool;
        if (NewPub::toolbar_num != groups::PhotoBooth)
            playArea();
    }
    firsthitgm = nullptr;
    ishit = false;
}

// The first touch above the toolbar marks the pony as changed.
void UI_Btn::playArea() {
    if (eng::Camera* cam = maincam.get(); cam && play::pointerWorldPoint(*cam).y > toolbarlayout::kToolbarTop)
        Pub_FindName::needautosave = true;
}

void UI_Btn::backToToolbar() {
    // The old group becomes current before the toolbar is restored and ExitPhoto() raises its
    // event, so a listener that reads toolbar_num finds the group being returned to.
    NewPub::toolbar_num = lasttoobar;
    grouptool::restore(lasttoobar, select.get());
    ExitPhoto();
    if (!isInvoking(msg::ShowCamHomeBt))
        invoke(msg::ShowCamHomeBt, kShowButtonsDelay);
    // The position markers are numbered by how far the group lies below the photo booth's: a group
    // two below it uses the marker ending in Pos2.
    eng::Object* pos = eng::Object::find(kPosPath + std::to_string(groups::PhotoBooth - lasttoobar));
    if (eng::Object* page = _pageParent.get(); page && pos)
        eng::Tween::moveX(page, pos->position().x, kPageTime).ease(eng::Ease::InQuart);
}

void UI_Btn::leave() {
    // A changed pony goes to the exit screen, and this method then starts no menu load itself.
    // With no change, or no exit screen to be found, OldGoMenu() runs directly.
    if (Pub_FindName::needautosave) {
        if (eng::Camera* cam = filtercam.get())
            if (auto* exitScreen = cam->object().getComponent<Exit_LoadExitObj>()) {
                exitScreen->LoadExit();
                return;
            }
        eng::logWarning("UI_Btn: no exit screen on the filter camera; going to the menu without it");
    }
    OldGoMenu();
}

void UI_Btn::OldGoMenu() {
    GoMenu();
    BackBtn.raise("home");
    // The main-camera tag moves from maincam to filtercam; clearing the old one first keeps both
    // from carrying it at once.
    if (eng::Camera* cam = maincam.get())
        cam->object().setTag(eng::Object::kUntagged);
    if (eng::Camera* cam = filtercam.get())
        cam->object().setTag(eng::Camera::kMainTag);
}

void UI_Btn::GoMenu() {
    if (eng::Object* dark = eng::Object::find(names::DarkObj))
        dark->sendMessage(msg::TurnDark);
    auto load = eng::World::current().loadSceneAsync("Menu");
    // Holds the loaded scene back; otherwise it could replace this one before the screen is dark.
    load->allowSceneActivation = false;
    asyn = load;
}

void UI_Btn::FinishFadeToDark() {
    if (auto load = asyn.lock())
        load->allowSceneActivation = true;
}

void UI_Btn::FinishFadeToBright() {
    setButtonColliders(true);
    if (eng::Object* blocker = eng::Object::find(names::homecollider))
        eng::Object::destroy(blocker);
}

void UI_Btn::EnterPhoto() {
    BackBtn.raise("camera");
    if (eng::Object* cam = bt_cam.get())
        cam->setActive(false);
    // Must be saved before toolbar_num is overwritten below, because backToToolbar() returns to
    // this group.
    lasttoobar = NewPub::toolbar_num;
    NewPub::toolnum = tools::PhotoBooth;
    NewPub::toolbar_num = groups::PhotoBooth;
    lasttool = tools::PhotoBooth;
    if (Pub_FindName::ponyscene == 4)
        if (eng::Object* apple = kidapple.get())
            apple->setActive(false);
}

void UI_Btn::ExitPhoto() {
    if (eng::Object* bg = background.get())
        if (auto* r = bg->getComponent<eng::Renderer>())
            r->material()->setMainTexture(backgroundpic);
    BackBtn.raise("back");
    if (Pub_FindName::ponyscene == 5 || Pub_FindName::ponyscene == 4)
        if (eng::Object* apple = kidapple.get())
            apple->setActive(true);
}

void UI_Btn::ShowCamHomeBt() {
    for (eng::Object* b : {bt_home.get(), bt_cam.get()})
        if (b) {
            b->setActive(true);
            b->setLocalScale({1, 1, 1});
        }
}

void UI_Btn::UI_GoSpecial() {
    // Any text other than exactly "yesyes" leaves the scene as it is. Otherwise the booth opens
    // the same way as from the camera button, and only then is ChangeSpecial sent.
    if (Pub_FindName::gospecial != "yesyes")
        return;
    EnterPhoto();
    if (eng::Object* bar = newtoolbar.get())
        bar->sendMessage(msg::SwitchPhoto);
    if (eng::Object* booth = toolbarcam.get())
        booth->sendMessage(msg::ChangeSpecial);
}

void UI_Btn::DefaultSelectIcon(int group) {
    if (group == groups::Accessories)
        ScaleUp();
    else
        StopCameraAn();
}

void UI_Btn::PlayCameraAn() { ScaleUp(); }

void UI_Btn::StopCameraAn() {
    if (eng::Object* cam = bt_cam.get()) {
        // Cancelled before the reset, or a running tween would go on changing the scale and lead
        // into the next half of the pulse.
        eng::Tween::cancelAll(cam);
        cam->setLocalScale({1, 1, 1});
    }
}

// ScaleUp() and ScaleDown() each message the other when done, so the camera button swings between
// 1.2 and 1 in a 1.2 s cycle until its tweens are cancelled.
void UI_Btn::ScaleUp() {
    eng::Tween::scale(bt_cam.get(), kPulseScale, kPulseTime).onComplete(&object(), msg::ScaleDown);
}

void UI_Btn::ScaleDown() { eng::Tween::scale(bt_cam.get(), 1.0f, kPulseTime).onComplete(&object(), msg::ScaleUp); }

void UI_Btn::Bigger(eng::Object* button) {
    if (!button)
        return;
    // Drops tweens still running on the button, the camera button's pulse included, so that they
    // do not compete for its scale.
    eng::Tween::cancelAll(button);
    eng::Tween::scale(button, kPressScale, kPressTime).ease(eng::Ease::OutElastic);
}

void UI_Btn::Smaller(eng::Object* button) {
    if (!button)
        return;
    eng::Tween::scale(button, 1.0f, kReleaseTime).ease(eng::Ease::OutBack);
}

void UI_Btn::tap() {
    if (TapSound* s = m_TapSound.get())
        s->playTap();
}

void UI_Btn::stopShaver() {
    if (usingtool* u = toolaudio.get())
        u->StopOutOfHairAudio();
}
