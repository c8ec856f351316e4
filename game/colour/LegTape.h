#pragma once
#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class ToolAudio;

// A leg's tape slot, on the tape's collider; theleg is the tape shown on that leg. On the accessories
// page every press records the tape's look (oldshow, oldcolor); a press on a shown tape peels it off as
// a loose copy that follows the pointer and, released, either returns to its leg or falls away.
// Answers "ChangeColor" and "ChangeBack" (the dragged icon's preview), ChangeLegColor (restore) and
// GetShowHide / GetColor (save).
class LegTape : public eng::Component {
    ENG_COMPONENT(LegTape)
  public:
    static void bindMessages(eng::MessageTable<LegTape>& t);

    /// The tape on this leg.
    eng::Handle<eng::Object> theleg;
    std::uint32_t leg_layer = 0;
    eng::RaycastHit hit;
    /// A peeled tape is being dragged.
    bool ishit = false;
    /// Template of a loose tape.
    eng::Handle<const eng::Object> prefab_tape;
    eng::Color hitcolor;
    eng::Handle<eng::Object> hitgm;
    /// The loose tape being dragged.
    eng::Handle<eng::Object> instan;
    eng::Vec3 position;
    /// Offset from the pointer to the loose tape.
    eng::Vec3 temp;
    bool oldshow = false;
    eng::Color oldcolor = eng::Color::white();
    eng::Handle<ToolAudio> m_ToolAudio;

    void start() override;
    void update() override;

    /// Shows the tape (when it is off) in colour c.
    void ChangeColor(eng::Color c);
    /// The tape back to the look recorded at the last press.
    void ChangeBack();
    /// Shows the tape in colour c (restore).
    void ChangeLegColor(eng::Color c);
    /// True when the tape is shown.
    bool GetShowHide() const;
    /// The tape's colour.
    eng::Color GetColor() const;
    /// Destroys the loose tape a little later (the end of its fall).
    void DesytoryGM();

  private:
    void show(bool on);
    void dropLoose();
};
