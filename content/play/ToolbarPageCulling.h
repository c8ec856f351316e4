#pragma once
#include "engine/scene/Component.h"

namespace ms::content {

/// On "Toolbar": keeps the pages that are not in the toolbar's window (more than one page away from
/// the camera) far behind the backdrop, so a raised icon of a neighbouring page cannot show above
/// the toolbar's side covers. Only the pages' depth changes; names, colliders and icons stay as they are.
class ToolbarPageCulling : public eng::Component {
    ENG_COMPONENT(ToolbarPageCulling)
  public:
    void awake() override;
    void lateUpdate() override;

    /// Puts every page at the depth its distance from the camera asks for.
    void apply();
};

} // namespace ms::content
