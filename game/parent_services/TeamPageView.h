#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace LarkhollowUtils {

// A small page of the parent area (the page about our team): Setup hides it and keeps its resting
// place, Show slides it in from the right edge of the screen in half a second, Hide slides it out again.
class TeamPageView : public eng::Component {
    ENG_COMPONENT(TeamPageView)
  public:
    void Setup();
    void Show();
    void Hide();

    /// The page's resting position.
    eng::Vec3 targetPos{};
};

} // namespace LarkhollowUtils
