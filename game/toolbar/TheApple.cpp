/*
 * Toggles one object's visibility from string events, over a link held from start until onDestroy.
 */
#include "game/toolbar/TheApple.h"

#include "game/toolbar/UI_Btn.h"

void TheApple::start() {
    if (eng::Object* o = gm.get())
        o->setActive(false);
    // The handle is checked because the event may outlive this component.
    backBtn_.hold(UI_Btn::BackBtn.connect([self = eng::Handle<TheApple>(this)](const std::string& value) {
        if (self)
            self->ToDo(value);
    }));
}

void TheApple::onDestroy() { backBtn_.reset(); }

void TheApple::ToDo(const std::string& value) {
    eng::Object* o = gm.get();
    if (!o)
        return;
    if (value == "camera")
        o->setActive(true);
    if (value == "back")
        o->setActive(false);
}
