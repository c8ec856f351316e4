#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// Lets the follow points below `hairLocator` snap to their nearest reference points while no grooming
// tool is in use: sends "FindNear" when such a tool is left and "Free" when the brush, the dryer, the
// haircut page or the hose comes up (both to the locator and everything below it, no receiver required).
class TailFollowPoint : public eng::Component {
    ENG_COMPONENT(TailFollowPoint)
  public:
    eng::Handle<eng::Object> hairLocator;
    bool isfree = true;

    void update() override;
    void remapReferences(const eng::CloneMap& map) override { hairLocator = map.map(hairLocator); }
};
