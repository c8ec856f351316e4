#pragma once
#include "content/parent/ParentTap.h"
#include "engine/messaging/Message.h"
#include "engine/scene/Component.h"

namespace ms::content {

// A button of the parent screens: a press and release on its collider, seen through the camera of its
// screen, sends its message up to the view above it (an app icon's own AppIconView answers OnTouch).
// Only the nearest collider under the pointer counts, so a panel in front takes the taps.
class ParentButton : public eng::Component {
    ENG_COMPONENT(ParentButton)
  public:
    explicit ParentButton(eng::Message m) : message(m) {}

    void update() override;

    /// The message sent on a tap.
    eng::Message message;

  private:
    static constexpr float kHeldScale = 0.93f;
    ParentTap tap_{kHeldScale};
};

/// True when the pointer is over something of the parent screens (a banner, the open parent area or
/// its gate): the screen below should then leave the tap alone.
bool parentScreensTakePointer();

} // namespace ms::content
