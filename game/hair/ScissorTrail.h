#pragma once
#include <cstddef>
#include <deque>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// A fading streak behind the scissors: while the scissors cut, the line renderer on this object
// follows the last positions of the trail object `target` in world space, growing wider and brighter
// towards the newest point; a resting pointer clears it. Answers and sends no messages.
class ScissorTrail : public eng::Component {
    ENG_COMPONENT(ScissorTrail)
  public:
    void lateUpdate() override;

    eng::Handle<eng::Object> target;

  private:
    std::deque<eng::Vec3> trail_;
};
