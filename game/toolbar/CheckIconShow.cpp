/*
 * Checks the stack on a timer and reactivates its first child only when no child is active.
 */
#include "game/toolbar/CheckIconShow.h"

#include "engine/scene/World.h"
#include "game/core/NewPub.h"
#include "game/core/ToolNumbers.h"

namespace {
constexpr float kIconStackCheckPeriod = 3.0f;
}

void CheckIconShow::start() {
    eng::Object* stack = group23.get();
    group23count = stack ? stack->childCount() : 0;
}

void CheckIconShow::update() {
    timer += eng::World::current().time().deltaTime;
    if (timer <= kIconStackCheckPeriod)
        return;
    // Restarted before the page is checked, so a stack found empty on another page waits for a
    // later check.
    timer = 0.0f;
    eng::Object* stack = group23.get();
    if (!stack || NewPub::toolbar_num != groups::Accessories || stack->childCount() == 0)
        return;
    for (eng::Object* icon : stack->children())
        if (icon->activeSelf())
            return;
    stack->child(0)->setActive(true);
}
