#include "game/hair/TailFollowPoint.h"

#include "game/core/NewPub.h"
#include "game/hair/HairMessages.h"

namespace {
constexpr int kToolBrush = 13;
constexpr int kToolDryer = 14;
constexpr int kToolHose = 100;
constexpr int kHaircutPage = 1;
} // namespace

void TailFollowPoint::update() {
    const int tool = NewPub::toolnum;
    const bool grooming =
        tool == kToolBrush || tool == kToolDryer || NewPub::toolbar_num == kHaircutPage || tool == kToolHose;
    eng::Object* locator = hairLocator.get();
    if (grooming) {
        if (!isfree) {
            if (locator)
                locator->broadcastMessage(msg::Free, {}, eng::SendOptions::DontRequireReceiver);
            isfree = true;
        }
    } else if (isfree) {
        if (locator)
            locator->broadcastMessage(msg::FindNear, {}, eng::SendOptions::DontRequireReceiver);
        isfree = false;
    }
}
