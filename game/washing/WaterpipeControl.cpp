/*
 * Runs the shower hose as a small state machine on top of the Waterpipe curve. Each update first
 * slides the hose in or out according to the page and tool, then handles press, hold and release
 * of the pointer, and finally limits how far the end may be from the root. While held, the hose
 * replaces the current tool in NewPub::toolnum, and putting it back picks a cleaning tool again.
 * The spring back to rest runs as tweens whose steps come in as the messages Movep3x and Movep3y.
 */
#include "game/washing/WaterpipeControl.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "game/animation_audio/ShowerAudio.h"
#include "game/animation_audio/WindyAudioPlay.h"
#include "game/core/NewPub.h"
#include "game/core/PlayPointer.h"
#include "game/core/Pub_FindName.h"
#include "game/core/ToolNumbers.h"
#include "game/core/ToolbarLayout.h"
#include "game/washing/WashingMessages.h"
#include "game/washing/Waterpipe.h"

namespace {

constexpr float kReachPerLength = 9.0f; // the end stays within this times hairlength of the root
constexpr float kDragGain = 1.5f;
constexpr float kExtraDropEvery = 0.06f;
constexpr float kDropJitter = 0.018f;
constexpr float kShowTime = 0.75f;
constexpr float kHideTime = 0.35f;
constexpr float kBackTime = 0.8f;
constexpr eng::Vec2 kRestEnd{0.0f, -4.5f};

const char* const kGrabName = "waterpipe";

} // namespace

// The tweens on the end point reach the hose only through these two bindings.
void WaterpipeControl::bindMessages(eng::MessageTable<WaterpipeControl>& t) {
    t.on(msg::Movep3x, &WaterpipeControl::Movep3x);
    t.on(msg::Movep3y, &WaterpipeControl::Movep3y);
}

void WaterpipeControl::start() {
    mybezier = object().getComponent<Waterpipe>();
    applyLimit();
    if (eng::Object* a = audiogm.get()) {
        saudio = a->getComponent<ShowerAudio>();
        wap = a->getComponent<WindyAudioPlay>();
    }
}

void WaterpipeControl::update() {
    Waterpipe* hose = mybezier.get();
    if (NewPub::toolbar_num != groups::Clean || NewPub::toolnum == tools::PhotoBooth) {
        // need_hide and need_show swap values at each slide, so a slide starts once per change and
        // not in every frame. Both begin true, so the first update starts a slide whichever page
        // is open.
        if (need_hide) {
            need_hide = false;
            need_show = true;
            eng::Tween::cancelAll(&object());
            if (hose) {
                eng::Tween::value(&object(), hose->p3xsl, kRestEnd.x, kBackTime, msg::Movep3x)
                    .ease(eng::Ease::OutElastic);
                eng::Tween::value(&object(), hose->p3ysl, kRestEnd.y, kBackTime, msg::Movep3y)
                    .ease(eng::Ease::OutElastic);
            }
            eng::Tween::moveY(&object(), hiddeny, kHideTime).ease(eng::Ease::OutQuint);
        }
        return;
    }

    if (need_show) {
        need_show = false;
        need_hide = true;
        eng::Tween::cancelAll(&object());
        eng::Tween::moveY(&object(), showny, kShowTime).ease(eng::Ease::OutElastic);
    }

    if (eng::Input::pointerDown() && play::raycastPointer(hit, play::kToolRayLength, waterlayer)) {
        if (eng::Object* o = hit.object(); o && o->name() == kGrabName) {
            // A spring back still running from the last release would otherwise keep writing the
            // end point against the drag.
            eng::Tween::cancelAll(&object());
            if (NewPub::toolnum == tools::HairDryer)
                is14 = true;
            temptoolnum = NewPub::toolnum;
            NewPub::toolnum = tools::ShowerHose;
            controlp3 = true;
            const eng::Vec3 p = play::pointerWorldPoint();
            // Starting the drag at the press point keeps the end from jumping by the pointer's
            // whole world position.
            preDrag1 = {p.x, p.y};
            if (ShowerAudio* s = saudio.get())
                s->Audio_S();
            setWind(false);
        }
    }

    if (controlp3 && eng::Input::pointerHeld()) {
        if (ShowerAudio* s = saudio.get())
            s->Audio_L();
        const eng::Vec3 p = play::pointerWorldPoint();
        startp = {p.x, p.y};
        // putBack() zeroes both startp and preDrag1, so the drag step computed below is zero in
        // this frame and the end stays where the tweens pick it up.
        if (startp.y < toolbarlayout::kToolbarTop) {
            putBack();
            stopShower();
            restoreCleaningTool();
        }
        // A pointer step of 0.2 moves the end by 0.3.
        const eng::Vec2 d = (startp - preDrag1) * kDragGain;
        x = d.x;
        y = d.y;
        if (hose)
            hose->setP3(hose->p3() + d);
        preDrag1 = startp;

        sprayOne();
        doublewatertime += eng::World::current().time().deltaTime;
        // Two drops leave in every held frame, and a third joins when the timer passes 0.06 s. At
        // 0.025 s per frame that is every third frame.
        if (doublewatertime > kExtraDropEvery) {
            sprayOne();
            doublewatertime = 0.0f;
        }
        sprayOne();
    }

    if (eng::Input::pointerUp() && controlp3) {
        putBack();
        stopShower();
        setWind(true);
        restoreCleaningTool();
    }

    // Runs after the drag, so an end pulled too far is brought back within the same update.
    applyLimit();
}

