#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/EventLink.h"

// Answers the cutting tools' mesh event: the hit strand loses its mesh collider at once, so that it
// cannot be cut again before its shaping component rebuilds the collider for the shortened strand.
class UpdateMesh : public eng::Component {
    ENG_COMPONENT(UpdateMesh)
  public:
    void start() override;
    void onDestroy() override;

    /// Removes gm's mesh collider, if it has one.
    void UpMesh(eng::Object* gm);

  private:
    EventLink link_;
};
