/*
 * Lets the tape on one leg be previewed, recoloured, peeled off and dropped. A press on the
 * accessories page goes through update, which may swap the worn tape for a loose copy and then
 * records the look; ChangeBack returns to that record after a ChangeColor preview. The drag lives
 * in ishit, instan and temp until dropLoose ends it. Hiding switches off just the renderer, so the
 * leg's tape keeps its tint while its copy is away.
 */
#include "game/colour/LegTape.h"

#include <string>

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/animation_audio/ToolAudio.h"
#include "game/colour/ColourMessages.h"
#include "game/core/NewPub.h"
#include "game/core/PlayPointer.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"
#include "game/washing/WashingMessages.h"

namespace {

constexpr float kTapeRayLength = 100.0f;
constexpr float kTapeFallY = 1.0f; // a lost tape falls to this world height
constexpr float kTapeFallTime = 0.6f;
constexpr float kTapeGoneDelay = 0.8f;

eng::Renderer* tapeRenderer(eng::Object* o) { return o ? o->getComponent<eng::Renderer>() : nullptr; }

} // namespace

void LegTape::bindMessages(eng::MessageTable<LegTape>& t) {
    t.on(msg::ChangeColor, &LegTape::ChangeColor);
    t.on(msg::ChangeBack, &LegTape::ChangeBack);
    t.on(msg::ChangeLegColor, &LegTape::ChangeLegColor);
}

void LegTape::start() {
    if (eng::Object* a = eng::Object::find(names::goToolAudio))
        m_ToolAudio = a->getComponent<ToolAudio>();
}

bool LegTape::GetShowHide() const {
    eng::Object* leg = theleg.get();
    if (!leg || !leg->activeInHierarchy())
        return false;
    const eng::Renderer* r = tapeRenderer(leg);
    return r && r->enabled();
}

eng::Color LegTape::GetColor() const {
    eng::Renderer* r = tapeRenderer(theleg.get());
    return r ? r->tint() : eng::Color::white();
}

// Showing also activates the object, while hiding leaves it active and disables the renderer
// alone. GetShowHide therefore has to test both states.
void LegTape::show(bool on) {
    eng::Object* leg = theleg.get();
    if (!leg)
        return;
    if (on && !leg->activeSelf())
        leg->setActive(true);
    if (eng::Renderer* r = tapeRenderer(leg))
        r->setEnabled(on);
}

void LegTape::ChangeColor(eng::Color c) {
    eng::Renderer* r = tapeRenderer(theleg.get());
    if (!r)
        return;
    if (!GetShowHide())
        show(true);
    r->setTint(c);
}

// ChangeColor leaves oldshow and oldcolor alone, so several previews in a row still come back to
// the look of the press.
void LegTape::ChangeBack() {
    show(oldshow);
    if (eng::Renderer* r = tapeRenderer(theleg.get()))
        r->setTint(oldcolor);
}

void LegTape::ChangeLegColor(eng::Color c) {
    show(true);
    if (eng::Renderer* r = tapeRenderer(theleg.get()))
        r->setTint(c);
}

void LegTape::DesytoryGM() {
    if (eng::Object* o = instan.get())
        eng::Object::destroy(o, kTapeGoneDelay);
}

void LegTape::update() {
    if (NewPub::toolbar_num != groups::Accessories)
        return;
    if (eng::Input::pointerDown()) {
        // The ray can meet another leg on the same layer, so the hit has to be this very object.
        const bool mine = play::raycastPointer(hit, kTapeRayLength, leg_layer) && hit.object() == &object();
        const eng::Object* prefab = prefab_tape.get();
        if (mine && GetShowHide() && prefab) {
            position = play::pointerWorldPoint();
            ishit = true;
            hitcolor = GetColor();
            eng::Object& loose = eng::Object::instantiate(*prefab, object().position(), object().rotation());
            if (eng::Renderer* r = tapeRenderer(&loose))
                r->setTint(hitcolor);
            instan = &loose;
            // Keeps the grip point: with the pointer at x 2.0 and the tape at 2.3, temp.x is 0.3,
            // and moving the pointer to 3.0 puts the tape at 3.3.
            temp = loose.position() - position;
            show(false);
        }
        // Recorded after the peel, so a tape just taken off counts as hidden and ChangeBack does
        // not show it on the leg while its copy is being dragged.
        oldshow = GetShowHide();
        oldcolor = oldshow ? GetColor() : eng::Color::white();
    }
    if (!ishit)
        return;
    if (eng::Input::pointerHeld() && !eng::Input::pointerUp()) {
        position = play::pointerWorldPoint();
        if (eng::Object* o = instan.get())
            o->setPosition(position + temp);
    }
    if (eng::Input::pointerUp())
        dropLoose();
}

void LegTape::dropLoose() {
    ishit = false;
    eng::Object* loose = instan.get();
    // Released over its own leg, the copy goes at once and show(true) reveals the original tape,
    // whose tint the peel did not change.
    if (play::raycastPointer(hit, kTapeRayLength, leg_layer) && hit.object() == &object()) {
        if (loose)
            eng::Object::destroy(loose);
        show(true);
        if (ToolAudio* a = m_ToolAudio.get())
            a->playAudio(std::to_string(NewPub::toolnum));
        return;
    }
    if (!loose)
        return;
    // The completion destroys the tape that fell, even when another one was peeled off meanwhile.
    eng::Tween::moveY(loose, kTapeFallY, kTapeFallTime)
        .ease(eng::Ease::InBack)
        .onComplete([fallen = eng::Handle<eng::Object>(loose)] {
            // The tape is removed about 1.4 s after the release: 0.6 s of fall, then 0.8 s of
            // delay. The handle is checked because the object may be gone before the fall ends.
            if (eng::Object* o = fallen.get())
                eng::Object::destroy(o, kTapeGoneDelay);
        });
}
