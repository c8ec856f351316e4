#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class ToolAudio;

// A dragged saddle, blanket or headstall: it follows the finger; released on the pony's accessory
// collider it puts on the worn object it stands for (hiding the rest of its family) and goes,
// released anywhere else it falls out of the screen. It freezes while the hair dryer or a haircut
// tool is chosen or the colour-lab page is shown. Answers Moving and HideGM.
class RemoveSaddle_Drag : public eng::Component {
    ENG_COMPONENT(RemoveSaddle_Drag)
  public:
    static void bindMessages(eng::MessageTable<RemoveSaddle_Drag>& t);

    void start() override;
    void update() override;

    /// Moves the copy with the finger, keeping the grab offset.
    void Moving();
    /// Destroys the copy.
    void HideGM();

    /// True while the current tool or page freezes dragged copies.
    static bool frozen();

    eng::RaycastHit hit;
    std::uint32_t accessoires_layer = 0;
    bool ishit = true;
    eng::Vec3 position;
    eng::Vec3 temp;
    eng::Handle<eng::Object> blankets;
    int children = 0;
    std::string findname = "SPORTY:Saddle";
    eng::Handle<ToolAudio> m_ToolAudio;

  private:
    void findWorn();
    void released();
};
