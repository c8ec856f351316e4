/*
 * Serves one icon in a stack of accessory icons. A pull and a tap both cast a ray and look up the
 * family of the icon hit, then part: SelectGroup5() leaves a copy that update() moves and
 * released() settles, while SelectFast() hands the rest to two delayed messages. thestate is 1
 * while a pulled copy is out, which lets update() notice that the page changed under it. Wearing,
 * a short pull and a page change end alike: the icon is made whole and deactivated, and nextgm
 * takes its place.
 */
#include "game/toolbar/DragIconTool.h"

#include <string>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "game/animation_audio/TapSound.h"
#include "game/animation_audio/ToolAudio.h"
#include "game/core/NewPub.h"
#include "game/core/PlayPointer.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"
#include "game/toolbar/ToolbarMessages.h"

namespace {

constexpr float kIconRay = 100.0f;
constexpr float kNextIconDelay = 0.15f;
constexpr float kTapLift = 1.1f;
constexpr float kTapDropY = -3.0f;
// Also the delay before DesytoryGM, so the copy is removed as its drop ends.
constexpr float kTapDropTime = 0.35f;
constexpr float kLostIconY = -3.0f;
constexpr float kLostIconTime = 0.4f;

} // namespace

void DragIconTool::bindMessages(eng::MessageTable<DragIconTool>& t) {
    t.on(msg::SelectGroup5, &DragIconTool::SelectGroup5);
    t.on(msg::SelectFast, &DragIconTool::SelectFast);
    t.on(msg::ShowNextIcon, &DragIconTool::ShowNextIcon);
    t.on(msg::DesytoryGM, &DragIconTool::DesytoryGM);
    t.on(msg::Moving, &DragIconTool::Moving);
}

void DragIconTool::awake() { findServices(); }

// Fills only what is still empty, so calling it again before a pull or tap picks up objects that
// did not exist at awake().
void DragIconTool::findServices() {
    if (!m_ToolAudio)
        if (eng::Object* o = eng::Object::findIncludingInactive(names::goToolAudio))
            m_ToolAudio = o->getComponent<ToolAudio>();
    if (!tapsound)
        if (eng::Object* o = eng::Object::findIncludingInactive(names::goTabSound))
            tapsound = o->getComponent<TapSound>();
    if (!newtoolbar)
        newtoolbar = eng::Object::findIncludingInactive(names::PageRoot);
}

// Returns the family of whichever accessory icon the ray meets, which need not be this one, so
// callers compare hit.object() with their own object. Null means another page, no hit or a name
// without a family.
const toolcat::AccessoryFamily* DragIconTool::hitOwnIcon() {
    if (NewPub::toolbar_num != groups::Accessories)
        return nullptr;
    if (!play::raycastPointer(hit, kIconRay, toollayer))
        return nullptr;
    return toolcat::accessoryFamily(hit.object()->name());
}

void DragIconTool::SelectGroup5() {
    const toolcat::AccessoryFamily* family = hitOwnIcon();
    if (!family)
        return;
    NewPub::toolnum = family->toolnum;
    mouse1y = eng::Input::mousePosition().y;
    if (hit.object() != &object())
        return;

    findServices();
    // Hidden through renderers and collider instead of being deactivated, since update() on this
    // object still has to move the copy.
    setIconShown(object(), false);
    const eng::Vec3 at = object().position() + eng::Vec3{0, family->lift, 0};
    if (const eng::Object* prefab = theprefab.get())
        instangm = &eng::Object::instantiate(*prefab, at, object().rotation());
    position = play::pointerWorldPoint();
    temp = at - position;
    ishit = true;
    thestate = 1;
    stopToolbar();
    playTap(family->tapName);
}

void DragIconTool::SelectFast() {
    const toolcat::AccessoryFamily* family = hitOwnIcon();
    if (!family || hit.object() != &object())
        return;
    findServices();
    // Makes released() ignore a button release until ShowNextIcon() clears the flag 0.15 s later.
    isclickfast = true;
    NewPub::toolnum = family->toolnum;
    object().setActive(false);
    invoke(msg::ShowNextIcon, kNextIconDelay);
    const eng::Vec3 icon = object().position();
    if (const eng::Object* prefab = theprefab.get()) {
        eng::Object& copy = eng::Object::instantiate(*prefab, icon + eng::Vec3{0, kTapLift, 0}, object().rotation());
        if (auto* box = copy.getComponent<eng::BoxCollider>())
            box->setEnabled(false);
        eng::Tween::move(&copy, {icon.x, kTapDropY, icon.z}, kTapDropTime).ease(eng::Ease::InBack);
        instangm = &copy;
    }
    invoke(msg::DesytoryGM, kTapDropTime);
    thestate = 0;
    stopToolbar();
    playTap(family->tapName);
}

