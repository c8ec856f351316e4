#pragma once
#include "engine/scene/Component.h"

namespace ms::content {

/// On the play scene's main camera: when the screen changes shape, frames the scene anew (camera size
/// and position, backdrop, fade object, toolbar window) so the pony and the toolbar stay whole.
class PlayViewFit : public eng::Component {
    ENG_COMPONENT(PlayViewFit)
  public:
    void awake() override;
    void lateUpdate() override;

  private:
    int width_ = 0;
    int height_ = 0;
};

} // namespace ms::content
