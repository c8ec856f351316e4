/*
 * Matches a scene name against a fixed table of five ponies and copies the matching row's number
 * and part names into the static fields of Pub_FindName. partFields() lists the addresses of those
 * fields, and both the table rows and the defaults are paired with it purely by index. Since the
 * fields are static and a row may leave some of them out, a name written for one scene stays until
 * a later row or resetDefaults() overwrites it.
 */
#include "game/core/Pub_FindName.h"

#include <array>
#include <optional>

#include "engine/scene/World.h"
#include "game/core/ToolNumbers.h"

namespace {

// One pony's column of the part-name table; an empty optional means "not written by this pony".
struct PonyNames {
    // Has to equal the scene's own name exactly, whatever spelling the part names in the same row
    // use.
    const char* scene;
    int ponyscene;
    // Entry i belongs to the field at partFields()[i]: entry 0 is body_neck, entry 6 body_Geo,
    // entry 33 ponyname. A row with too few entries still compiles and its tail counts as not
    // written, so count the entries after editing a row.
    std::array<std::optional<const char*>, 39> parts;
};

// The part-name fields in declaration order; PonyNames::parts follows the same order.
std::array<std::string*, 39> partFields() {
    // This order is what gives the table rows and the defaults their meaning. Adding or moving a
    // field here needs the same change in every row of kPonies and in resetDefaults(), along with
    // the array sizes; two swapped names would compile and simply land in each other's field. The
    // pointers refer to static members, so they stay valid for the whole run.
    return {&Pub_FindName::body_neck,
            &Pub_FindName::body_body,
            &Pub_FindName::body_tail,
            &Pub_FindName::body_bodyWhite,
            &Pub_FindName::body_thighWhite,
            &Pub_FindName::body_thighWhiteBack,
            &Pub_FindName::body_Geo,
            &Pub_FindName::body_earback,
            &Pub_FindName::body_ear,
            &Pub_FindName::spot1,
            &Pub_FindName::spot2,
            &Pub_FindName::spot3,
            &Pub_FindName::spot4,
            &Pub_FindName::spot5,
            &Pub_FindName::spot6,
            &Pub_FindName::spot7,
            &Pub_FindName::spot8,
            &Pub_FindName::spot9,
            &Pub_FindName::backHoof,
            &Pub_FindName::backHoofback,
            &Pub_FindName::frontHoof,
            &Pub_FindName::frontHoofback,
            &Pub_FindName::frontleg,
            &Pub_FindName::frontlegback,
            &Pub_FindName::backfoot,
            &Pub_FindName::backfootfback,
            &Pub_FindName::thigh,
            &Pub_FindName::thighback,
            &Pub_FindName::head,
            &Pub_FindName::bodylocator,
            &Pub_FindName::blanket,
            &Pub_FindName::headstall,
            &Pub_FindName::saddle,
            &Pub_FindName::ponyname,
            &Pub_FindName::ponyeye,
            &Pub_FindName::legff,
            &Pub_FindName::legfb,
            &Pub_FindName::legbf,
            &Pub_FindName::legbb};
}

// Marks a field that a row leaves alone, and holds its place so that later names keep their index.
// The "s_kid" row opens with one: body_neck is skipped and "KID:KID_bodymerged" goes to entry 1,
// body_body. Dropping the mark would shift each following name to the field before its own.
constexpr std::nullopt_t _ = std::nullopt;

// clang-format off
const std::array<PonyNames, 5> kPonies = {{
    {"s_sporty", 1, {"SPORTY:SPORTY_neck", "SPORTY:SPORTY_body", "SPORTY:SPORTY_tail", "SPORTY:SPORTY_bodyWhite",
        "SPORTY:SPORTY_thighWhite", "SPORTY:SPORTY_thighWhiteBack", "SPORTY:Geo", "SPORTY:SPORTY_earBack",
        "SPORTY:SPORTY_ear", "SPORTY:SPORTY_neckSpotsWhite", "SPORTY:SPORTY_spotsMiddleNeck",
        "SPORTY:SPORTY_spotsWhitecopy2", "SPORTY:SPORTY_spotsMiddleBodyA", "SPORTY:SPORTY_spotsDarkcopy",
        "SPORTY:SPORTY_spotsMiddleBodyB", "SPORTY:SPORTY_thighSpotsDark", "SPORTY:SPORTY_thighSpotsMiddle",
        "SPORTY:SPORTY_thighSpotsWhite", "SPORTY:SPORTY_backHoof", "SPORTY:SPORTY_backHoofBack",
        "SPORTY:SPORTY_frontHoof", "SPORTY:SPORTY_frontHoofBack", "SPORTY:SPORTY_frontLeg",
        "SPORTY:SPORTY_frontLegBack", "SPORTY:SPORTY_backFoot", "SPORTY:SPORTY_backFootBack", "SPORTY:SPORTY_thigh",
        "SPORTY:SPORTY_thighBack", "SPORTY:SPORTY_JawA", "SPORTY:BodyLocators", "SPORTY:Blanket",
        "SPORTY:Headstall", "SPORTY:Saddle", "SPORTY_11", _, _, _, _, _}},
    {"s_girly", 2, {_, "GIRLY:GIRLY_body", _, _, _, _, "GIRLY:Geo", "GIRLY:GIRLY_EarBack", "GIRLY:GIRLY_ear",
        "GIRLY:GIRLY_beautySpots", _, _, _, _, _, _, _, _, "GIRLY:GIRLY_backhoof", "GIRLY:GIRLY_backhoofBack",
        "GIRLY:GIRLY_frontHoof", "GIRLY:GIRLY_frontHoofBack", _, "GIRLY:GIRLY_frontLegBack", _,
        "GIRLY:GIRLY_backFootBack", _, "GIRLY:GIRLY_ThighBackBack", _, "GIRLY:BodyLocators", "GIRLY:Blanket",
        "GIRLY:Headstall", "GIRLY:Saddle", "04_GIRLY_02_noAreaLoc", _, "GIRLY:GIRLY_frontLegColour",
        "GIRLY:GIRLY_frontLegColourBack", "GIRLY:GIRLY_backfootcolour", "GIRLY:GIRLY_backfootcolourBack"}},
    {"s_nerd", 3, {_, "NERD:NERD_body", _, _, _, _, "NERD:Geo", "NERD:NERD_earBack1", _, "NERD:NERD_spot",
        "NERD:NERD_spotsDarkBody", "NERD:NERD_spotsDarkNeck", "NERD:NERD_spotsDarkThigh",
        "NERD:NERD_spotsWhiteBody", "NERD:NERD_spotsWhiteThigh", "NERD:NERD_facespot", _, _,
        "NERD:NERD_backHoof", "NERD:NERD_backHoof1", "NERD:NERD_frontHoof", "NERD:NERD_frontHoofBack", _,
        "NERD:NERD_frontLegBack", _, "NERD:NERD_backFoot1", _, "NERD:NERD_thigh1", _, "NERD:BodyLocators",
        "NERD:Blanket", "NERD:Headstall", "NERD:Saddle", "05_NERD_01_noAreaLoc", _, "NERD:NERD_frontLegColour",
        "NERD:NERD_frontLegColourBack", "NERD:NERD_backfootColour", "NERD:NERD_backfootColour1"}},
    {"s_halfinger", 4, {_, "HAFLINGER:Haflinger_body", _, _, _, _, "HAFLINGER:Geo", "HAFLINGER:Haflinger_ear1",
        "HAFLINGER:Haflinger_ear", "", _, _, _, _, _, _, _, _, "HAFLINGER:Haflinger_backHoof",
        "HAFLINGER:Haflinger_backHoofBack", "HAFLINGER:Haflinger_frontHoof", "HAFLINGER:Haflinger_frontHoofBack", _,
        "HAFLINGER:Haflinger_frontLegBack", _, "HAFLINGER:Haflinger_backFootBack", _,
        "HAFLINGER:Haflinger_BackThighBack", _, "HAFLINGER:BodyLocators", "HAFLINGER:Blanket",
        "HAFLINGER:Headstall", "HAFLINGER:Saddle", "Haflinger_idle01_noArea", _,
        "HAFLINGER:Haflinger_frontLegColour", "HAFLINGER:Haflinger_frontLegColourBack",
        "HAFLINGER:Haflinger_backFootcolour", "HAFLINGER:Haflinger_backFootcolourBack"}},
    {"s_kid", 5, {_, "KID:KID_bodymerged", _, _, _, _, "KID:Geo", "KID:KID_earBack", "KID:KID_ear",
        "KID:KID_marker_A", "KID:KID_marker_B", "KID:KID_marker_C", "KID:KID_marker_D", "KID:KID_marker_E",
        "KID:KID_marker_F", "KID:KID_marker_G", _, _, "KID:KID_backHooves", "KID:KID_backHoovesBack",
        "KID:KID_frontHooves", "KID:KID_frontHoovescopy", _, "KID:KID_frontlegcopy", _, "KID:KID_backFootBack", _,
        "KID:KID_backThighBack", _, "KID:BodyLocators", "KID:Blanket", "KID:Headstall", "KID:Saddle",
        "KID_idle01_noArea", _, _, _, _, _}},
}};
// clang-format on

} // namespace

