/*
 * Steps through the child objects on one message, using the child count taken at start.
 */
#include "game/toolbar/ShowNextSaddle.h"

#include "engine/scene/Object.h"
#include "game/toolbar/ToolbarMessages.h"

void ShowNextSaddle::bindMessages(eng::MessageTable<ShowNextSaddle>& t) {
    t.on(msg::ShowNext, &ShowNextSaddle::ShowNext);
}

void ShowNextSaddle::start() { count = object().childCount(); }

void ShowNextSaddle::ShowNext() {
    // Also keeps the modulo below from dividing by zero.
    if (count <= 0)
        return;
    if (eng::Object* shown = object().child(num))
        shown->setActive(false);
    num = (num + 1) % count;
    if (eng::Object* next = object().child(num))
        next->setActive(true);
}
