#pragma once
#include <array>
#include <string_view>

#include "game/core/ToolNumbers.h"

// The tap-selected tools of toolbar groups 0 to 3: icon names, tool numbers and how each icon is
// highlighted when it is picked.
namespace toolcat {

struct IconTool {
    std::string_view icon; ///< scene object name of the icon
    int group;             ///< toolbar group 0..3
    int toolnum;           ///< tool number it selects
    bool cutsHair;         ///< scissors and razor: strands get mesh colliders
    int marker;            ///< index of its selection marker
    int swatchSlot;        ///< colour slot the swatch strip scrolls to; 0 for none
    float colliderY;       ///< collider centre y while the icon is raised
    float raisedY;         ///< local y of the raised icon
};

// clang-format off
inline constexpr std::array<IconTool, 14> kIcons = {{
    {"A_CLEAN_SpongeIcon",             groups::Clean,     tools::Sponge,       false,  0, 0, -0.9f, 1.9f},
    {"A_CLEAN_ShampooIcon",            groups::Clean,     tools::Shampoo,      false,  1, 0, -1.0f, 2.1f},
    {"A_CLEAN_BrushIcon",              groups::Clean,     tools::Brush,        false,  2, 0, -0.9f, 1.9f},
    {"A_CLEAN_HairDryerIcon",          groups::Clean,     tools::HairDryer,    false,  3, 0, -0.9f, 1.9f},
    {"B_HAIRCUT_CombIcon",             groups::Haircut,   tools::Comb,         false,  4, 0, -1.0f, 2.1f},
    {"B_HAIRCUT_ScissorsIcon",         groups::Haircut,   tools::Scissors,     true,   5, 0, -0.9f, 1.9f},
    {"B_HAIRCUT_RazorIcon",            groups::Haircut,   tools::Razor,        true,   6, 0, -1.0f, 2.1f},
    {"B_HAIRCUT_GGIcon",               groups::Haircut,   tools::HairGrower,   false,  7, 0, -1.3f, 2.5f},
    {"C_HAIRSTYLE_WaveIronIcon",       groups::Hairstyle, tools::WaveIron,     false,  8, 0, -0.6f, 1.5f},
    {"C_HAIRSTYLE_StaraightIronIcon",  groups::Hairstyle, tools::StraightIron, false,  9, 0, -0.8f, 1.9f},
    {"C_HAIRSTYLE_PlaitIcon",          groups::Hairstyle, tools::Plait,        false, 10, 0, -0.8f, 1.9f},
    {"C_HAIRSTYLE_KnotIcon",           groups::Hairstyle, tools::Knot,         false, 11, 0, -0.8f, 1.9f},
    {"D1_COLOURLAB_SprayBodyIconhair", groups::ColourLab, tools::HairSpray,    false, 13, 2, -1.0f, 2.1f},
    {"D3_COLOURLAB_SprayBodyIcon",     groups::ColourLab, tools::BodySpray,    false, 12, 1, -1.0f, 2.1f},
}};
// clang-format on

/// Local y of a shown selection marker (the straightening iron's sits higher).
constexpr float markerShownY(int marker) { return marker == 9 ? 0.8f : 0.5f; }
/// Local y of a hidden selection marker.
inline constexpr float kMarkerHiddenY = -1.0f;
/// First selection marker of a group and one past its last.
constexpr std::array<int, 2> markerRange(int group) {
    constexpr std::array<std::array<int, 2>, 4> ranges = {{{0, 4}, {4, 8}, {8, 12}, {12, 14}}};
    return group >= 0 && group < 4 ? ranges[static_cast<std::size_t>(group)] : std::array<int, 2>{0, 0};
}

/// The icon name of a tool, empty for a tool without a catalogue icon.
constexpr std::string_view iconOf(int toolnum) {
    for (const IconTool& t : kIcons)
        if (t.toolnum == toolnum)
            return t.icon;
    return {};
}

/// The catalogue entry of an icon name, or null.
constexpr const IconTool* find(std::string_view icon) {
    for (const IconTool& t : kIcons)
        if (t.icon == icon)
            return &t;
    return nullptr;
}

/// Names of the rosette icons, in the order of SelectTools::group4.
inline constexpr std::array<std::string_view, 8> kRosetteIcons = {
    "F1_BigRibbonIcon",   "F2_PaqueretteIcon", "F3_TournesolIcon", "F4_ViolettesIcon",
    "F5_SmallRibbonIcon", "F7_AwardGreenIcon", "F8_AwardBlueIcon", "F9_AwardRedIcon"};
/// Names of the glitter icons for tools Glitter1 … Glitter6.
inline constexpr std::array<std::string_view, 6> kGlitterIcons = {
    "E_STICKERSGLITTERS_Flat1pIcon", "E_STICKERSGLITTERS_Flat2pIcon", "E_STICKERSGLITTERS_Flat3pIcon",
    "E_STICKERSGLITTERS_Flat4pIcon", "E_STICKERSGLITTERS_Flat5pIcon", "E_STICKERSGLITTERS_Flat6pIcon"};
/// Saddle accessory names.
inline constexpr std::array<std::string_view, 5> kSaddles = {"aussieSaddle", "englishSaddle", "mongolSaddle",
                                                             "raceSaddle", "westernSaddle"};
/// Blanket accessory names.
inline constexpr std::array<std::string_view, 12> kBlankets = {
    "aussieBlanket_blanket", "englishBlanket_darkred", "englishBlanket_green", "englishBlanket_pink",
    "mongolBlankets_dots",   "mongolBlankets_wine",    "raceBlanket_green",    "raceBlanket_purple",
    "raceBlanket_yellow",    "westernBlanket_blue",    "westernBlanket_pink",  "westernBlanket_sheepskin"};
/// Headstall accessory names.
inline constexpr std::array<std::string_view, 6> kHeadstalls = {"aussieHeadstall",      "englishHeadstall",
                                                                "mongolHeadstall",      "raceHeadstall",
                                                                "westernHeadstallBlue", "westernHeadstallPink"};

/// The three accessory families: the tool they select, how far a pulled copy rises above its icon, the
/// tap-sound name and the model's family parent after the pony word and colon ("SPORTY:Saddle").
struct AccessoryFamily {
    int toolnum;
    float lift;
    std::string_view tapName;
    std::string_view parent;
};
inline constexpr AccessoryFamily kSaddleFamily{tools::Saddle, 1.5f, "Saddle", "Saddle"};
inline constexpr AccessoryFamily kBlanketFamily{tools::Blanket, 1.1f, "Blanket", "Blanket"};
inline constexpr AccessoryFamily kHeadstallFamily{tools::Headstall, 1.75f, "Headstall", "Headstall"};

/// The family of an accessory name, or null for any other name.
constexpr const AccessoryFamily* accessoryFamily(std::string_view name) {
    for (std::string_view n : kSaddles)
        if (n == name)
            return &kSaddleFamily;
    for (std::string_view n : kBlankets)
        if (n == name)
            return &kBlanketFamily;
    for (std::string_view n : kHeadstalls)
        if (n == name)
            return &kHeadstallFamily;
    return nullptr;
}

/// Template order of the dragged-copy arrays of RemoveSaddle (saddleprefab, blanketprefab,
/// headstallprefab).
inline constexpr std::array<std::string_view, 5> kSaddlePrefabOrder = {"aussieSaddle", "englishSaddle", "mongolSaddle",
                                                                       "raceSaddle", "westernSaddle"};
inline constexpr std::array<std::string_view, 12> kBlanketPrefabOrder = {
    "raceBlanket_green",    "raceBlanket_yellow",     "raceBlanket_purple",    "mongolBlankets_dots",
    "mongolBlankets_wine",  "westernBlanket_blue",    "westernBlanket_pink",   "westernBlanket_sheepskin",
    "englishBlanket_green", "englishBlanket_darkred", "aussieBlanket_blanket", "englishBlanket_pink"};
inline constexpr std::array<std::string_view, 6> kHeadstallPrefabOrder = {
    "mongolHeadstall",      "englishHeadstall", "westernHeadstallBlue",
    "westernHeadstallPink", "raceHeadstall",    "aussieHeadstall"};

/// The pony word of a ponyscene number ("SPORTY" … "KID"), empty for none.
constexpr std::string_view ponyWord(int ponyscene) {
    constexpr std::array<std::string_view, 6> words = {"", "SPORTY", "GIRLY", "NERD", "HAFLINGER", "KID"};
    return ponyscene >= 1 && ponyscene <= 5 ? words[static_cast<std::size_t>(ponyscene)] : std::string_view{};
}

} // namespace toolcat
