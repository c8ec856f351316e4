#pragma once
#include "engine/scene/Component.h"

// On the sparkle template: when a copy wakes it moves itself over the body of the running scene's
// pony (Pub_FindName::ponyname), a little in front of it, so the stars twinkle on the clean pony.
// Answers and sends no messages.
class SparkleOverPony : public eng::Component {
    ENG_COMPONENT(SparkleOverPony)
  public:
    void awake() override;
};
