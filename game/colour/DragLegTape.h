#pragma once
#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class TapSound;

// The leg-tape icon of the accessories page. Pulled out of the toolbar ("SelectGroup5Tape") it follows
// the pointer; over a leg it hides and previews the tape there in the chosen leg colour ("ChangeColor"
// to the leg, "ChangeBack" when it moves away), and on release it returns to the toolbar, leaving the
// tape on the leg under it. Sends "ShowColors"(12) to its grandparent and sets the tool to 65.
class DragLegTape : public eng::Component {
    ENG_COMPONENT(DragLegTape)
  public:
    static void bindMessages(eng::MessageTable<DragLegTape>& t);

    eng::RaycastHit hit;
    std::uint32_t toollayer = 0;
    std::uint32_t leg_layer = 0;
    /// Pointer world point.
    eng::Vec3 position;
    /// Offset from the pointer to the icon at pick-up.
    eng::Vec3 temp;
    /// The icon is being dragged.
    bool ishit = false;
    /// The icon's local position at start.
    eng::Vec3 firstposition;
    /// The leg currently previewed.
    eng::Handle<eng::Object> tempgm;
    eng::Handle<TapSound> tapsound;

    void start() override;
    void update() override;

    /// Picks the icon up when the pointer ray meets its own collider.
    void SelectGroup5Tape();

  private:
    eng::Object* legUnderIcon();
    void showIcon(bool on);
};
