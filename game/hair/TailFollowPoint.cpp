/*
 * Compares the tool state with isfree on each update and broadcasts only when the two differ. As
 * isfree starts true, a first update without a grooming tool sends FindNear at once.
 */
#include "game/hair/TailFollowPoint.h"

#include "game/core/NewPub.h"
#include "game/core/ToolNumbers.h"
#include "game/hair/HairMessages.h"

void TailFollowPoint::update() {
    const int tool = NewPub::toolnum;
    const bool grooming = tool == tools::Brush || tool == tools::HairDryer || NewPub::toolbar_num == groups::Haircut ||
                          tool == tools::ShowerHose;
    eng::Object* locator = hairLocator.get();
    if (grooming) {
        if (!isfree) {
            if (locator)
                locator->broadcastMessage(msg::Free, {}, eng::SendOptions::DontRequireReceiver);
            // Flips even without a locator, so that change is not announced later.
            isfree = true;
        }
    } else if (isfree) {
        if (locator)
            locator->broadcastMessage(msg::FindNear, {}, eng::SendOptions::DontRequireReceiver);
        isfree = false;
    }
}
