/*
 * Polls the session's background each frame and toggles the first child only when its state
 * differs; without a child nothing happens.
 */
#include "content/photo/BoothBackdropProps.h"

#include "engine/scene/Object.h"
#include "game/core/Pub_FindName.h"

namespace ms::content {

void BoothBackdropProps::update() {
    eng::Object* shown = object().child(0);
    if (!shown)
        return;
    const bool on = Pub_FindName::specialbg == background;
    if (shown->activeSelf() != on)
        shown->setActive(on);
}

} // namespace ms::content
