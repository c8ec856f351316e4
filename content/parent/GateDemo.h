#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace eng {
class Object;
class Text;
} // namespace eng

namespace ms::content {

/// Builds the gate scene in the active scene: the menu backdrop, a status line and the opener below.
void buildGateDemo();

// Opens the gate screen as a simple gate before its first frame, with the localized headline, and shows
// on its status line whether the gate was passed or closed.
class GateDemoOpener : public eng::Component {
    ENG_COMPONENT(GateDemoOpener)
  public:
    void start() override;

    /// The status line.
    eng::Handle<eng::Text> status;

  private:
    bool passed_ = false;
};

} // namespace ms::content
