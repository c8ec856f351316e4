#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class TapSound;

// The colour swatch strip at the left edge: scrolls endlessly under the finger with a little momentum,
// scrolls itself to the slot's chosen swatch, and on a tap stores the swatch's colour in the current
// tool's colour slot and recolours the slot's preview objects. Slides away while the tool has no colour.
// Answers NewPosition (slot) and Hide from SelectTools, its own delayed DelayHide and glide steps Moved.
class Select_Color : public eng::Component {
    ENG_COMPONENT(Select_Color)
  public:
    static void bindMessages(eng::MessageTable<Select_Color>& t);

    void start() override;
    void update() override;

    /// Scrolls the strip so that the slot's selected swatch arrives at world y 8, and pushes it out.
    void NewPosition(int slot);
    /// Slides the strip out to the right of the left edge and deactivates it 0.2 s later.
    void Hide();
    /// The end of Hide.
    void DelayHide();
    /// Follows the held pointer and keeps the step as momentum.
    void Moving();
    /// One glide step.
    void Moved(float step);
    /// Keeps the strip at its x and depth; y is free (the strip is endless).
    void Limit();
    /// Pushes a swatch out of the row.
    void Selected(eng::Object* swatch);
    /// Puts a swatch back into the row.
    void NoSelect(eng::Object* swatch);

    /// Scroll time for a distance: a tenth of it, never below 0.6 s nor above 1.7 s.
    static float scrollTime(float distance);
    /// Whether a press and a release (screen pixels) are close enough to be a tap.
    static bool isTap(eng::Vec2 down, eng::Vec2 up);

    eng::RaycastHit hit;
    eng::Vec3 c_position;
    eng::Vec3 temp;
    float tempy = 0.0f;
    float speedvalue = 0.0f;
    std::uint32_t colorlayer = 0;
    eng::Handle<eng::Object> movegm;
    float maxmin = 0.0f;
    bool ishit = false;
    eng::Vec2 hit_p_down;
    eng::Vec2 hit_p_up;
    bool show = true;
    std::array<eng::Handle<eng::Object>, 6> paintgm{};
    eng::Color colors{0.6f, 0.6f, 0.6f, 1.0f};
    std::uint32_t spotlayer = 0;
    std::vector<eng::Handle<eng::Object>> tool_d1;
    std::vector<eng::Handle<eng::Object>> tool_d3;
    std::vector<eng::Handle<eng::Object>> tool_d5;
    int tempvalue = 1000;
    eng::Handle<TapSound> m_TapSound;

  private:
    void glide();
    void tapSwatch(eng::Object* swatch);
    void recolour(int slot, eng::Color c);
};
