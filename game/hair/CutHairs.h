#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/Layers.h"

class usingtool;

// The scissors and the razor: while the pointer is down it casts from the pointer into the hair layer
// (scissors: a sphere of radius 0.4; razor: a ray), reads where along each hit strand the hit lies
// (the ribbon's u, rounded to hundredths) and raises the class-wide events `Upmesh` (the strand's
// collider goes) and `Cut` or `razor` (the strand's shaping component cuts). Sends "CancelInvodeObj"
// and "InvokeDestroy" to the sound object while the razor cuts.
class CutHairs : public eng::Component {
    ENG_COMPONENT(CutHairs)
  public:
    /// A cut: the hit strand and the cut position 0..1 along it.
    using EventCutHandler = std::function<void(eng::Object* hairgm, float num)>;
    /// A strand whose collider must be rebuilt.
    using EventMeshHandle = std::function<void(eng::Object* gm)>;
    /// A razor cut: the hit strand and the cut position.
    using EventRazorHandler = std::function<void(eng::Object* hairgm, float num)>;

    /// Scissors cuts.
    static inline eng::Signal<eng::Object*, float> Cut;
    /// Strands hit by either tool.
    static inline eng::Signal<eng::Object*> Upmesh;
    /// Razor cuts.
    static inline eng::Signal<eng::Object*, float> razor;

    std::uint32_t hairlayer = layers::mask(layers::Hair);
    eng::RaycastHit hit;
    std::vector<eng::RaycastHit> hits;
    eng::Vec2 startto;
    float hairlength = 0.0f;
    eng::Handle<usingtool> usingtoolaudio;
    eng::Handle<eng::Object> audioWithFade;

    void start() override;
    void update() override;

    /// The ribbon coordinate of a hit rounded to hundredths (to the nearest, ties to even).
    static float cutPosition(float u);

  private:
    void scissors();
    void shave();
};