void WaterpipeControl::Movep3x(float v) {
    if (Waterpipe* hose = mybezier.get())
        hose->p3xsl = v;
}

void WaterpipeControl::Movep3y(float v) {
    if (Waterpipe* hose = mybezier.get())
        hose->p3ysl = v;
}

void WaterpipeControl::applyLimit() {
    Waterpipe* hose = mybezier.get();
    if (!hose)
        return;
    const float reach = kReachPerLength * hairlength;
    const eng::Vec2 p3 = hose->p3();
    const float len = p3.length();
    // Scales the end along its own direction. With hairlength 1.15 the reach is 10.35, so an end
    // at (0, -20.7) comes back to (0, -10.35).
    if (len > reach)
        hose->setP3(p3 * (reach / len));
}

void WaterpipeControl::putBack() {
    controlp3 = false;
    startp = {0, 0};
    preDrag1 = {0, 0};
    if (Waterpipe* hose = mybezier.get()) {
        eng::Tween::value(&object(), hose->p3xsl, kRestEnd.x, kBackTime, msg::Movep3x).ease(eng::Ease::OutElastic);
        eng::Tween::value(&object(), hose->p3ysl, kRestEnd.y, kBackTime, msg::Movep3y).ease(eng::Ease::OutElastic);
    }
}

void WaterpipeControl::restoreCleaningTool() {
    const int t = Pub_FindName::ToolNum_1;
    // Any other remembered number falls back to the shampoo.
    NewPub::toolnum = (t == tools::Sponge || t == tools::Brush || t == tools::HairDryer) ? t : tools::Shampoo;
}

void WaterpipeControl::stopShower() {
    if (ShowerAudio* s = saudio.get())
        s->Audio_Stop();
}

void WaterpipeControl::setWind(bool on) {
    if (WindyAudioPlay* w = wap.get())
        w->setEnabled(on);
}

// Fans the drops out by spawn point around the negated nozzle angle. For a nozzle z of 0, points 0
// to 2 give -14, -12 and -10 degrees, point 3 gives 0, and points 4 to 6 give 8, 10 and 12.
eng::Vec3 WaterpipeControl::dropAngles(eng::Vec3 nozzle, int s) {
    float z = -nozzle.z;
    if (s <= 2)
        z -= static_cast<float>(14 - 2 * s);
    else if (s >= 4)
        z += static_cast<float>(2 * s);
    return {nozzle.x, nozzle.y + 180.0f, z};
}

void WaterpipeControl::sprayOne() {
    // The bounds 4 and 7 are the sizes of waterprefab and waterposition and must change with them,
    // since the indexing below is unchecked.
    const int k = eng::Random::range(0, 4);
    const int s = eng::Random::range(0, 7);
    const float ox = eng::Random::range(-kDropJitter, kDropJitter);
    const float oy = eng::Random::range(-kDropJitter, kDropJitter);
    const float oz = eng::Random::range(-kDropJitter, kDropJitter);
    const eng::Object* drop = waterprefab[static_cast<std::size_t>(k)].get();
    eng::Object* at = waterposition[static_cast<std::size_t>(s)].get();
    eng::Object* nozzle = target.get();
    if (!drop || !at || !nozzle)
        return;
    const eng::Vec3 pos = at->position() + eng::Vec3{ox, oy, oz};
    eng::Object::instantiate(*drop, pos, eng::Quat::euler(dropAngles(nozzle->eulerAngles(), s)));
}
