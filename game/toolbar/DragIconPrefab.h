#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/EventLink.h"

class ToolAudio;

// A glitter sticker or rosette taken from the toolbar: it follows the finger, can be pinched (or
// scaled with the mouse wheel) between 0.8 and 2, sticks to the nearest body locator closer than
// 0.75 when released, and otherwise falls out of the screen and is destroyed. Answers JustFall,
// WaterCloser, ChangeC, ChangeS, ChangeP, DesytoryGM, Moving and the back-button event (HitUIBt).
class DragIconPrefab : public eng::Component {
    ENG_COMPONENT(DragIconPrefab)
  public:
    static void bindMessages(eng::MessageTable<DragIconPrefab>& t);

    /// Farthest distance in x and y from a locator at which a released sticker sticks.
    static constexpr float kSnapDistance = 0.75f;
    /// Scale change per pixel of pinch.
    static constexpr float kPinchScale = 0.008f;
    /// Pixels of pinch one notch of the mouse wheel stands for.
    static constexpr float kWheelPinchPixels = 12.5f;
    static constexpr float kMinScale = 0.8f;
    static constexpr float kMaxScale = 2.0f;

    void start() override;
    void update() override;
    void onDestroy() override;

    /// Drops the copy out of the screen and destroys it (a rosette icon tapped without a pull).
    void JustFall();
    /// The shower hit the sticker: it falls off once.
    void WaterCloser();
    /// Stores a saved colour, applied 0.1 s later.
    void ChangeC(eng::Color c);
    /// Stores a saved uniform scale, applied 0.25 s later.
    void ChangeS(float s);
    /// Stores a saved local position and marks the copy as on the body; applied 0.25 s later.
    void ChangeP(eng::Vec3 p);
    /// "camera" locks the sticker while the photo booth is open, "back" frees it.
    void HitUIBt(const std::string& value);
    /// Destroys the copy.
    void DesytoryGM();
    /// Moves the copy with the finger, keeping the grab offset.
    void Moving();

    eng::RaycastHit hit;
    std::uint32_t toollayer = 0;
    eng::Vec3 position;
    eng::Vec3 temp;
    bool ishit = false;
    eng::Handle<eng::Object> distancegm;
    int count = 0;
    float tempdis = 100.0f;
    eng::Handle<eng::Object> followgm;
    eng::Handle<eng::BoxCollider> bc;
    int toolbarnumber = 4;
    float positionz = 0;
    eng::Color loadc;
    float loads = 0;
    eng::Vec3 loadp;
    bool waterhit = false;
    float firstscale = 1.2f;
    bool isonbody = false;
    bool lock_needdestroy = false;
    bool hitbtnomove = false;
    eng::Handle<ToolAudio> m_ToolAudio;

  private:
    void ApplyLoadC();
    void ApplyLoadS();
    void ApplyLoadP();
    void grab();
    void release();
    void pinch();
    void fallAway(float y, float seconds);
    bool onBody() const;
    eng::Object* nearestLocator(float& distance) const;
    void setBoxEnabled(bool on);

    EventLink backBtn_;
};
