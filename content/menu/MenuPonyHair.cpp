/*
 * Colours a pony's hair strands once and then switches off the hair components below it, ending
 * with itself. The work sits in lateUpdate(), and because the component disables itself there, a
 * later change of ponyscene has no effect unless it is enabled again.
 */
#include "content/menu/MenuPonyHair.h"

#include "engine/scene/Object.h"
#include "game/hair/BlowHair.h"
#include "game/hair/BlowHairTail.h"
#include "game/hair/CBezier.h"
#include "game/hair/ControlHair.h"
#include "game/hair/ControlTail.h"
#include "game/hair/CustomLineRenderer.h"
#include "game/hair/FindNearP.h"
#include "game/hair/HairColliderHide.h"
#include "game/hair/TailFollowPoint.h"

namespace ms::content {

namespace {

template <class T> void stopAll(eng::Object& root) {
    for (T* c : root.getComponentsInChildren<T>(true))
        c->setEnabled(false);
}

} // namespace

void MenuPonyHair::lateUpdate() {
    const eng::Color colour = CBezier::naturalHairColor(ponyscene);
    // A strand without a line is skipped here but is still stopped below.
    for (CBezier* strand : object().getComponentsInChildren<CBezier>(true))
        if (CustomLineRenderer* line = strand->line.get())
            line->SetColor(colour, colour);
    stopAll<CBezier>(object());
    stopAll<ControlHair>(object());
    stopAll<ControlTail>(object());
    stopAll<BlowHair>(object());
    stopAll<BlowHairTail>(object());
    stopAll<HairColliderHide>(object());
    stopAll<TailFollowPoint>(object());
    stopAll<FindNearP>(object());
    // Without this the whole subtree would be searched and recoloured every frame.
    setEnabled(false);
}

} // namespace ms::content
