#include "game/flow/Exit_Screen.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/animation_audio/TapSound.h"
#include "game/core/NewPub.h"
#include "game/core/PlayPointer.h"
#include "game/core/RememberedTool.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"
#include "game/flow/ExitNames.h"
#include "game/flow/FlowMessages.h"
#include "game/photo/PhotoMessages.h"
#include "game/toolbar/ToolbarMessages.h"

namespace {

// The dialog hangs this far in front of the filter camera: before the buttons, behind the fade object.
constexpr float kExitDialogDepth = 6.0f;
// Where the dialog goes once OK was released, out of every ray and view while it fades.
constexpr eng::Vec3 kExitParkedAt{1000.0f, 1000.0f, 1000.0f};
constexpr int kExitClass43 = 43;
constexpr int kExitClass32 = 32;
constexpr int kExitClass169 = 169;
constexpr int kExitHairSlot = 2;
constexpr int kExitBodySlot = 1;

eng::Handle<eng::Renderer> remapExitRenderer(const eng::Handle<eng::Renderer>& r, const eng::CloneMap& map) {
    eng::Renderer* original = r.get();
    if (!original)
        return {};
    eng::Object* copy = map.map(&original->object());
    return copy ? copy->getComponent<eng::Renderer>() : nullptr;
}

bool isExitCloseMark(const std::string& name) {
    return name == exitnames::CloseMark169 || name == exitnames::CloseMark43 || name == exitnames::CloseMark32;
}

} // namespace

void Exit_Screen::bindMessages(eng::MessageTable<Exit_Screen>& t) {
    t.on(msg::DestroySelf, &Exit_Screen::DestroySelf);
    t.on(msg::ItweenComplete, &Exit_Screen::ItweenComplete);
}

void Exit_Screen::remapReferences(const eng::CloneMap& map) {
    OkBtn_Active = remapExitRenderer(OkBtn_Active, map);
    XBtn_Active = remapExitRenderer(XBtn_Active, map);
    exitText = remapExitRenderer(exitText, map);
    ipadExitBG = map.map(ipadExitBG);
    iphone4ExitBG = map.map(iphone4ExitBG);
    iphone6ExitBG = map.map(iphone6ExitBG);
}

void Exit_Screen::start() {
    if (eng::Object* o = eng::Object::findIncludingInactive(names::Toolbar))
        select = o;
    if (eng::Object* o = eng::Object::find(names::goTabSound))
        tapsound = o->getComponent<TapSound>();
    okBtn = object().findDeep(exitnames::OkButton);
    cancelBtn = object().findDeep(exitnames::CrossButton);
    buttonRoot = eng::Object::find(names::bt);
    toolBarRoot = eng::Object::find(names::ToolBarRoot);
    if (eng::Camera* cam = eng::Camera::main())
        mainCamera = &cam->object();
    cameraFilter = eng::Object::findIncludingInactive(names::Camera_Filter);
    loadingMenuScene = false;

    // The dialog rides in front of the filter camera, which stands where the main camera does.
    if (eng::Object* filter = cameraFilter.get()) {
        object().setParent(filter, false);
        object().setLocalPosition({0, 0, kExitDialogDepth});
    }
    setTags(cameraFilter.get(), mainCamera.get());
    Init();
}

void Exit_Screen::setTags(eng::Object* main, eng::Object* untagged) {
    if (main)
        main->setTag(eng::Camera::kMainTag);
    if (untagged && untagged != main)
        untagged->setTag(eng::Object::kUntagged);
}

eng::Object* Exit_Screen::backgroundFor(int screenvalue) const {
    switch (screenvalue) {
    case kExitClass43:
        return ipadExitBG.get();
    case kExitClass32:
        return iphone4ExitBG.get();
    case kExitClass169:
        return iphone6ExitBG.get();
    default:
        return nullptr;
    }
}

void Exit_Screen::Init() {
    eng::Object* chosen = backgroundFor(NewPub::screenvalue);
    for (eng::Object* bg : {ipadExitBG.get(), iphone4ExitBG.get(), iphone6ExitBG.get()})
        if (bg)
            bg->setActive(bg == chosen);
    // The close mark of the chosen background goes with the buttons, so it stays opaque over the
    // half-faded backdrop and hides with them.
    if (chosen && chosen->childCount() > 0)
        if (eng::Renderer* ok = OkBtn_Active.get())
            chosen->child(0)->setParent(&ok->object(), true);
    BgFade(kShownAlpha);
    HideUIElement();
}

void Exit_Screen::BgFade(float alpha) {
    const bool closing = alpha == 0.0f;
    if (closing) {
        // A second close (another tap while fading out) must not put the end off.
        if (fadingOut_)
            return;
        fadingOut_ = true;
    }
    eng::Object* bg = nullptr;
    for (eng::Object* b : {ipadExitBG.get(), iphone4ExitBG.get(), iphone6ExitBG.get()})
        if (b && b->activeSelf()) {
            bg = b;
            break;
        }
    if (bg) {
        eng::Tween::fade(bg, alpha, kFadeTime).onComplete(&object(), closing ? msg::DestroySelf : msg::ItweenComplete);
        if (closing && bg->childCount() > 0)
            bg->child(0)->setActive(false);
    } else if (closing) {
        // A screen class without its own background still closes, after the same time.
        invoke(msg::DestroySelf, kFadeTime);
    }
    showRenderer(exitText.get(), !closing);
    for (eng::Renderer* pressedPicture : {OkBtn_Active.get(), XBtn_Active.get()})
        if (pressedPicture)
            if (eng::Object* group = pressedPicture->object().parent())
                group->setActive(!closing);
}

