/*
 * Finds where the scissors or the razor touch hair and announces it through static signals, which
 * the shaping component of each strand filters for its own object. Both tools follow the same
 * path: cast from the pointer, round the hit's u to a cut position, drop positions too near the
 * root or the tip, then raise Upmesh followed by the cut signal. The sounds are steered alongside,
 * including on a miss.
 */
#include "game/hair/CutHairs.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/animation_audio/AudioMessages.h"
#include "game/animation_audio/usingtool.h"
#include "game/core/NewPub.h"
#include "game/core/PlayPointer.h"
#include "game/core/Pub_FindName.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"
#include "game/core/ToolbarLayout.h"

namespace {

constexpr float kScissorsRadius = 0.4f;
// Positions are already rounded when compared, so 0.92 still cuts and 0.93 does not.
constexpr float kTipLimit = 0.925f; // hits beyond this (towards the tip) are ignored
constexpr float kScissorsRoot = 0.12f;
constexpr float kRazorRoot = 0.08f;

} // namespace

void CutHairs::start() {
    if (eng::Object* o = eng::Object::find(names::AudioWithFade))
        usingtoolaudio = o->getComponent<usingtool>();
}

// A u of 0.4567 becomes 46 and then 0.46.
float CutHairs::cutPosition(float u) { return static_cast<float>(eng::roundToInt(u * 100.0f)) / 100.0f; }

void CutHairs::update() {
    // Asks for the stop on every frame with another tool, so changing tools in the middle of a cut
    // silences the scissors.
    if (NewPub::toolnum != tools::Scissors) {
        if (usingtool* u = usingtoolaudio.get())
            u->StopScissorAudio();
    } else if (eng::Input::pointerHeld()) {
        scissors();
    }
    if (NewPub::toolnum != tools::Razor) {
        if (usingtool* u = usingtoolaudio.get())
            u->StopCutHairAudio();
        return;
    }
    if (eng::Input::pointerHeld())
        shave();
    // Reached only with the razor selected, since the branch above returns for the other tools.
    if (eng::Input::pointerUp())
        if (usingtool* u = usingtoolaudio.get()) {
            u->StopCutHairAudio();
            u->StopOutOfHairAudio();
        }
}

void CutHairs::scissors() {
    eng::Ray ray;
    if (!play::pointerRay(ray))
        return;
    hits = eng::Physics::sphereCastAll(ray, kScissorsRadius, play::kToolRayLength, hairlayer);
    if (hits.empty()) {
        // A miss makes a sound only at or above the toolbar's top edge, so pressing lower down
        // stays silent.
        if (play::pointerWorldPoint().y >= toolbarlayout::kToolbarTop)
            if (usingtool* u = usingtoolaudio.get())
                u->PlayScissorAudio();
        return;
    }
    for (const eng::RaycastHit& h : hits) {
        const float c = cutPosition(h.textureCoord.x);
        startto = h.textureCoord;
        hairlength = c;
        if (c > kTipLimit)
            continue;
        // Too close to the root there is no cut; hairlength is set to the smallest position and no
        // signal goes out.
        if (c < kScissorsRoot) {
            hairlength = kScissorsRoot;
            continue;
        }
        eng::Object* strand = h.object();
        // Upmesh goes first because the old collider has to be gone before the shaping code's
        // delayed AddM, which adds nothing while a collider is still present.
        Upmesh.raise(strand);
        Cut.raise(strand, c);
        if (usingtool* u = usingtoolaudio.get())
            u->PlayScissorAudio();
    }
}

void CutHairs::shave() {
    // No shaving takes place while toolBarIsChange is set.
    if (Pub_FindName::toolBarIsChange)
        return;
    eng::Ray ray;
    if (!play::pointerRay(ray))
        return;
    hits = eng::Physics::raycastAll(ray, play::kToolRayLength, hairlayer);
    usingtool* u = usingtoolaudio.get();
    if (u)
        u->ChangeOutOfHairAudioVolumeLower();
    if (hits.empty()) {
        if (play::pointerWorldPoint().y >= toolbarlayout::kToolbarTop && u) {
            u->ChangeCutHairAudioVolumeLower();
            u->ChangeOutOfHairAudioVolumeHigh();
        }
        return;
    }
    // One ray can pass through several strands, and each is cut at its own position; startto and
    // hairlength keep the values of the last hit.
    for (const eng::RaycastHit& h : hits) {
        const float c = cutPosition(h.textureCoord.x);
        startto = h.textureCoord;
        hairlength = c;
        // The razor reaches closer to the root than the scissors: 0.08 against 0.12.
        if (c < kRazorRoot || c > kTipLimit)
            continue;
        eng::Object* strand = h.object();
        Upmesh.raise(strand);
        razor.raise(strand, c);
        if (u)
            u->PlayCutHairAudio();
        if (eng::Object* sound = audioWithFade.get()) {
            sound->sendMessage(msg::CancelInvodeObj);
            sound->sendMessage(msg::InvokeDestroy);
        }
    }
}
