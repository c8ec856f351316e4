/*
 * Colours the pony by region. A press with the body spray goes from update through a raycast to
 * sprayCollider, which picks the region by collider name; the Set_ messages reach the same parts
 * directly, with Set_Body choosing by the current pony instead. Both paths use the handles that
 * start looks up once, so the names in Pub_FindName must be filled in before then. Front layers
 * take the colour itself, back layers a darker shade, and handDown broadcasts it to the geometry
 * group, where Change_HeadColor applies each part's rule.
 */
#include "game/colour/ChangeBodyColor.h"

#include <string_view>

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "game/animation_audio/usingtool.h"
#include "game/colour/ColourMessages.h"
#include "game/core/NewPub.h"
#include "game/core/PlayPointer.h"
#include "game/core/PonyNumbers.h"
#include "game/core/Pub_FindName.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"

namespace {

constexpr float kBodySprayRay = 100.0f;
constexpr float kBodySprayBackShade = 0.09f; // back layers of hooves, legs, white patches, SPORTY's body
constexpr float kBodySprayBodyShade = 0.1f;  // back layers of the other ponies' bodies
constexpr std::string_view kBodySprayColliderSuffix = "_Collider";

// Colour colliders named by the pony models.
constexpr std::string_view kBodySpraySportyWhite = "SPORTY:SPORTY_BodyWhite_Collider";
constexpr std::string_view kBodySpraySportyBody = "SPORTY:SPORTY_Body_Collider";
constexpr std::string_view kBodySprayGirlyBody = "GIRLY_Body_Collider";
constexpr std::string_view kBodySprayHaflingerBody = "HAFLINGER_Body_Collider";
constexpr std::string_view kBodySprayNerdBody = "Nerd_Body_Collider";
constexpr std::string_view kBodySprayKidBody = "KID_Body_Collider";

// A part without an object or a renderer is skipped, so callers can list parts that the current
// pony does not have.
void paintPonyPart(const eng::Handle<eng::Object>& part, eng::Color c) {
    if (eng::Object* o = part.get())
        if (auto* r = o->getComponent<eng::Renderer>())
            r->setTint(c);
}

// An empty name gives an empty handle without a search, and paintPonyPart later ignores it.
eng::Handle<eng::Object> ponyPartNamed(const std::string& name) {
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
    neck = ponyPartNamed(P::body_neck);
    body = ponyPartNamed(P::body_body);
    bodywhite = ponyPartNamed(P::body_bodyWhite);
    thighwhite = ponyPartNamed(P::body_thighWhite);
    thighwhiteback = ponyPartNamed(P::body_thighWhiteBack);
    earback = ponyPartNamed(P::body_earback);
    ear = ponyPartNamed(P::body_ear);
    jaw_all = ponyPartNamed(P::body_Geo);
    fhoof = ponyPartNamed(P::frontHoof);
    fhoofback = ponyPartNamed(P::frontHoofback);
    bhoof = ponyPartNamed(P::backHoof);
    bhoofback = ponyPartNamed(P::backHoofback);
    fleg = ponyPartNamed(P::frontleg);
    flegback = ponyPartNamed(P::frontlegback);
    bfoot = ponyPartNamed(P::backfoot);
    bfootback = ponyPartNamed(P::backfootfback);
    thigh = ponyPartNamed(P::thigh);
    thighback = ponyPartNamed(P::thighback);
    const std::array<const std::string*, 9> spotNames = {&P::spot1, &P::spot2, &P::spot3, &P::spot4, &P::spot5,
                                                         &P::spot6, &P::spot7, &P::spot8, &P::spot9};
    // Spots count from 1 and the table from 0: spot(1) takes the name at index 0, spot(9) the one
    // at index 8.
    for (int k = 1; k <= 9; ++k)
        spot(k) = ponyPartNamed(*spotNames[static_cast<std::size_t>(k - 1)]);
    legff = ponyPartNamed(P::legff);
    legfb = ponyPartNamed(P::legfb);
    legbf = ponyPartNamed(P::legbf);
    legbb = ponyPartNamed(P::legbb);
    // Without this object or its usingtool the handle stays empty, and the colouring works
    // silently.
    if (eng::Object* a = eng::Object::find(names::AudioWithFade))
        ChangeColorAudio = a->getComponent<usingtool>();
}

// k must lie in 1 to 9, as nothing checks it here. The result is a reference to the member itself
// because start assigns through it; the table's order ties each number to its handle.
eng::Handle<eng::Object>& ChangeBodyColor::spot(int k) {
    std::array<eng::Handle<eng::Object>*, 9> all = {&spots1, &spots2, &spots3, &spots4, &spots5,
                                                    &spots6, &spots7, &spots8, &spots9};
    return *all[static_cast<std::size_t>(k - 1)];
}

// With d = 0.09 a channel of 0.50 becomes 0.41, and one of 0.05 becomes -0.04, which is passed on
// as it is.
eng::Color ChangeBodyColor::shade(eng::Color c, float d) { return {c.r - d, c.g - d, c.b - d, c.a}; }

// Limits spray taps only: the Set_Spot messages go straight to setSpot and do not ask. A result of
// 0 makes the spot loop in sprayCollider do nothing.
int ChangeBodyColor::sprayedSpots(int ponyscene) {
    switch (ponyscene) {
    case ponyscenes::SPORTY:
        return 9;
    case ponyscenes::GIRLY:
        return 1;
    case ponyscenes::NERD:
    case ponyscenes::KID:
        return 7;
    default:
        return 0;
    }
}

void ChangeBodyColor::update() {
    // Reacts to the press and not to holding, so one press sprays at most one time.
    if (NewPub::toolnum != tools::BodySpray || !eng::Input::getMouseButtonDown(0))
        return;
    // Taken before the raycast, so tocolor follows the chosen colour even when the tap misses the
    // pony.
    tocolor = NewPub::select_color_body;
    if (!play::raycastPointer(hit, kBodySprayRay, spotlayer))
        return;
    sprayCollider(hit.object()->name(), tocolor);
}

// The body branches depend on the collider's exact name and not on ponyscene, since each pony
// model names its own. The spot search below runs whichever branch was taken, and an unknown name
// that matches no spot changes nothing.
void ChangeBodyColor::sprayCollider(const std::string& collider, eng::Color c) {
    if (collider == kBodySpraySportyWhite) {
        paintPonyPart(bodywhite, c);
        paintPonyPart(thighwhite, c);
        paintPonyPart(thighwhiteback, shade(c, kBodySprayBackShade));
        // The body and white-patch branches paint directly and so play the sound themselves; true
        // lets it sound even while isautoload is set.
        play(Sound::Body, true);
    } else if (collider == kBodySpraySportyBody) {
        sportyBody(c);
        play(Sound::Body, true);
    } else if (collider == kBodySprayGirlyBody || collider == kBodySprayHaflingerBody ||
               collider == kBodySprayKidBody) {
        handDown(c);
        paintPonyPart(ear, c);
        shadeBacks(c, kBodySprayBodyShade);
        paintPonyPart(earback, shade(c, kBodySprayBodyShade));
        play(Sound::Body, true);
    } else if (collider == kBodySprayNerdBody) {
        // Unlike the branch above, this one leaves the front of the ear alone and tints only its
        // back layer. Set_Body makes the same distinction for NERD.
        handDown(c);
        shadeBacks(c, kBodySprayBodyShade);
        paintPonyPart(earback, shade(c, kBodySprayBodyShade));
        play(Sound::Body, true);
    } else if (collider == names::frontHoof_Collider) {
        // No play here or in the next three branches: the setters bring their own sound, which
        // isautoload silences.
        Set_FHoof(c);
    } else if (collider == names::backHoof_Collider) {
        Set_BHoof(c);
    } else if (collider == names::legf_Collider) {
        SetFLeg(c);
    } else if (collider == names::legb_Collider) {
        SetBLeg(c);
    }
    const int spots = sprayedSpots(Pub_FindName::ponyscene);
    for (int k = 1; k <= spots; ++k) {
        const eng::Object* s = spot(k).get();
        // Matches the spot object's own name plus the suffix: a spot named "A" is hit through
        // "A_Collider". An empty handle is skipped.
        if (s && collider == s->name() + std::string(kBodySprayColliderSuffix)) {
            setSpot(k, c);
            // A tap colours one spot, the lowest-numbered match.
            break;
        }
    }
}

// SPORTY's body, neck, legs and ears, the back layers a little darker, then the geometry group.
void ChangeBodyColor::sportyBody(eng::Color c) {
    for (const auto* part : {&body, &neck, &fleg, &bfoot, &thigh, &ear})
        paintPonyPart(*part, c);
    for (const auto* part : {&flegback, &bfootback, &thighback, &earback})
        paintPonyPart(*part, shade(c, kBodySprayBackShade));
    // The geometry group gets the plain colour; each receiving part works out its own brightness
    // from it.
    handDown(c);
}

// The back layers of the legs and the thigh (the ear's back layer is each caller's).
void ChangeBodyColor::shadeBacks(eng::Color c, float d) {
    paintPonyPart(flegback, shade(c, d));
    paintPonyPart(thighback, shade(c, d));
    paintPonyPart(bfootback, shade(c, d));
}

// Does nothing when the geometry group was not found. The broadcast reaches
// Change_HeadColor::Changes on the parts, which tints them by their needdark rule.
void ChangeBodyColor::handDown(eng::Color c) {
    if (eng::Object* geo = jaw_all.get())
        geo->broadcastMessage(msg::Changes, c);
}

void ChangeBodyColor::play(Sound s, bool evenDuringRestore) {
    // During a restore the setters run one after another, and this keeps them from setting off
    // their sounds. Calls that pass evenDuringRestore get through.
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

// Repeats the painting of the body branches in sprayCollider, but picks it by ponyscene and plays
// no sound. A change to a pony's layers or shades has to be made in both places, or a restored
// pony will differ from a sprayed one.
void ChangeBodyColor::Set_Body(eng::Color c) {
    tocolor = c;
    switch (Pub_FindName::ponyscene) {
    case ponyscenes::SPORTY:
        sportyBody(c);
        break;
    case ponyscenes::GIRLY:
    case ponyscenes::HAFLINGER:
        handDown(c);
        paintPonyPart(ear, c);
        shadeBacks(c, kBodySprayBodyShade);
        paintPonyPart(earback, shade(c, kBodySprayBodyShade));
        break;
    case ponyscenes::NERD:
        handDown(c);
        shadeBacks(c, kBodySprayBodyShade);
        paintPonyPart(earback, shade(c, kBodySprayBodyShade));
        break;
    case ponyscenes::KID:
        handDown(c);
        shadeBacks(c, kBodySprayBodyShade);
        paintPonyPart(ear, c);
        paintPonyPart(earback, shade(c, kBodySprayBodyShade));
        break;
    // For any other ponyscene only tocolor changes.
    default:
        break;
    }
}

void ChangeBodyColor::Set_BodyWhite(eng::Color c) {
    // Stored before the pony check, so tocolor changes even on ponies without white patches.
    tocolor = c;
    if (Pub_FindName::ponyscene != ponyscenes::SPORTY)
        return;
    paintPonyPart(bodywhite, c);
    paintPonyPart(thighwhite, c);
    paintPonyPart(thighwhiteback, shade(c, kBodySprayBackShade));
}

// Leaves tocolor alone, as do the other hoof, leg and spot setters; on a tap, update has already
// set it.
void ChangeBodyColor::Set_FHoof(eng::Color c) {
    paintPonyPart(fhoof, c);
    paintPonyPart(fhoofback, shade(c, kBodySprayBackShade));
    play(Sound::Foot);
}

void ChangeBodyColor::Set_BHoof(eng::Color c) {
    paintPonyPart(bhoof, c);
    paintPonyPart(bhoofback, shade(c, kBodySprayBackShade));
    play(Sound::Foot);
}

// Colours the separate legff and legfb layers, not fleg and flegback, which take the body colour.
// SetBLeg does the same with legbf and legbb.
void ChangeBodyColor::SetFLeg(eng::Color c) {
    paintPonyPart(legff, c);
    paintPonyPart(legfb, shade(c, kBodySprayBackShade));
    play(Sound::Body);
}

void ChangeBodyColor::SetBLeg(eng::Color c) {
    paintPonyPart(legbf, c);
    paintPonyPart(legbb, shade(c, kBodySprayBackShade));
    play(Sound::Body);
}

// Spots have no back layer here, so the colour goes on unshaded. An empty spot handle paints
// nothing, yet the sound is still requested.
void ChangeBodyColor::setSpot(int k, eng::Color c) {
    paintPonyPart(spot(k), c);
    play(Sound::Spot);
}

// The message carries just a colour, so each spot number needs its own receiver.
void ChangeBodyColor::Set_Spot1(eng::Color c) { setSpot(1, c); }
void ChangeBodyColor::Set_Spot2(eng::Color c) { setSpot(2, c); }
void ChangeBodyColor::Set_Spot3(eng::Color c) { setSpot(3, c); }
void ChangeBodyColor::Set_Spot4(eng::Color c) { setSpot(4, c); }
void ChangeBodyColor::Set_Spot5(eng::Color c) { setSpot(5, c); }
void ChangeBodyColor::Set_Spot6(eng::Color c) { setSpot(6, c); }
void ChangeBodyColor::Set_Spot7(eng::Color c) { setSpot(7, c); }
void ChangeBodyColor::Set_Spot8(eng::Color c) { setSpot(8, c); }
void ChangeBodyColor::Set_Spot9(eng::Color c) { setSpot(9, c); }
