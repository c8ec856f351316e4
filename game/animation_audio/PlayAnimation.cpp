/*
 * Turns the pointer, the tool in hand and quiet time into parameters of the pony's animator.
 * update picks one handler per frame from NewPub::toolnum, and the handlers share timers and two
 * flags. togeneric is set when the pointer is in the head zone and lets a release start a random
 * reaction; GenericAction or GenericActionPhotoBooth picks it, and GenericTrue clears the flag.
 * isblow marks a running dryer press and gates the height logic and the messages to the hair
 * strands.
 */
#include "game/animation_audio/PlayAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "game/animation_audio/PonyAnimationMessages.h"
#include "game/animation_audio/WindyAudioPlay.h"
#include "game/core/NewPub.h"
#include "game/core/PlayPointer.h"
#include "game/core/PonyNumbers.h"
#include "game/core/Pub_FindName.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"
#include "game/core/ToolbarLayout.h"
#include "game/hair/HairMessages.h"

namespace {

constexpr float kHighLowSplit = 10.0f;  // the dryer below this height makes the pony look up
constexpr float kLongBlow = 4.0f;       // a press longer than this is a long blow
constexpr float kBoredNoTool = 10.0f;   // quiet time before boredom with no tool
constexpr float kBoredWithTool = 15.0f; // quiet time before boredom with a tool in hand
constexpr float kHeadZoneLeft = -16.0f; // the head zone lies between these x
constexpr float kHeadZoneRight = -6.0f;
constexpr float kHeadZoneHigh = 7.5f; // and above this y (above 3 in the booth and with the hose)
constexpr float kHeadZoneLow = 3.0f;
// Wait between a release and the try for a reaction; a new press within it cancels the call
// through startIdle.
constexpr float kReactionDelay = 1.0f;
// How long the chosen number stays in "generic" before GenericTrue puts it back to 0.
constexpr float kReactionArmed = 0.1f;
constexpr float kSaddleReactionShare = 0.4f;

const char* const kWaterpipe = "waterpipe";

// "No touch" as the pony sees it: no finger on a touch device, the release frame on the desktop.
bool noTouch() { return eng::Platform::isTouchDevice() ? eng::Input::touchCount() == 0 : eng::Input::pointerUp(); }

} // namespace

void PlayAnimation::bindMessages(eng::MessageTable<PlayAnimation>& t) {
    t.on(msg::GenericAction, &PlayAnimation::GenericAction);
    t.on(msg::GenericActionPhotoBooth, &PlayAnimation::GenericActionPhotoBooth);
    t.on(msg::GenericTrue, &PlayAnimation::GenericTrue);
    t.on(msg::SelectTools, &PlayAnimation::SelectTools);
}

void PlayAnimation::start() {
    if (eng::Object* a = blowaudio.get())
        wap = a->getComponent<WindyAudioPlay>();
    // The strands are collected once, so hair tagged after this point gets no BlowHairs message.
    allhairs.clear();
    for (eng::Object* h : eng::Object::findGameObjectsWithTag(tags::hairtag))
        allhairs.emplace_back(h);
}

void PlayAnimation::update() {
    switch (NewPub::toolnum) {
    case tools::None:
        noTool();
        break;
    case tools::HairDryer:
        hairDryer();
        break;
    case tools::PhotoBooth:
    case tools::ShowerHose:
        boothOrHose();
        break;
    default:
        anyOtherTool();
        break;
    }
}

void PlayAnimation::noTool() {
    if (!togeneric)
        headZone(kHeadZoneHigh);

    if (eng::Platform::isTouchDevice()) {
        if (eng::Input::touchCount() > 0) {
            startIdle();
        } else {
            setBool("boredtoidle", false);
            // On a touch device this is reached on every frame without a finger, on the desktop
            // only on the release frame.
            invoke(msg::GenericAction, kReactionDelay);
        }
    } else {
        if (eng::Input::pointerDown())
            startIdle();
        if (eng::Input::pointerUp()) {
            setBool("boredtoidle", false);
            invoke(msg::GenericAction, kReactionDelay);
        }
    }

    timer_bored += eng::World::current().time().deltaTime;
    if (eng::Input::pointerHeld()) {
        setBool("boredtoidle", true);
        setBool("bored", false);
        timer_bored = 0.0f;
    }
    if (noTouch())
        setBool("boredtoidle", false);
    // Resetting the timer makes boredom come round again after another 10 quiet seconds.
    if (timer_bored > kBoredNoTool) {
        setBool("bored", true);
        timer_bored = 0.0f;
        setBool("boredtoidle", false);
    }
}