void DragIconTool::update() {
    if (NewPub::toolbar_num == groups::Accessories) {
        if (eng::Input::getMouseButton(0) && ishit)
            Moving();
        if (eng::Input::getMouseButtonUp(0) && ishit)
            released();
        return;
    }
    // Concerns pulled copies only; after a tap thestate is 0 and the delayed messages finish the
    // work.
    if (thestate == 1)
        lose();
}

void DragIconTool::released() {
    ishit = false;
    if (isclickfast) {
        isclickfast = false;
        return;
    }
    mouse2y = eng::Input::mousePosition().y;
    if (play::raycastPointer(hit, kIconRay, accessoires_layer)) {
        if (hit.object()->name() == kDropArea)
            wear();
        return;
    }
    // Measured upwards in screen pixels: pulled at 100 and released at 170 gives 70, a short pull,
    // while 180 gives 80 and goes on below. Letting go lower than the start gives a negative value
    // and counts as short too.
    if (mouse2y - mouse1y < kShortPull) {
        // Hardly pulled out: the copy drops away by itself and the stack moves on.
        invoke(msg::ShowNextIcon, kNextIconDelay);
        setIconShown(object(), true);
        object().setActive(false);
        thestate = 0;
        return;
    }
    // Let go away from the pony: the copy goes and the icon comes back.
    thestate = 0;
    if (eng::Object* copy = instangm.get())
        eng::Object::destroy(copy);
    setIconShown(object(), true);
    if (eng::Object* next = nextgm.get())
        setIconShown(*next, true);
}

void DragIconTool::wear() {
    if (eng::Object* worn = blankets.get()) {
        // The children include the worn object itself, so it has to be activated after this loop
        // or it would be switched off again.
        if (eng::Object* family = worn->parent())
            for (eng::Object* other : family->children())
                if (other->activeSelf())
                    other->setActive(false);
        worn->setActive(true);
    }
    thestate = 0;
    // Restored before deactivation, so the icon is not left invisible when its turn comes again.
    setIconShown(object(), true);
    object().setActive(false);
    showNextGm(true);
    if (ToolAudio* audio = m_ToolAudio.get())
        audio->playAudio(std::to_string(NewPub::toolnum));
}

void DragIconTool::lose() {
    // The page changed while a copy was out: the icon sinks out of its stack and the next one shows.
    // Once down it waits, whole again, for its turn in the stack like the other hidden icons.
    thestate = 0;
    // Read before the tween moves the icon; otherwise the icon would reappear at the bottom of its
    // fall.
    const eng::Vec3 rest = object().localPosition();
    eng::Tween::moveY(&object(), kLostIconY, kLostIconTime)
        .ease(eng::Ease::InBack)
        .onComplete([me = eng::Handle<DragIconTool>(this), rest] {
            if (!me)
                return;
            me->object().setLocalPosition(rest);
            me->setIconShown(me->object(), true);
            me->object().setActive(false);
        });
    showNextGm(true);
}

void DragIconTool::ShowNextIcon() {
    isclickfast = false;
    showNextGm(true);
}

// Does nothing for an icon without a next one. The next icon may still be hidden from an earlier
// pull, so activating it is not enough and its renderers and collider are switched on too.
void DragIconTool::showNextGm(bool activate) {
    eng::Object* next = nextgm.get();
    if (!next)
        return;
    if (activate)
        next->setActive(true);
    setIconShown(*next, true);
}

// Covers the renderers of children as well, but only the collider on the icon itself.
void DragIconTool::setIconShown(eng::Object& icon, bool on) const {
    for (auto* r : icon.getComponentsInChildren<eng::Renderer>(true))
        r->setEnabled(on);
    if (auto* box = icon.getComponent<eng::BoxCollider>())
        box->setEnabled(on);
}

void DragIconTool::DesytoryGM() {
    if (eng::Object* copy = instangm.get())
        eng::Object::destroy(copy);
}

void DragIconTool::Moving() {
    position = play::pointerWorldPoint();
    if (eng::Object* copy = instangm.get())
        copy->setPosition(position + temp);
}

void DragIconTool::stopToolbar() {
    if (eng::Object* bar = newtoolbar.get())
        bar->sendMessage(msg::ToolBarStop);
}

// Stays silent when findServices() found no TapSound.
void DragIconTool::playTap(std::string_view name) {
    if (TapSound* s = tapsound.get())
        s->playTapAudio(std::string(name));
}
