#pragma once
#include <string>

#include "content/parent/ParentTap.h"
#include "engine/scene/Component.h"

namespace ms::content {

// A key of the parent gate's number pad, or its close button when it has no digit: a press and release
// on its collider, seen through the camera of its screen, sends OnNumberClick with the digit (or
// OnCloseClick) up to the gate. The key shrinks a little while it is held.
class GateKey : public eng::Component {
    ENG_COMPONENT(GateKey)
  public:
    GateKey() = default;
    /// A number key; an empty digit makes the close button.
    explicit GateKey(std::string digitText) : digit(std::move(digitText)) {}

    void update() override;

    /// The digit sent with OnNumberClick; empty for the close button.
    std::string digit;

  private:
    static constexpr float kHeldScale = 0.92f;
    ParentTap tap_{kHeldScale};
};

} // namespace ms::content
