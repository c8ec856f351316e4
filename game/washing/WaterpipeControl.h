#pragma once
#include <array>
#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/ToolNumbers.h"

class Waterpipe;
class ShowerAudio;
class WindyAudioPlay;

// The shower hose in the child's hand: drops in while the cleaning page is shown and rises away on
// the other pages and in the photo booth; a press on its grab collider "waterpipe" takes it (tool 100),
// dragging bends it, and every held frame sprays water drops from the nozzle with the shower sound
// running. Letting go, or reaching down to the toolbar, puts it back and restores the cleaning page's
// tool. Answers the tween steps Movep3x(x) and Movep3y(y).
class WaterpipeControl : public eng::Component {
    ENG_COMPONENT(WaterpipeControl)
  public:
    static void bindMessages(eng::MessageTable<WaterpipeControl>& t);

    /// Pointer world point in this frame while the hose is held.
    eng::Vec2 startp{0, 0};
    /// Pointer world point of the previous frame.
    eng::Vec2 preDrag1{0, 0};
    /// The drag step of this frame.
    float x = 0.0f, y = 0.0f;
    eng::RaycastHit hit;
    eng::Handle<Waterpipe> mybezier;
    /// The hose is held.
    bool controlp3 = false;
    /// Length factor: the end stays within 9 x hairlength of the root.
    float hairlength = 1.15f;
    std::uint32_t waterlayer = 0;
    bool need_show = true;
    bool need_hide = true;
    /// The nozzle; its orientation aims the drops.
    eng::Handle<eng::Object> target;
    /// The seven spawn points at the nozzle.
    std::array<eng::Handle<eng::Object>, 7> waterposition{};
    /// The four water-drop templates.
    std::array<eng::Handle<const eng::Object>, 4> waterprefab{};
    eng::Handle<eng::Object> toolbar;
    /// Timer for the extra drop.
    float doublewatertime = 0.0f;
    /// Carries the shower sound and the dryer wind sound.
    eng::Handle<eng::Object> audiogm;
    eng::Handle<ShowerAudio> saudio;
    eng::Handle<WindyAudioPlay> wap;
    /// The tool in use when the hose was taken.
    int temptoolnum = tools::None;
    /// World y of the hose's root while the cleaning page is shown.
    float showny = 16.2f;
    /// World y of the hose's root while it is raised; the scene sets it so the whole hose is out of view.
    float hiddeny = 18.8f;
    /// The hose was taken while the hair dryer was the tool.
    static inline bool is14 = false;

    void start() override;
    void update() override;

    void Movep3x(float v);
    void Movep3y(float v);

    /// Keeps the end point within reach of the root.
    void applyLimit();
    /// Copies one water drop at a random spawn point, aimed by the nozzle.
    void sprayOne();
    /// The drop rotation (Euler degrees) for spawn point s under a nozzle with Euler angles `nozzle`.
    static eng::Vec3 dropAngles(eng::Vec3 nozzle, int s);

  private:
    void putBack();
    void restoreCleaningTool();
    void stopShower();
    void setWind(bool on);
};