void PlayAnimation::hairDryer() {
    if (Pub_FindName::toolBarIsChange)
        return;
    const eng::Vec3 p = play::pointerWorldPoint();

    if (eng::Input::pointerDown() && p.y >= toolbarlayout::kToolbarTop) {
        // A hit on the water layer never starts the dryer: the waterpipe switches to the hose, and
        // anything else there is ignored.
        if (play::raycastPointer(hit, play::kToolRayLength, waterlayer)) {
            if (eng::Object* o = hit.object(); o && o->name() == kWaterpipe)
                NewPub::toolnum = tools::ShowerHose;
        } else {
            if (inState(lookingathairhappy) || inState(lookingathairsceptical))
                setBool("blow", true);
            if (WindyAudioPlay* w = wap.get())
                w->Audio_S();
            isblow = true;
        }
    }

    // Dragging down onto the toolbar ends the blow. As isblow is then false, moving back up does
    // not resume it; that takes a new press.
    if (eng::Input::pointerHeld() && p.y < toolbarlayout::kToolbarTop) {
        endBlow();
        if (isblow) {
            isblow = false;
            stopDryerSound();
        }
    }

    if (eng::Input::pointerHeld() && p.y >= toolbarlayout::kToolbarTop && isblow) {
        timer += eng::World::current().time().deltaTime;
        // In blowtrans neither change flag is touched, so a new height takes effect once blowlow
        // or blowhigh is reached.
        const bool dryerState = inState(blowtrans) || inState(blowlow) || inState(blowhigh);
        // With the split at 10, a pointer at y = 8 during blowlow asks for the change to high, and
        // one at y = 12 during blowhigh asks for low. Exactly 10 counts as the upper side.
        if (p.y < kHighLowSplit) {
            if (dryerState) {
                if (inState(blowlow)) {
                    setBool("blowchangehigh", true);
                    setBool("blowchangelow", false);
                }
            } else {
                setBool("blowhigh", true);
                setBool("blow", true);
            }
        } else {
            if (dryerState) {
                if (inState(blowhigh)) {
                    setBool("blowchangehigh", false);
                    setBool("blowchangelow", true);
                }
            } else {
                setBool("blowhigh", false);
                setBool("blow", true);
            }
        }
        setBool("blowlong", false);
        setBool("blowshort", false);
        if (WindyAudioPlay* w = wap.get())
            w->Audio_L();
        for (const auto& h : allhairs)
            if (eng::Object* strand = h.get())
                strand->sendMessageOptional(msg::BlowHairs);
    }

    if (noTouch()) {
        if (isblow) {
            stopDryerSound();
            isblow = false;
        }
        endBlow();
    }
}

void PlayAnimation::boothOrHose() {
    // A timer that is not 0 means the dryer was put away in mid-blow. endBlow clears it, so this
    // runs once per blow; ToIdle is set afterwards because endBlow sets it to false.
    if (timer != 0.0f) {
        endBlow();
        setBool("ToIdle", true);
    }
    headZone(kHeadZoneLow);
    if (eng::Input::pointerDown())
        setBool("ToIdle", true);
    if (eng::Input::pointerUp()) {
        setBool("boredtoidle", false);
        // Called directly, so the reaction comes without the delay used for the other tools.
        GenericActionPhotoBooth();
        if (Pub_FindName::ponyscene == ponyscenes::KID)
            if (eng::Animator* a = ani.get())
                a->object().sendMessageOptional(msg::KidAppleStop);
    }
}

