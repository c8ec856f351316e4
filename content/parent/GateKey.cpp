/*
 * Polls the tap helper on each update and, after a finished tap, sends the digit upwards, or the
 * close message when digit is empty.
 */
#include "content/parent/GateKey.h"

#include "engine/scene/Object.h"
#include "game/parent_services/ParentServicesMessages.h"

namespace ms::content {

void GateKey::update() {
    if (!tap_.tapped(object()))
        return;
    if (digit.empty())
        object().sendMessageUpwards(msg::OnCloseClick, {}, eng::SendOptions::RequireReceiver);
    else
        object().sendMessageUpwards(msg::OnNumberClick, digit, eng::SendOptions::RequireReceiver);
}

} // namespace ms::content
