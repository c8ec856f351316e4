#pragma once
#include <memory>

#include "engine/scene/Component.h"

namespace eng {
struct AsyncLoad;
}

namespace ms::content {

/// The board of a part of the game that is not there yet: a tap on its back button (the collider
/// "ComingSoonBack", by a ray from the main camera) or the back key fades to black and returns to the
/// menu. Answers FinishFadeToDark from "DarkObj", which releases the menu's held load, and
/// FinishFadeToBright, which "DarkObj" requires of its target once the board has faded in.
class ComingSoonBoard : public eng::Component {
    ENG_COMPONENT(ComingSoonBoard)
  public:
    static void bindMessages(eng::MessageTable<ComingSoonBoard>& t);

    void update() override;
    /// Starts the way back: the held load of the menu and the fade to black (once).
    void goBack();
    /// The fade is black: the menu may replace the board.
    void FinishFadeToDark();
    /// The board has faded in; nothing more to do.
    void FinishFadeToBright();

  private:
    std::weak_ptr<eng::AsyncLoad> load_;
    bool leaving_ = false;
};

} // namespace ms::content
