#pragma once
#include "engine/scene/Component.h"

namespace ms::content {

/// The menu's loading indicator while a chosen scene loads: puts itself on the main camera a tenth of
/// the view height in from the lower right corner and steps its flipbook children every 0.125 s.
class MenuLoadingCorner : public eng::Component {
    ENG_COMPONENT(MenuLoadingCorner)
  public:
    void start() override;
    void update() override;
    /// Shows the next frame of the flipbook.
    void PlayLoadingAn();

    int flameNumber = 0;
    float speed = 0.125f;

  private:
    float sinceStep_ = 0;
};

} // namespace ms::content
