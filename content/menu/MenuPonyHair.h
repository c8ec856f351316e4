#pragma once
#include "engine/scene/Component.h"

namespace ms::content {

/// On a menu pony: once its mane and tail have been laid out (after the first frame), gives them the
/// pony's own hair colour and stops the strands' tools and shaping, so the hair rides along with the
/// pony's parts as it moves. The menu has no tools; a tool left over from a play scene never acts here.
class MenuPonyHair : public eng::Component {
    ENG_COMPONENT(MenuPonyHair)
  public:
    void lateUpdate() override;

    int ponyscene = 0;
};

} // namespace ms::content
