#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/World.h"

namespace eng {

/// Immediate-mode controls for authoring aids and developer tools, drawn over everything.
///
/// Call the controls every frame from update(); what was called in a frame is drawn at its end. Rects are
/// in screen pixels with the origin at the top-left corner, as authoring layouts are written.
class Gui : public System {
  public:
    /// The current world's GUI, created when missing.
    static Gui& get();

    /// A labelled button; true in the frame the primary mouse button (or first finger) is released over it.
    bool button(Rect rect, std::string_view label);
    /// A text label.
    void label(Rect rect, std::string_view text);

    /// Clears last frame's controls (Input) and hands this frame's to the renderer (LateUpdate).
    void onPhase(FramePhase phase, World& world) override;

    /// Number of controls called this frame.
    int controlCount() const { return static_cast<int>(controls_.size()); }

  private:
    struct Control {
        Rect rect;
        std::string text;
        bool isButton;
        bool hot;
    };
    struct Piece {
        Mesh mesh;
        Material material{"UI/Default"};
    };
    Piece& piece();
    void submit();

    std::vector<Control> controls_;
    std::vector<std::unique_ptr<Piece>> pieces_;
    std::size_t piecesUsed_ = 0;
};

/// Same as Gui::get().button(rect, label).
bool button(Rect rect, std::string_view label);

} // namespace eng
