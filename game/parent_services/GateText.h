#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

// Small helpers of the gate screens for their text elements.
namespace parent_ui {

/// Sets the element's text when it still exists.
inline void setText(const eng::Handle<eng::Text>& element, std::string text) {
    if (eng::Text* t = element.get())
        t->setText(std::move(text));
}

/// Points a text reference copied with its screen at the copy's text element.
inline void remapText(eng::Handle<eng::Text>& element, const eng::CloneMap& map) {
    eng::Text* t = element.get();
    if (!t)
        return;
    eng::Object* copy = map.map(&t->object());
    element = copy ? copy->getComponent<eng::Text>() : nullptr;
}

} // namespace parent_ui
