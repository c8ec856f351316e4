#pragma once
#include "engine/scene/Component.h"

namespace LarkhollowUtils {

// Marks a scene object that only makes sense on the other mobile platform: it is deactivated as soon as
// the component is created.
class iOSOnly : public eng::Component {
    ENG_COMPONENT(iOSOnly)
  public:
    void awake() override;
};

} // namespace LarkhollowUtils