void Exit_Screen::update() {
    if (eng::Input::getMouseButtonDown(0))
        pressed();
    if (eng::Input::getMouseButtonUp(0))
        released();
}

bool Exit_Screen::castPointer() {
    if (!play::pointerRay(ray))
        return false;
    return play::raycastPointer(hit, eng::Physics::kInfinity, layerExit);
}

void Exit_Screen::pressed() {
    if (!castPointer()) {
        BgFade(0.0f);
        return;
    }
    eng::Object* o = hit.object();
    const std::string& name = o->name();
    if (name == exitnames::OkButton && canTap) {
        hitOkBtn = true;
        showObjectRenderer(o, false);
        showRenderer(OkBtn_Active.get(), true);
        playTap();
    } else if (name == exitnames::CrossButton && canTap) {
        hitXBtn = true;
        showObjectRenderer(o, false);
        showRenderer(XBtn_Active.get(), true);
        playTap();
    } else if (isExitCloseMark(name)) {
        BgFade(0.0f);
        playTap();
    }
}

void Exit_Screen::released() {
    if (castPointer()) {
        eng::Object* o = hit.object();
        if (o->name() == exitnames::OkButton && hitOkBtn) {
            showRenderer(OkBtn_Active.get(), true);
            showObjectRenderer(o, true);
            OKEvent();
            canTap = false;
        } else if (o->name() == exitnames::CrossButton && hitXBtn) {
            showObjectRenderer(o, true);
            showRenderer(XBtn_Active.get(), true);
            CancelEvent();
            canTap = false;
        }
    }
    hitOkBtn = false;
    hitXBtn = false;
    ResetBtnState();
}

void Exit_Screen::OKEvent() {
    // Leaving has begun: the fade out must not bring the play interface back while the photograph is
    // taken and the scene goes.
    loadingMenuScene = true;
    object().setPosition(kExitParkedAt);
    BgFade(0.0f);
    // The booth's page hangs under the toolbar this dialog has hidden, so it is asked directly.
    bool asked = false;
    eng::Object* photo = eng::Object::find(names::ToolbarPhoto);
    if (!photo)
        photo = eng::Object::findIncludingInactive(names::ToolbarPhoto);
    if (photo)
        for (const auto& h : photo->componentHandles())
            if (eng::Component* c = h.get(); c && !c->isDestroyed())
                asked = c->receive(msg::TakePhotoAutoSave.id, {}) || asked;
    if (asked)
        return;
    // No photo booth takes the photograph in this scene: leave as the photograph would have.
    eng::logWarning("Exit_Screen: nothing answers TakePhotoAutoSave; going to the menu without a photograph");
    if (eng::Object* statics = eng::Object::find(names::A_StaticObj))
        statics->sendMessage(msg::OldGoMenu);
}

void Exit_Screen::CancelEvent() {
    loadingMenuScene = true;
    BgFade(0.0f);
    if (eng::Object* statics = eng::Object::find(names::A_StaticObj))
        statics->sendMessage(msg::OldGoMenu);
}

void Exit_Screen::ResetBtnState() {
    showRenderer(OkBtn_Active.get(), false);
    showRenderer(XBtn_Active.get(), false);
    showObjectRenderer(okBtn.get(), true);
    showObjectRenderer(cancelBtn.get(), true);
}

void Exit_Screen::HideUIElement() {
    for (eng::Object* o : {buttonRoot.get(), toolBarRoot.get()})
        if (o)
            o->setActive(false);
}

void Exit_Screen::ShowUIElement() {
    for (eng::Object* o : {buttonRoot.get(), toolBarRoot.get()})
        if (o)
            o->setActive(true);
}

int Exit_Screen::toolForPage(int page) { return remembered::toolOfGroup(page); }

void Exit_Screen::DestroySelf() {
    // Once the scene is being left, the cameras keep the tags the leaving gave them and nothing of the
    // play interface comes back.
    if (!loadingMenuScene) {
        setTags(mainCamera.get(), cameraFilter.get());
        ShowUIElement();
        NewPub::toolnum = toolForPage(NewPub::toolbar_num);
        eng::Object* selection = select.get();
        if (selection && NewPub::toolbar_num == groups::Haircut &&
            (NewPub::toolnum == tools::Scissors || NewPub::toolnum == tools::Razor))
            selection->sendMessageOptional(msg::MoveToolCutHair);
        if (selection && NewPub::toolbar_num == groups::ColourLab)
            selection->sendMessageOptional(msg::ShowColors,
                                           NewPub::toolnum == tools::HairSpray ? kExitHairSlot : kExitBodySlot);
    }
    eng::Object::destroy(&object());
}

void Exit_Screen::ItweenComplete() {}

void Exit_Screen::playTap() {
    if (TapSound* s = tapsound.get())
        s->playTapAudio(std::string(exitnames::TapKey));
}

void Exit_Screen::showRenderer(eng::Renderer* r, bool shown) {
    if (r)
        r->setEnabled(shown);
}

void Exit_Screen::showObjectRenderer(eng::Object* o, bool shown) {
    if (o)
        showRenderer(o->getComponent<eng::Renderer>(), shown);
}
