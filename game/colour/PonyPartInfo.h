#pragma once
#include "engine/scene/Component.h"

// Scene data on each pony model part that takes the body colour through the geometry group: the
// brightness rule "Changes" applies to it (1 darker, 2 lighter, 3 slightly darker, any other value
// the colour unchanged). The scene builder sets it from the model; the head-colour component reads it.
class PonyPartInfo : public eng::Component {
    ENG_COMPONENT(PonyPartInfo)
  public:
    PonyPartInfo() = default;
    explicit PonyPartInfo(int needdark_) : needdark(needdark_) {}

    int needdark = 0;
};
