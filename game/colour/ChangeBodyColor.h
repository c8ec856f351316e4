#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class usingtool;

// The body spray: a tap on one of the pony's colour colliders gives that region (body, white patches,
// spot, hoof or leg) the chosen body colour and its back layers a darker shade; the geometry group
// takes the body colour by each part's own rule ("Changes", receiver required). Answers the setters
// Set_Body, Set_BodyWhite, Set_FHoof, Set_BHoof, SetFLeg, SetBLeg and Set_Spot1 … Set_Spot9, which the
// look restore uses too.
class ChangeBodyColor : public eng::Component {
    ENG_COMPONENT(ChangeBodyColor)
  public:
    static void bindMessages(eng::MessageTable<ChangeBodyColor>& t);

    void start() override;
    void update() override;

    void Set_Body(eng::Color c);
    void Set_BodyWhite(eng::Color c);
    void Set_FHoof(eng::Color c);
    void Set_BHoof(eng::Color c);
    void SetFLeg(eng::Color c);
    void SetBLeg(eng::Color c);
    void Set_Spot1(eng::Color c);
    void Set_Spot2(eng::Color c);
    void Set_Spot3(eng::Color c);
    void Set_Spot4(eng::Color c);
    void Set_Spot5(eng::Color c);
    void Set_Spot6(eng::Color c);
    void Set_Spot7(eng::Color c);
    void Set_Spot8(eng::Color c);
    void Set_Spot9(eng::Color c);

    /// c darker by d in each colour channel, alpha kept, without limiting.
    static eng::Color shade(eng::Color c, float d);
    /// How many spot layers of a pony (ponyscene) take the spray.
    static int sprayedSpots(int ponyscene);
    /// What a spray tap on the colour collider of that name does with colour c.
    void sprayCollider(const std::string& collider, eng::Color c);

    eng::RaycastHit hit;
    std::uint32_t spotlayer = 0;
    eng::Color tocolor{0.5f, 0.5f, 0.5f, 1.0f};
    eng::Handle<eng::Object> neck, body, bodywhite, thighwhite, thighwhiteback, earback, ear, jaw_all;
    eng::Handle<eng::Object> fhoof, fhoofback, bhoof, bhoofback;
    eng::Handle<eng::Object> fleg, flegback, bfoot, bfootback, thigh, thighback;
    eng::Handle<eng::Object> spots1, spots2, spots3, spots4, spots5, spots6, spots7, spots8, spots9;
    eng::Handle<eng::Object> legff, legfb, legbf, legbb;
    eng::Handle<usingtool> ChangeColorAudio;

  private:
    enum class Sound { None, Body, Foot, Spot };
    void sportyBody(eng::Color c);
    void shadeBacks(eng::Color c, float d);
    void handDown(eng::Color c);
    void setSpot(int k, eng::Color c);
    void play(Sound s, bool evenDuringRestore = false);
    eng::Handle<eng::Object>& spot(int k);
};
