#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// Animation visibility driver on an object named after its target plus "_Vis": each frame the target's
// renderer is on while this driver's animated local y is above 0.05.
class Vis : public eng::Component {
    ENG_COMPONENT(Vis)
  public:
    void start() override;
    void update() override;

    eng::Handle<eng::Object> target;
    std::string names;
};
