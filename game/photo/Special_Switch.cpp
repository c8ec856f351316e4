/*
 * Runs the ride from one tappable switch. A tap flips `state`, turns the lever and sends a speed
 * message to the figures and the pony, whose Special_Sin components ease their own clocks. The
 * shared `switchonoff` gates those clocks: it is set at once when starting but cleared late when
 * stopping. awake() prepares the pony, while start() finds the animator and raises the switch.
 */
#include "game/photo/Special_Switch.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "game/core/Pub_FindName.h"
#include "game/photo/PhotoMessages.h"
#include "game/photo/SpecialPropNames.h"
#include "game/photo/Special_Sin.h"

namespace {
constexpr int kPonyPhase = 2;
constexpr eng::Vec3 kSwitchLow{-5.38f, 2.0f, 0.0f}; // where the switch starts rising from
constexpr float kSwitchShownY = 4.5f;
constexpr float kRiseTime = 0.5f;
constexpr float kTapLock = 0.6f; // the switch ignores taps this long
constexpr float kStopDelay = 0.6f;
constexpr const char* kToOn = specialprops::to_on;
constexpr const char* kToOff = specialprops::to_off;
} // namespace

void Special_Switch::bindMessages(eng::MessageTable<Special_Switch>& t) {
    t.on(msg::ChageState, &Special_Switch::ChageState);
    t.on(msg::SwitchShow, &Special_Switch::SwitchShow);
    t.on(msg::ResetAgain, &Special_Switch::ResetAgain);
    t.on(msg::ColliderBack, &Special_Switch::ColliderBack);
    t.on(msg::DelayOn, &Special_Switch::DelayOn);
    t.on(msg::DelayOff, &Special_Switch::DelayOff);
}

void Special_Switch::remapReferences(const eng::CloneMap& map) {
    // Dropped rather than mapped, because start() looks the animator up again from the remapped
    // switchgm.
    anim = eng::Handle<eng::Animator>();
    pony = map.map(pony);
    switchgm = map.map(switchgm);
    theswitch = map.map(theswitch);
    leftpony = map.map(leftpony);
    rightpony = map.map(rightpony);
    centerpony = map.map(centerpony);
}

void Special_Switch::awake() {
    eng::Object* p = eng::Object::findIncludingInactive(Pub_FindName::ponyname);
    pony = p;
    if (!p) {
        eng::logWarning("Special_Switch: no pony \"" + Pub_FindName::ponyname + "\"; the ride runs without it");
        return;
    }
    // A second copy of the props finds the pony already riding.
    Special_Sin* sin = p->getComponent<Special_Sin>();
    // Reusing the component keeps a single one writing the pony's height.
    if (!sin)
        sin = &p->addComponent<Special_Sin>();
    // Phase 2 adds about 3.14 to the clock, and times the swing rate of 3 that is about 9.42
    // radians, where the sine is near 0. The pony therefore starts at its rest height and moves
    // down first, while a figure of phase 1 starts one unit below rest.
    sin->sinvalue = kPonyPhase;
}

void Special_Switch::start() {
    if (eng::Object* s = switchgm.get())
        anim = s->getComponent<eng::Animator>();
    if (!anim)
        eng::logWarning("Special_Switch: the switch has no animator; its lever stays put");
    SwitchShow();
}

void Special_Switch::SwitchShow() {
    state = false;
    eng::Object* s = theswitch.get();
    if (!s)
        return;
    s->setLocalPosition(kSwitchLow);
    eng::Tween::moveLocalY(s, kSwitchShownY, kRiseTime).ease(eng::Ease::InOutSine);
}

void Special_Switch::setColliderEnabled(bool on) {
    if (eng::Object* s = switchgm.get())
        if (auto* c = s->getComponent<eng::Collider>())
            c->setEnabled(on);
}

void Special_Switch::ChageState() {
    setColliderEnabled(false);
    // The 0.6 s lock outlasts the 0.55 s speed change, so a second tap cannot reverse it halfway.
    invoke(msg::ColliderBack, kTapLock);
    eng::Animator* a = anim.get();
    const eng::Message* m = nullptr;
    if (state) {
        state = false;
        if (a) {
            a->setBool(kToOn, false);
            a->setBool(kToOff, true);
        }
        // The figures only move while switchonoff is true, so clearing it now would freeze them in
        // place instead of letting them slow down.
        invoke(msg::DelayOff, kStopDelay);
        m = &msg::Speed_Slow;
    } else {
        state = true;
        if (a) {
            a->setBool(kToOn, true);
            a->setBool(kToOff, false);
        }
        // Set without delay so that the clocks advance from the first moment of the speed-up.
        switchonoff = true;
        m = &msg::Speed_High;
    }
    tellRide(*m);
}

void Special_Switch::tellRide(const eng::Message& m) {
    // The broadcast reaches this object and those below it; the pony was found by name in the
    // scene, so it is messaged separately.
    object().broadcastMessage(m, {}, eng::SendOptions::DontRequireReceiver);
    if (eng::Object* p = pony.get())
        if (p->getComponent<Special_Sin>())
            p->sendMessage(m, {}, eng::SendOptions::DontRequireReceiver);
}

void Special_Switch::ResetAgain() { tellRide(msg::ResetTime); }

void Special_Switch::ColliderBack() { setColliderEnabled(true); }

void Special_Switch::DelayOn() { switchonoff = true; }

void Special_Switch::DelayOff() { switchonoff = false; }
