/*
 * Steps a dirt patch through its stages and takes it out of NewPub::finddirt when it is done.
 * update() polls for the sponge while water arrives as messages, and both go through advance().
 * DirtyHide waits for that registry to empty before it plays its sparkle, so a patch that stayed
 * listed would hold the sparkle back.
 */
#include "game/washing/Dirt_Body.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/World.h"
#include "game/animation_audio/ToolAudio.h"
#include "game/core/NewPub.h"
#include "game/core/PlayPointer.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"
#include "game/washing/WashingMessages.h"

namespace {

constexpr float kStep = 0.15f; // the sponge cleans one stage per this time; water waits as long

} // namespace

void Dirt_Body::bindMessages(eng::MessageTable<Dirt_Body>& t) {
    t.on(msg::ShowNext_Water, &Dirt_Body::ShowNext_Water);
    t.on(msg::ShowSaveState, &Dirt_Body::ShowSaveState);
    t.on(msg::SetWait, &Dirt_Body::SetWait);
}

void Dirt_Body::start() {
    if (eng::Object* a = eng::Object::find(names::goToolAudio))
        m_ToolAudio = a->getComponent<ToolAudio>();
}

void Dirt_Body::update() {
    if (NewPub::toolnum != tools::Sponge || !eng::Input::pointerHeld())
        return;
    if (!play::raycastPointer(hit, play::kToolRayLength))
        return;
    eng::Object* o = hit.object();
    if (!o || o->name() != object().name() || stages() < 1)
        return;

    // First contact moves on to stage 1 without waiting for the timer. With a single stage,
    // show(1) does nothing and the next timed step finishes the patch.
    if (num_show == 0) {
        show(0, false);
        show(1, true);
        num_show = 1;
    }
    timer += eng::World::current().time().deltaTime;
    if (timer > kStep && num_show > 0) {
        timer = 0.0f;
        advance(true);
    }
}

void Dirt_Body::advance(bool withSound) {
    // With three stages, a step from 1 hides stage 1 and shows stage 2; a step from 2 shows
    // nothing more, sets num_show to 3 and retires the patch.
    show(num_show, false);
    const int old = num_show++;
    if (old < stages() - 1) {
        show(num_show, true);
    } else {
        switchColliderOff();
        leaveRegistry();
    }
    if (withSound)
        if (ToolAudio* a = m_ToolAudio.get())
            a->playAudio("11");
}

void Dirt_Body::ShowNext_Water() {
    // This lock is separate from `timer`, so water and sponge do not hold each other up.
    if (needwait)
        return;
    advance(false);
    needwait = true;
    invoke(msg::SetWait, kStep);
}

void Dirt_Body::SetWait() { needwait = false; }

void Dirt_Body::ShowSaveState(int num) {
    num_show = num;
    const int n = stages();
    if (num == n)
        switchColliderOff();
    if (n >= 1) {
        for (int i = 0; i < n; ++i)
            show(i, false);
        if (num < n - 1)
            show(num, true);
        else
            leaveRegistry();
    }
    auto& grass = NewPub::findgrass;
    // erase() returns the next entry, so the iterator is advanced only when nothing was removed.
    for (auto it = grass.begin(); it != grass.end();) {
        eng::Object* g = it->grass.get();
        if (g && !g->activeSelf()) {
            eng::Object::destroy(g);
            it = grass.erase(it);
        } else {
            ++it;
        }
    }
}

void Dirt_Body::show(int stage, bool on) {
    // Ignoring stages out of range lets callers pass the index just past the last stage.
    if (stage < 0 || stage >= stages())
        return;
    if (eng::Object* s = dirtgm[static_cast<std::size_t>(stage)].get())
        s->setActive(on);
}

void Dirt_Body::switchColliderOff() {
    if (auto* box = object().getComponent<eng::BoxCollider>())
        box->setEnabled(false);
}

void Dirt_Body::leaveRegistry() {
    const std::string& me = object().name();
    auto& dirt = NewPub::finddirt;
    // Entries are matched by name, so another patch with the same name would leave too. Entries
    // whose object is gone are kept.
    dirt.erase(std::remove_if(dirt.begin(), dirt.end(),
                              [&](const NewPub::FindDirt& d) {
                                  const eng::Object* o = d.dirt.get();
                                  return o && o->name() == me;
                              }),
               dirt.end());
}
