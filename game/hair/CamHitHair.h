#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "game/core/Layers.h"

class ToolAudio;

// On the main camera: while the comb or the brush is down it sweeps a thin sphere from this camera
// through the pointer against the strand handles and tells each hit handle's strand which handle it
// holds ("HitP1" for "cp1", "HitP2" for "cp2", "HitP3" for "cp4"; a receiver is required).
class CamHitHair : public eng::Component {
    ENG_COMPONENT(CamHitHair)
  public:
    std::uint32_t hairlayer = layers::mask(layers::Control);
    std::vector<eng::RaycastHit> hits;
    eng::Handle<ToolAudio> m_ToolAudio;

    void start() override;
    void update() override;
};
