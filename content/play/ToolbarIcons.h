#pragma once
#include "game/core/SceneNames.h"
#include <array>
#include <string_view>

// What the seven toolbar pages hold, left to right, by scene object name.
namespace ms::content::icons {

/// Groups 0 … 3: the tapped tools, in the order of their page (and of SelectTools' group arrays).
inline constexpr std::array<std::string_view, 4> kClean = {"A_CLEAN_SpongeIcon", "A_CLEAN_ShampooIcon",
                                                           "A_CLEAN_BrushIcon", "A_CLEAN_HairDryerIcon"};
inline constexpr std::array<std::string_view, 4> kHaircut = {"B_HAIRCUT_CombIcon", "B_HAIRCUT_ScissorsIcon",
                                                             "B_HAIRCUT_RazorIcon", "B_HAIRCUT_GGIcon"};
inline constexpr std::array<std::string_view, 4> kHairstyle = {
    "C_HAIRSTYLE_WaveIronIcon", "C_HAIRSTYLE_StaraightIronIcon", "C_HAIRSTYLE_PlaitIcon", "C_HAIRSTYLE_KnotIcon"};
/// Group 3 lists the body spray first (it is the group's starting tool); the bucket stands between.
inline constexpr std::string_view kBodySpray = "D3_COLOURLAB_SprayBodyIcon";
inline constexpr std::string_view kHairSpray = "D1_COLOURLAB_SprayBodyIconhair";
inline constexpr std::string_view kBucket = "BUCKET_BucketColour";

/// Group 4: the glitter stickers for tools 51 … 56, children of kGlitterParent in this order.
inline constexpr std::string_view kGlitterParent = "E_STICKERSGLITTERS";
inline constexpr std::array<std::string_view, 6> kGlitters = {
    "E_STICKERSGLITTERS_Flat1pIcon", "E_STICKERSGLITTERS_Flat2pIcon", "E_STICKERSGLITTERS_Flat3pIcon",
    "E_STICKERSGLITTERS_Flat4pIcon", "E_STICKERSGLITTERS_Flat5pIcon", "E_STICKERSGLITTERS_Flat6pIcon"};

/// Group 5: stacks of accessory icons (one shown at a time), the leg tape and the rosettes.
inline constexpr std::array<std::string_view, 5> kSaddles = {"aussieSaddle", "englishSaddle", "mongolSaddle",
                                                             "raceSaddle", "westernSaddle"};
inline constexpr std::array<std::string_view, 12> kBlankets = {
    "aussieBlanket_blanket", "englishBlanket_darkred", "englishBlanket_green", "englishBlanket_pink",
    "mongolBlankets_dots",   "mongolBlankets_wine",    "raceBlanket_green",    "raceBlanket_purple",
    "raceBlanket_yellow",    "westernBlanket_blue",    "westernBlanket_pink",  "westernBlanket_sheepskin"};
inline constexpr std::array<std::string_view, 6> kHeadstalls = {"aussieHeadstall",      "englishHeadstall",
                                                                "mongolHeadstall",      "raceHeadstall",
                                                                "westernHeadstallBlue", "westernHeadstallPink"};
inline constexpr std::array<std::string_view, 8> kRosettes = {
    "F1_BigRibbonIcon",   "F2_PaqueretteIcon", "F3_TournesolIcon", "F4_ViolettesIcon",
    "F5_SmallRibbonIcon", "F7_AwardGreenIcon", "F8_AwardBlueIcon", "F9_AwardRedIcon"};
inline constexpr std::string_view kLegTape = "group5";
inline constexpr std::string_view kSaddleStack = "F_ACCESSOIRES_Saddles";
inline constexpr std::string_view kBlanketStack = "F_ACCESSOIRES_Blankets";
inline constexpr std::string_view kHeadstallStack = "F_ACCESSOIRES_Headstalls";
inline constexpr std::string_view kRosetteStack = "F_ACCESSOIRES_Rosettes";

/// Group 6, the photo booth: the background and frame selectors (one shown at a time), filter, camera.
inline constexpr std::array<std::string_view, 6> kBoothBackgrounds = {
    "G_PHOTOBOOTH_illuIcon1p", "G_PHOTOBOOTH_illuIcon2p", "G_PHOTOBOOTH_illuIcon3p",
    "G_PHOTOBOOTH_illuIcon4p", "G_PHOTOBOOTH_illuIcon5p", "G_PHOTOBOOTH_illuIcon6p"};
inline constexpr std::array<std::string_view, 5> kBoothFrames = {"G_PHOTOBOOTH_FrameIcon1p", "G_PHOTOBOOTH_FrameIcon2p",
                                                                 "G_PHOTOBOOTH_FrameIcon3p", "G_PHOTOBOOTH_FrameIcon4p",
                                                                 "G_PHOTOBOOTH_FrameIcon5p"};
inline constexpr std::string_view kBoothFilter = "G_PHOTOBOOTH_filterIcon";
inline constexpr std::string_view kBoothCamera = "G_PHOTOBOOTH_cameraIcon";
inline constexpr std::string_view kBoothRow = "G_PHOTOBOOTH";
inline constexpr std::string_view kBoothBackgroundStack = "G_PHOTOBOOTH_Backgrounds";
inline constexpr std::string_view kBoothFrameStack = "G_PHOTOBOOTH_Frames";

/// Scene object names of the seven pages (the booth's page is the booth toolbar "ToolbarPhoto").
inline constexpr std::array<std::string_view, 7> kPages = {
    "Page0", "Page1", "Page2", "Page3", "Page4", "Page5", names::ToolbarPhoto};
/// The tag on page g's collider.
constexpr std::string_view pageTag(int g) {
    constexpr std::array<std::string_view, 7> pageTags = {
        tags::ToolBarState[0], tags::ToolBarState[1], tags::ToolBarState[2], tags::ToolBarState[3],
        tags::ToolBarState[4], tags::ToolBarState[5], tags::ToolBarTag};
    return pageTags[static_cast<std::size_t>(g)];
}

} // namespace ms::content::icons
