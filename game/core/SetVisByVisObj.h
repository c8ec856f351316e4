#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// Animation visibility driver on an object named after its target plus "_VIS", "_Vis" or "_vis": each
// frame the target's renderer is on while this driver's animated local y is above 0.5.
class SetVisByVisObj : public eng::Component {
    ENG_COMPONENT(SetVisByVisObj)
  public:
    void awake() override;
    void update() override;

    eng::Handle<eng::Object> target;
    std::string s;
};
