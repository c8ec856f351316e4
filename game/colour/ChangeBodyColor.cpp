#include "game/colour/ChangeBodyColor.h"

#include <string_view>

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "game/animation_audio/usingtool.h"
#include "game/colour/ColourMessages.h"
#include "game/core/NewPub.h"
#include "game/core/PlayPointer.h"
#include "game/core/Pub_FindName.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"

namespace {

constexpr float kSprayRay = 100.0f;
constexpr float kSportyShade = 0.09f; // back layers of SPORTY, the white patches, hooves and legs
constexpr float kBodyShade = 0.1f;    // back layers of the other ponies' bodies
constexpr std::string_view kColliderSuffix = "_Collider";

// Colour colliders named by the pony models.
constexpr std::string_view kSportyWhite = "SPORTY:SPORTY_BodyWhite_Collider";
constexpr std::string_view kSportyBody = "SPORTY:SPORTY_Body_Collider";
constexpr std::string_view kGirlyBody = "GIRLY_Body_Collider";
constexpr std::string_view kHaflingerBody = "HAFLINGER_Body_Collider";
constexpr std::string_view kNerdBody = "Nerd_Body_Collider";
constexpr std::string_view kKidBody = "KID_Body_Collider";
constexpr std::string_view kFrontHoof = "frontHoof_Collider";
constexpr std::string_view kBackHoof = "backHoof_Collider";
constexpr std::string_view kFrontLeg = "legf_Collider";
constexpr std::string_view kBackLeg = "legb_Collider";

enum Pony { kNone = 0, kSporty = 1, kGirly = 2, kNerd = 3, kHaflinger = 4, kKid = 5 };

void paintPart(const eng::Handle<eng::Object>& part, eng::Color c) {
    if (eng::Object* o = part.get())
        if (auto* r = o->getComponent<eng::Renderer>())
            r->setTint(c);
}

eng::Handle<eng::Object> partNamed(const std::string& name) {
    return name.empty() ? eng::Handle<eng::Object>{} : eng::Handle<eng::Object>{eng::Object::find(name)};
}

} // namespace

void ChangeBodyColor::bindMessages(eng::MessageTable<ChangeBodyColor>& t) {
    t.on(msg::Set_Body, &ChangeBodyColor::Set_Body);
    t.on(msg::Set_BodyWhite, &ChangeBodyColor::Set_BodyWhite);
    t.on(msg::Set_FHoof, &ChangeBodyColor::Set_FHoof);
    t.on(msg::Set_BHoof, &ChangeBodyColor::Set_BHoof);
    t.on(msg::SetFLeg, &ChangeBodyColor::SetFLeg);
    t.on(msg::SetBLeg, &ChangeBodyColor::SetBLeg);
    t.on(msg::Set_Spot1, &ChangeBodyColor::Set_Spot1);
    t.on(msg::Set_Spot2, &ChangeBodyColor::Set_Spot2);
    t.on(msg::Set_Spot3, &ChangeBodyColor::Set_Spot3);
    t.on(msg::Set_Spot4, &ChangeBodyColor::Set_Spot4);
    t.on(msg::Set_Spot5, &ChangeBodyColor::Set_Spot5);
    t.on(msg::Set_Spot6, &ChangeBodyColor::Set_Spot6);
    t.on(msg::Set_Spot7, &ChangeBodyColor::Set_Spot7);
    t.on(msg::Set_Spot8, &ChangeBodyColor::Set_Spot8);
    t.on(msg::Set_Spot9, &ChangeBodyColor::Set_Spot9);
}