void PlayAnimation::anyOtherTool() {
    timer_bored += eng::World::current().time().deltaTime;
    if (eng::Input::pointerHeld()) {
        // Holding on drops a reaction still waiting from an earlier release.
        cancelInvoke(msg::GenericAction);
        setBool("boredtoidle", true);
        setBool("bored", false);
        timer_bored = 0.0f;
        if (!togeneric)
            headZone(kHeadZoneHigh);
    } else if (timer_bored > kBoredWithTool) {
        setBool("bored", true);
        timer_bored = 0.0f;
        setBool("boredtoidle", false);
    }

    if (eng::Platform::isTouchDevice()) {
        if (eng::Input::touchCount() > 0) {
            startIdle();
            return;
        }
    } else {
        if (eng::Input::pointerDown())
            startIdle();
        // On the desktop just the release frame goes on to the reaction below.
        if (!eng::Input::pointerUp())
            return;
    }

    setBool("boredtoidle", false);
    invoke(msg::GenericAction, kReactionDelay);
}

void PlayAnimation::GenericAction() {
    if (!togeneric)
        return;
    eng::Animator* a = ani.get();
    int g = 0;
    if (NewPub::toolnum == tools::Saddle) {
        // With the saddle, a draw of 0.4 or more gives reaction 6: 0.7 picks it, while 0.2 leads
        // to a second draw in which only 1 to 5 count.
        if (eng::Random::value() >= kSaddleReactionShare) {
            g = 6;
        } else {
            g = eng::Random::range(1, 7);
            if (g > 5)
                return;
        }
    } else {
        g = eng::Random::range(1, 8);
        // Some releases bring no reaction. togeneric stays set, so the next call draws again
        // without another visit to the head zone.
        if (g > 5)
            return;
    }
    if (a) {
        a->setInteger("generic", g);
        a->setBool("ToIdle", false);
    }
    // Sent even without an animator, so that togeneric is still cleared.
    invoke(msg::GenericTrue, kReactionArmed);
}

void PlayAnimation::GenericActionPhotoBooth() {
    if (!togeneric)
        return;
    if (eng::Animator* a = ani.get()) {
        a->setInteger("generic", eng::Random::range(1, 6));
        a->setBool("ToIdle", false);
    }
    invoke(msg::GenericTrue, kReactionArmed);
}

void PlayAnimation::GenericTrue() {
    // The next reaction needs the pointer in the head zone again.
    togeneric = false;
    if (eng::Animator* a = ani.get())
        a->setInteger("generic", 0);
}

void PlayAnimation::SelectTools() { setBool("boredtoidle", true); }

// Only ever sets the flag. The point (-10, 5) counts with the low threshold of 3 but not with 7.5,
// and points exactly on a border do not count.
void PlayAnimation::headZone(float threshold) {
    const eng::Vec3 p = play::pointerWorldPoint();
    if (p.y > threshold && p.x > kHeadZoneLeft && p.x < kHeadZoneRight)
        togeneric = true;
}

void PlayAnimation::startIdle() {
    cancelInvoke(msg::GenericAction);
    setBool("ToIdle", true);
}

void PlayAnimation::endBlow() {
    // Exactly one of the two flags ends up true: 4.5 s is a long blow, 3 s or exactly 4 s a short
    // one. They must be set before the timer is cleared.
    setBool("blowlong", timer > kLongBlow);
    setBool("blowshort", !(timer > kLongBlow));
    setBool("blow", false);
    setBool("ToIdle", false);
    timer = 0.0f;
}

void PlayAnimation::stopDryerSound() {
    if (WindyAudioPlay* w = wap.get())
        w->Audio_Stop();
}

// False without an animator, so callers need no check of their own.
bool PlayAnimation::inState(std::string_view name) const {
    eng::Animator* a = ani.get();
    return a && a->isInState(name);
}

void PlayAnimation::setBool(std::string_view name, bool value) {
    if (eng::Animator* a = ani.get())
        a->setBool(name, value);
}
