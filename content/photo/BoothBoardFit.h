#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace ms::content {

/// On a photo-booth frame board: keeps the board as wide as the view for the current screen shape
/// (its corner pieces at its corners) and hides it while it rests below the view. The booth shows a
/// board by moving it to y 7.68 and hides it at y -8; a board tall enough to reach from the toolbar to
/// the top edge would still peek over the toolbar there, so at rest it is not drawn at all.
class BoothBoardFit : public eng::Component {
    ENG_COMPONENT(BoothBoardFit)
  public:
    void start() override;
    void lateUpdate() override;

    /// The corner pieces, top left, top right, bottom left, bottom right.
    std::vector<eng::Handle<eng::Object>> corners;

    /// Refits the board to a view of this framing's width.
    void fit(float centerX, float halfWidth);

  private:
    void showRenderers(bool on);
    int width_ = 0;
    int height_ = 0;
    bool shown_ = true;
};

} // namespace ms::content
