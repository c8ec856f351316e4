#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// Keeps an icon stack of the accessories page from running empty: every 3 s, on that page, a stack
// whose icons are all hidden shows its first one again.
class CheckIconShow : public eng::Component {
    ENG_COMPONENT(CheckIconShow)
  public:
    void start() override;
    void update() override;

    float timer = 0.0f;
    eng::Handle<eng::Object> group23;
    int group23count = 0;
};
