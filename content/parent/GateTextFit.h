#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace ms::content {

// Keeps a text of the gate screen inside its card: whenever the text changes (a language was loaded),
// the text object is scaled down evenly until the line is no wider than maxWidth world units.
class GateTextFit : public eng::Component {
    ENG_COMPONENT(GateTextFit)
  public:
    GateTextFit() = default;
    explicit GateTextFit(float width) : maxWidth(width) {}

    void lateUpdate() override;

    /// The widest the line may be, in world units.
    float maxWidth = 1.0f;

  private:
    std::string fitted_;
    bool done_ = false;
};

} // namespace ms::content