// Stops at the first row that matches. When none does, nothing has been written, so the number and
// names of the previously identified pony are still in place beside the false result.
bool Pub_FindName::identify(const std::string& sceneName) {
    for (const PonyNames& pony : kPonies) {
        // Compares the whole name with case: "s_kid" finds the last row, while "S_Kid" or "s_kid2"
        // finds none.
        if (sceneName != pony.scene)
            continue;
        // Takes the number from the row itself, not from its position; the rows carry 1 to 5, the
        // same values as the ponyscenes constants.
        ponyscene = pony.ponyscene;
        auto fields = partFields();
        // Writes only the entries a row supplies. After "s_sporty", identifying "s_girly" replaces
        // body_body but leaves body_neck at "SPORTY:SPORTY_neck"; straight after resetDefaults()
        // it would be "_neck" instead. No row supplies ponyeye (entry 34), so it keeps its default
        // here.
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (pony.parts[i])
                *fields[i] = *pony.parts[i];
        return true;
    }
    return false;
}

// The result is dropped on purpose of the call being harmless without a match: in a scene that has
// no row, the fields keep what they held.
void Pub_FindName::awake() { identify(eng::World::current().activeScene().name()); }

// Repeats the initial values of the header, because a static field's initialiser cannot be read
// back once the field has been overwritten. A default changed in one place has to be changed in
// the other too.
void Pub_FindName::resetDefaults() {
    ToolNum_1 = ToolNum_2 = ToolNum_3 = ToolNum_4 = tools::None;
    // No row of the table uses 0, so this value cannot be mistaken for an identified pony.
    ponyscene = 0;
    // Follows the order of partFields(), so entry 6 is "Geo" for body_Geo and entry 34 is "eyeloc"
    // for ponyeye. These are plain pointers without a "not written" mark: a list that is too short
    // would end in null pointers, which must not be assigned to a std::string.
    const std::array<const char*, 39> defaults = {"_neck",
                                                  "_body",
                                                  "_tail",
                                                  "_bodyWhite",
                                                  "_thighWhite",
                                                  "_thighWhiteBack",
                                                  "Geo",
                                                  "",
                                                  "",
                                                  "_neckSpotsWhite",
                                                  "_spotsMiddleNeck",
                                                  "_spotsWhitecopy2",
                                                  "_spotsMiddleBodyA",
                                                  "_spotsDarkcopy",
                                                  "_spotsMiddleBodyB",
                                                  "_thighSpotsDark",
                                                  "_thighSpotsMiddle",
                                                  "_thighSpotsWhite",
                                                  "_backHoof",
                                                  "_backHoofBack",
                                                  "_frontHoof",
                                                  "_frontHoofBack",
                                                  "_frontLeg",
                                                  "_frontLegBack",
                                                  "_backFoot",
                                                  "_backFootBack",
                                                  "_thigh",
                                                  "_thighBack",
                                                  "_JawA",
                                                  "BodyLocators",
                                                  "Blanket",
                                                  "Headstall",
                                                  "Saddle",
                                                  "",
                                                  "eyeloc",
                                                  "",
                                                  "",
                                                  "",
                                                  ""};
    // Unlike identify(), this overwrites each part name without skipping, which also removes names
    // left by an earlier pony. Calling it before identify() therefore gives the skipped entries of
    // the new row their defaults.
    auto fields = partFields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        *fields[i] = defaults[i];
    // The fields from here on are not part of partFields(), so each needs its own assignment; a
    // new static flag has to be added here by hand.
    autoloadname = "no";
    isautoload = false;
    needshowsparkel = true;
    syslanguage = "en";
    loadgalleryneme = "";
    toolBarIsChange = false;
    needautosave = true;
    gospecial = "nono";
    specialbg = specialpb = specialfilter = 0;
}