void ChangeBodyColor::start() {
    using P = Pub_FindName;
    neck = partNamed(P::body_neck);
    body = partNamed(P::body_body);
    bodywhite = partNamed(P::body_bodyWhite);
    thighwhite = partNamed(P::body_thighWhite);
    thighwhiteback = partNamed(P::body_thighWhiteBack);
    earback = partNamed(P::body_earback);
    ear = partNamed(P::body_ear);
    jaw_all = partNamed(P::body_Geo);
    fhoof = partNamed(P::frontHoof);
    fhoofback = partNamed(P::frontHoofback);
    bhoof = partNamed(P::backHoof);
    bhoofback = partNamed(P::backHoofback);
    fleg = partNamed(P::frontleg);
    flegback = partNamed(P::frontlegback);
    bfoot = partNamed(P::backfoot);
    bfootback = partNamed(P::backfootfback);
    thigh = partNamed(P::thigh);
    thighback = partNamed(P::thighback);
    const std::array<const std::string*, 9> spotNames = {&P::spot1, &P::spot2, &P::spot3, &P::spot4, &P::spot5,
                                                         &P::spot6, &P::spot7, &P::spot8, &P::spot9};
    for (int k = 1; k <= 9; ++k)
        spot(k) = partNamed(*spotNames[static_cast<std::size_t>(k - 1)]);
    legff = partNamed(P::legff);
    legfb = partNamed(P::legfb);
    legbf = partNamed(P::legbf);
    legbb = partNamed(P::legbb);
    if (eng::Object* a = eng::Object::find(names::AudioWithFade))
        ChangeColorAudio = a->getComponent<usingtool>();
}

eng::Handle<eng::Object>& ChangeBodyColor::spot(int k) {
    std::array<eng::Handle<eng::Object>*, 9> all = {&spots1, &spots2, &spots3, &spots4, &spots5,
                                                    &spots6, &spots7, &spots8, &spots9};
    return *all[static_cast<std::size_t>(k - 1)];
}

eng::Color ChangeBodyColor::shade(eng::Color c, float d) { return {c.r - d, c.g - d, c.b - d, c.a}; }

int ChangeBodyColor::sprayedSpots(int ponyscene) {
    switch (ponyscene) {
    case kSporty:
        return 9;
    case kGirly:
        return 1;
    case kNerd:
    case kKid:
        return 7;
    default:
        return 0;
    }
}

void ChangeBodyColor::update() {
    if (NewPub::toolnum != tools::BodySpray || !eng::Input::getMouseButtonDown(0))
        return;
    tocolor = NewPub::select_color_body;
    if (!play::raycastPointer(hit, kSprayRay, spotlayer))
        return;
    sprayCollider(hit.object()->name(), tocolor);
}

void ChangeBodyColor::sprayCollider(const std::string& collider, eng::Color c) {
    if (collider == kSportyWhite) {
        paintPart(bodywhite, c);
        paintPart(thighwhite, c);
        paintPart(thighwhiteback, shade(c, kSportyShade));
        play(Sound::Body, true);
    } else if (collider == kSportyBody) {
        sportyBody(c);
        play(Sound::Body, true);
    } else if (collider == kGirlyBody || collider == kHaflingerBody || collider == kKidBody) {
        handDown(c);
        paintPart(ear, c);
        shadeBacks(c, kBodyShade);
        paintPart(earback, shade(c, kBodyShade));
        play(Sound::Body, true);
    } else if (collider == kNerdBody) {
        handDown(c);
        shadeBacks(c, kBodyShade);
        paintPart(earback, shade(c, kBodyShade));
        play(Sound::Body, true);
    } else if (collider == kFrontHoof) {
        Set_FHoof(c);
    } else if (collider == kBackHoof) {
        Set_BHoof(c);
    } else if (collider == kFrontLeg) {
        SetFLeg(c);
    } else if (collider == kBackLeg) {
        SetBLeg(c);
    }
    const int spots = sprayedSpots(Pub_FindName::ponyscene);
    for (int k = 1; k <= spots; ++k) {
        const eng::Object* s = spot(k).get();
        if (s && collider == s->name() + std::string(kColliderSuffix)) {
            setSpot(k, c);
            break;
        }
    }
}

// SPORTY's body, neck, legs and ears, the back layers a little darker, then the geometry group.
void ChangeBodyColor::sportyBody(eng::Color c) {
    for (const auto* part : {&body, &neck, &fleg, &bfoot, &thigh, &ear})
        paintPart(*part, c);
    for (const auto* part : {&flegback, &bfootback, &thighback, &earback})
        paintPart(*part, shade(c, kSportyShade));
    handDown(c);
}

