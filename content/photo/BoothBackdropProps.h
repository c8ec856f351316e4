#pragma once
#include "engine/scene/Component.h"

// Shows the first child of its object only while the booth's backdrop is one special background, so
// props copied in when the booth opens stay out of sight on the other backgrounds.
namespace ms::content {

class BoothBackdropProps : public eng::Component {
    ENG_COMPONENT(BoothBackdropProps)
  public:
    /// The background (session field specialbg) the props belong to.
    int background = 1;

    void update() override;
};

} // namespace ms::content
