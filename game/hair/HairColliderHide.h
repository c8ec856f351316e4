#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// On a strand (the parent of its grab handles): the handles' box colliders are on only while the comb
// or the brush is the tool, so that the scissors and the razor hit nothing but strand ribbons. The
// first child's collider stands for all; the children are switched only when it is in the wrong state.
class HairColliderHide : public eng::Component {
    ENG_COMPONENT(HairColliderHide)
  public:
    int childcount = 0;
    eng::Handle<eng::Object> child;

    void start() override;
    void update() override;
    void remapReferences(const eng::CloneMap& map) override { child = map.map(child); }

  private:
    void switchAll(bool on);
};