// The back layers of the legs and the thigh (the ear's back layer is each caller's).
void ChangeBodyColor::shadeBacks(eng::Color c, float d) {
    paintPart(flegback, shade(c, d));
    paintPart(thighback, shade(c, d));
    paintPart(bfootback, shade(c, d));
}

void ChangeBodyColor::handDown(eng::Color c) {
    if (eng::Object* geo = jaw_all.get())
        geo->broadcastMessage(msg::Changes, c);
}

void ChangeBodyColor::play(Sound s, bool evenDuringRestore) {
    if (Pub_FindName::isautoload && !evenDuringRestore)
        return;
    usingtool* u = ChangeColorAudio.get();
    if (!u)
        return;
    switch (s) {
    case Sound::Body:
        u->PlayChangeBodyColor();
        break;
    case Sound::Foot:
        u->PlayChangeFootColor();
        break;
    case Sound::Spot:
        u->PlayChangeColor();
        break;
    case Sound::None:
        break;
    }
}

void ChangeBodyColor::Set_Body(eng::Color c) {
    tocolor = c;
    switch (Pub_FindName::ponyscene) {
    case kSporty:
        sportyBody(c);
        break;
    case kGirly:
    case kHaflinger:
        handDown(c);
        paintPart(ear, c);
        shadeBacks(c, kBodyShade);
        paintPart(earback, shade(c, kBodyShade));
        break;
    case kNerd:
        handDown(c);
        shadeBacks(c, kBodyShade);
        paintPart(earback, shade(c, kBodyShade));
        break;
    case kKid:
        handDown(c);
        shadeBacks(c, kBodyShade);
        paintPart(ear, c);
        paintPart(earback, shade(c, kBodyShade));
        break;
    default:
        break;
    }
}

void ChangeBodyColor::Set_BodyWhite(eng::Color c) {
    tocolor = c;
    if (Pub_FindName::ponyscene != kSporty)
        return;
    paintPart(bodywhite, c);
    paintPart(thighwhite, c);
    paintPart(thighwhiteback, shade(c, kSportyShade));
}

void ChangeBodyColor::Set_FHoof(eng::Color c) {
    paintPart(fhoof, c);
    paintPart(fhoofback, shade(c, kSportyShade));
    play(Sound::Foot);
}

void ChangeBodyColor::Set_BHoof(eng::Color c) {
    paintPart(bhoof, c);
    paintPart(bhoofback, shade(c, kSportyShade));
    play(Sound::Foot);
}

void ChangeBodyColor::SetFLeg(eng::Color c) {
    paintPart(legff, c);
    paintPart(legfb, shade(c, kSportyShade));
    play(Sound::Body);
}

void ChangeBodyColor::SetBLeg(eng::Color c) {
    paintPart(legbf, c);
    paintPart(legbb, shade(c, kSportyShade));
    play(Sound::Body);
}

void ChangeBodyColor::setSpot(int k, eng::Color c) {
    paintPart(spot(k), c);
    play(Sound::Spot);
}

void ChangeBodyColor::Set_Spot1(eng::Color c) { setSpot(1, c); }
void ChangeBodyColor::Set_Spot2(eng::Color c) { setSpot(2, c); }
void ChangeBodyColor::Set_Spot3(eng::Color c) { setSpot(3, c); }
void ChangeBodyColor::Set_Spot4(eng::Color c) { setSpot(4, c); }
void ChangeBodyColor::Set_Spot5(eng::Color c) { setSpot(5, c); }
void ChangeBodyColor::Set_Spot6(eng::Color c) { setSpot(6, c); }
void ChangeBodyColor::Set_Spot7(eng::Color c) { setSpot(7, c); }
void ChangeBodyColor::Set_Spot8(eng::Color c) { setSpot(8, c); }
void ChangeBodyColor::Set_Spot9(eng::Color c) { setSpot(9, c); }
