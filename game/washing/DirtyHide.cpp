/*
 * Removes grass under the brush and rewards a finished pony with a one-time sparkle. update()
 * first checks for a pointer release with both NewPub registries empty, and then handles the
 * brush. Dirt patches empty their own registry, while the grass list is emptied here as pieces are
 * picked off, so the sparkle depends on both kinds of cleaning.
 */
#include "game/washing/DirtyHide.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "game/animation_audio/ToolAudio.h"
#include "game/core/NewPub.h"
#include "game/core/PlayPointer.h"
#include "game/core/Pub_FindName.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"
#include "game/core/ToolbarLayout.h"
#include "game/washing/WashingMessages.h"

namespace {

constexpr float kBrushReach = 0.6f; // grass this close to the pointer comes off
constexpr float kSparkleDelay = 0.5f;
constexpr float kSparkleLife = 3.1f;

} // namespace

void DirtyHide::bindMessages(eng::MessageTable<DirtyHide>& t) { t.on(msg::ToPlaysparkel, &DirtyHide::ToPlaysparkel); }

void DirtyHide::start() {
    if (eng::Object* a = eng::Object::find(names::goToolAudio))
        m_ToolAudio = a->getComponent<ToolAudio>();
}

void DirtyHide::update() {
    // One release schedules the sparkle; further releases before it plays do not add a second one.
    if (eng::Input::pointerUp() && NewPub::finddirt.empty() && NewPub::findgrass.empty() && !onetime &&
        Pub_FindName::needshowsparkel && !isInvoking(msg::ToPlaysparkel))
        invoke(msg::ToPlaysparkel, kSparkleDelay);

    // This early return comes after the sparkle check, so the sparkle can follow a release with
    // any tool selected.
    if (NewPub::toolnum != tools::Brush || !eng::Input::pointerHeld() || NewPub::findgrass.empty())
        return;
    const eng::Vec3 p = play::pointerWorldPoint();
    if (p.y < toolbarlayout::kToolbarTop)
        return;
    // Requested on each frame of brushing above the toolbar while grass remains, even if none is
    // within reach.
    if (ToolAudio* a = m_ToolAudio.get())
        a->playAudio("13");
    auto& grass = NewPub::findgrass;
    for (auto it = grass.begin(); it != grass.end();) {
        eng::Object* g = it->grass.get();
        if (!g) {
            it = grass.erase(it); // destroyed elsewhere
        } else if (play::distanceXY(g->position(), p) < kBrushReach) {
            // The object and its entry go together, since an entry left behind would keep the list
            // from emptying and block the sparkle.
            eng::Object::destroy(g);
            it = grass.erase(it);
        } else {
            ++it;
        }
    }
}

void DirtyHide::ToPlaysparkel() {
    // Once set, this stops update() from scheduling another sparkle.
    onetime = true;
    if (const eng::Object* t = sparkel.get())
        eng::Object::destroy(&eng::Object::instantiate(*t), kSparkleLife);
    if (const eng::Object* t = sparkelaudio.get()) {
        eng::Object& sound = eng::Object::instantiate(*t);
        if (auto* s = sound.getComponent<eng::AudioSource>()) {
            s->setLoop(false);
            s->play();
        }
        eng::Object::destroy(&sound, kSparkleLife);
    }
}
