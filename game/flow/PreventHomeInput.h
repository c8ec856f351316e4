#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

class MenuPlay;

// On an overlay shown above the menu: while it is enabled the menu takes no touches (the quit key
// still works).
class PreventHomeInput : public eng::Component {
    ENG_COMPONENT(PreventHomeInput)
  public:
    void onEnable() override;
    void onDisable() override;

    eng::Handle<MenuPlay> menu;
};
