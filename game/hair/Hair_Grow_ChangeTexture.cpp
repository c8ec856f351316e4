/*
 * While the pointer is held, the current tool picks a message and a reach, and matching strands
 * receive that message on every update. There are two search paths: the knot measures to the
 * objects tagged at start, the other tools to the handles listed in NewPub::findcpall, whose
 * parent is the strand. The texture set is published through static members at start, which makes
 * it readable without a reference to this component.
 */
#include "game/hair/Hair_Grow_ChangeTexture.h"

#include "engine/input/Input.h"
#include "game/core/NewPub.h"
#include "game/core/PlayPointer.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"
#include "game/hair/HairMessages.h"
#include "game/washing/WashingMessages.h"

namespace {

constexpr float kGrowerRadius = 0.9f;
constexpr float kIronRadius = 0.8f;
constexpr float kPlaitRadius = 0.5f;
constexpr float kKnotRadius = 1.0f;

} // namespace

void Hair_Grow_ChangeTexture::start() {
    gms.clear();
    for (eng::Object* o : eng::Object::findGameObjectsWithTag(tags::hairtag))
        gms.emplace_back(o);
    hairtextures = hairtexture;
    hairknots = hairknot;
    hairknotsmalls = hairknotsmall;
}

// Each static is emptied only while it still equals this component's own value, so a set published
// since by another instance survives this one's removal.
void Hair_Grow_ChangeTexture::onDestroy() {
    // The shared set lasts as long as its play scene.
    if (hairtextures == hairtexture)
        hairtextures.clear();
    if (hairknots == hairknot)
        hairknots.reset();
    if (hairknotsmalls == hairknotsmall)
        hairknotsmalls.reset();
}

// Leaves the pointer and the distance of the last object tested in nowp and dis; an object exactly
// at the radius is out of reach.
bool Hair_Grow_ChangeTexture::near(const eng::Object& o, eng::Vec3 pointer, float radius) {
    nowp = pointer.xy();
    dis = play::distanceXY(o.position(), pointer);
    return dis < radius;
}

void Hair_Grow_ChangeTexture::update() {
    if (!eng::Input::pointerHeld())
        return;
    const int tool = NewPub::toolnum;
    const eng::Vec3 pointer = play::pointerWorldPoint();

    if (tool == tools::Knot) {
        for (const auto& h : gms) {
            eng::Object* strand = h.get();
            if (strand && strand->activeInHierarchy() && near(*strand, pointer, kKnotRadius))
                strand->sendMessage(msg::ChangeHairKnotSmall);
        }
        return;
    }

    const eng::Message* message = nullptr;
    float radius = 0.0f;
    switch (tool) {
    case tools::HairGrower:
        radius = kGrowerRadius;
        message = &msg::HairLengthAdd;
        break;
    case tools::WaveIron:
        radius = kIronRadius;
        message = &msg::ChangeHairMat;
        break;
    case tools::StraightIron:
        radius = kIronRadius;
        message = &msg::ChangeHairMatBack;
        break;
    case tools::Plait:
        radius = kPlaitRadius;
        message = &msg::ChangeHairKnot;
        break;
    default:
        return;
    }
    // A strand with several handles in reach hears the message once per handle; the locks of the
    // grower and the irons let only the first one count.
    for (std::size_t i = 0; i < NewPub::findcpall.size(); ++i) {
        // The size is checked again on each pass, so a message that shortens the list cannot push
        // the index past its end.
        eng::Object* handle = NewPub::findcpall[i].controlpointall.get();
        if (!handle || !handle->parent() || !near(*handle, pointer, radius))
            continue;
        eng::Object* strand = handle->parent();
        // Only the grower reaches a strand that is switched off, turning it on before sending; the
        // irons and the plait pass over inactive ones.
        if (tool == tools::HairGrower) {
            if (!strand->activeSelf())
                strand->setActive(true);
            strand->sendMessage(*message);
            strand->broadcastMessage(msg::HideShampooNow, {}, eng::SendOptions::DontRequireReceiver);
        } else if (strand->activeInHierarchy()) {
            strand->sendMessage(*message);
        }
    }
}
