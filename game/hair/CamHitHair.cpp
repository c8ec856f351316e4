/*
 * While the pointer is held with the comb or the brush, each frame sweeps for strand handles, asks
 * for the tool's sound and then messages the strands that own the hit handles. The work has two
 * passes: the hits are first turned into pairs of strand and message, and the messages go out once
 * the hit list is no longer needed.
 */
#include "game/hair/CamHitHair.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "game/animation_audio/ToolAudio.h"
#include "game/core/NewPub.h"
#include "game/core/PlayPointer.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"
#include "game/hair/HairMessages.h"

namespace {
constexpr float kGrabRadius = 0.18f;
} // namespace

void CamHitHair::start() {
    if (eng::Object* o = eng::Object::find(names::goToolAudio))
        m_ToolAudio = o->getComponent<ToolAudio>();
}

void CamHitHair::update() {
    const int tool = NewPub::toolnum;
    if ((tool != tools::Comb && tool != tools::Brush) || !eng::Input::pointerHeld())
        return;
    auto* cam = object().getComponent<eng::Camera>();
    if (!cam)
        return;
    const eng::Ray ray = cam->screenPointToRay(eng::Input::mousePosition());
    hits = eng::Physics::sphereCastAll(ray, kGrabRadius, play::kToolRayLength, hairlayer);
    ToolAudio* audio = m_ToolAudio.get();
    if (hits.empty()) {
        // A sweep that hits nothing changes the sound only for the comb; the brush leaves it as it
        // is.
        if (tool == tools::Comb && audio)
            audio->playAudio("-1");
        return;
    }
    if (audio)
        audio->playAudio(tool == tools::Comb ? "21" : "13");
    // Names first: a handler may change the scene, and the hits' colliders are only valid until then.
    std::vector<std::pair<eng::Handle<eng::Object>, const eng::Message*>> grabs;
    for (const eng::RaycastHit& h : hits) {
        eng::Object* o = h.object();
        if (!o)
            continue;
        const std::string& name = o->name();
        // Objects with other names, "cp3" among them, give null and are passed over. The message
        // goes to the parent, so a handle without one is skipped too.
        const eng::Message* m = name == "cp1"   ? &msg::HitP1
                                : name == "cp2" ? &msg::HitP2
                                : name == "cp4" ? &msg::HitP3
                                                : nullptr;
        if (m && o->parent())
            grabs.emplace_back(o->parent(), m);
    }
    // The handle is looked up again for each pair because an earlier message may have destroyed
    // the strand. A strand with two handles hit gets both messages, in hit order.
    for (auto& [strand, m] : grabs)
        if (eng::Object* s = strand.get())
            s->sendMessage(*m);
}
