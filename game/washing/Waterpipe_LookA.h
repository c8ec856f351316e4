#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// Keeps the shower nozzle aimed along the hose: after every update it turns in the picture plane so
// that its +y axis points back at `tar` (a point further up the hose) and the spray leaves along -y.
class Waterpipe_LookA : public eng::Component {
    ENG_COMPONENT(Waterpipe_LookA)
  public:
    /// The object to look at.
    eng::Handle<eng::Object> tar;

    void lateUpdate() override;
};
