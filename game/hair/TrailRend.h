#pragma once
#include "engine/scene/Component.h"

// On the scissors' trail object: while the scissors are down over the play area it follows the pointer,
// 8 units in front of the main camera.
class TrailRend : public eng::Component {
    ENG_COMPONENT(TrailRend)
  public:
    void update() override;
};
