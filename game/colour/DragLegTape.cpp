/*
 * Drags a leg-tape icon from the toolbar onto the pony's legs and previews the tape on the way.
 * SelectGroup5Tape picks the icon up and sets ishit; update then moves it while the pointer is
 * held and ends the drag on release. tempgm remembers the leg being previewed, so that ChangeBack
 * can go to it when the icon moves off or on to another leg.
 */
#include "game/colour/DragLegTape.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/animation_audio/TapSound.h"
#include "game/colour/ColourMessages.h"
#include "game/core/NewPub.h"
#include "game/core/PlayPointer.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"
#include "game/toolbar/ToolbarMessages.h"
#include "game/washing/WashingMessages.h"

namespace {

constexpr float kTapeIconRayLength = 100.0f;
constexpr float kTapeIconLift = 1.2f; // a picked-up icon rises this far out of the toolbar
constexpr int kLegTapeColourSlot = 12;
constexpr const char* kLegTapeSound = "group4";

} // namespace

void DragLegTape::bindMessages(eng::MessageTable<DragLegTape>& t) {
    t.on(msg::SelectGroup5Tape, &DragLegTape::SelectGroup5Tape);
}

void DragLegTape::start() {
    firstposition = object().localPosition();
    if (eng::Object* o = eng::Object::find(names::goTabSound))
        tapsound = o->getComponent<TapSound>();
}

void DragLegTape::showIcon(bool on) {
    if (auto* r = object().getComponent<eng::Renderer>())
        r->setEnabled(on);
}

void DragLegTape::SelectGroup5Tape() {
    // Only the icon that the pointer's ray actually hits starts a drag; for the others the message
    // has no effect.
    if (!play::raycastPointer(hit, kTapeIconRayLength, toollayer) || hit.object() != &object())
        return;
    eng::Vec3 local = object().localPosition();
    local.y += kTapeIconLift;
    object().setLocalPosition(local);
    position = play::pointerWorldPoint();
    // Measured after the lift, so the icon keeps its raised place relative to the pointer instead
    // of jumping under it.
    temp = object().position() - position;
    ishit = true;
    if (TapSound* s = tapsound.get())
        s->PlayNoAudio(kLegTapeSound);
    // ShowColors goes to the grandparent; if either ancestor is missing, the pick-up still goes
    // on.
    if (eng::Object* parent = object().parent())
        if (eng::Object* handler = parent->parent())
            handler->sendMessage(msg::ShowColors, kLegTapeColourSlot, eng::SendOptions::DontRequireReceiver);
    NewPub::toolnum = tools::LegTape;
}

// The leg collider under the icon's own screen position, or null.
eng::Object* DragLegTape::legUnderIcon() {
    eng::Camera* cam = eng::Camera::main();
    if (!cam)
        return nullptr;
    // Aims through the icon and not the pointer, because the offset in temp keeps the two apart.
    // The result overwrites the shared hit.
    const eng::Ray ray = cam->screenPointToRay(cam->worldToScreenPoint(object().position()));
    if (!eng::Physics::raycast(ray, hit, kTapeIconRayLength, leg_layer))
        return nullptr;
    eng::Object* o = hit.object();
    // A collider on the leg layer counts only if its name contains "Leg".
    return o && o->name().find("Leg") != std::string::npos ? o : nullptr;
}

void DragLegTape::update() {
    // While another toolbar group is open the drag stands still, and ishit keeps it pending.
    if (NewPub::toolbar_num != groups::Accessories || !ishit)
        return;
    if (eng::Input::pointerUp()) {
        // The preview may have hidden the icon, so it is shown again before going back to the
        // toolbar.
        showIcon(true);
        eng::Object* leg = legUnderIcon();
        // A release always ends the preview: a leg left behind between the last frame and this one
        // returns to its recorded look instead of keeping the previewed tape.
        if (eng::Object* previewed = tempgm.get(); previewed && previewed != leg)
            previewed->sendMessage(msg::ChangeBack, {}, eng::SendOptions::DontRequireReceiver);
        tempgm = {};
        if (leg)
            leg->sendMessage(msg::ChangeColor, NewPub::select_color_paintleg, eng::SendOptions::DontRequireReceiver);
        // The position saved in start undoes both the drag and the lift.
        object().setLocalPosition(firstposition);
        ishit = false;
        NewPub::toolnum = tools::LegTape;
        return;
    }
    if (!eng::Input::pointerHeld())
        return;
    position = play::pointerWorldPoint();
    object().setPosition(position + temp);
    if (eng::Object* leg = legUnderIcon()) {
        // A switch of legs restores the old one before tempgm moves on; otherwise the old leg
        // would keep the previewed tape.
        if (leg != tempgm.get()) {
            if (eng::Object* old = tempgm.get())
                old->sendMessage(msg::ChangeBack, {}, eng::SendOptions::DontRequireReceiver);
            tempgm = leg;
        }
        // Sent on each held frame over a leg, not just on entering it.
        leg->sendMessage(msg::ChangeColor, NewPub::select_color_paintleg, eng::SendOptions::DontRequireReceiver);
        // Hides only the renderer: the object keeps moving, so legUnderIcon still works from its
        // position.
        showIcon(false);
    } else if (eng::Object* old = tempgm.get()) {
        // The icon has just left the leg; clearing tempgm below keeps ChangeBack from being sent
        // again next frame.
        old->sendMessage(msg::ChangeBack, {}, eng::SendOptions::DontRequireReceiver);
        showIcon(true);
        tempgm = {};
    }
}
