#pragma once
#include <array>
#include <string_view>

#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"
#include "game/photo/BoothNames.h"
#include "game/toolbar/ToolCatalogue.h"

// What the seven toolbar pages hold, left to right, by scene object name. The tools' icons are the
// game's tool catalogue (game/toolbar/ToolCatalogue.h); the page objects and stacks are the scene's.
namespace ms::content::icons {

/// The catalogue's icons of a group, in catalogue order.
template <std::size_t N> constexpr std::array<std::string_view, N> catalogueGroup(int group) {
    std::array<std::string_view, N> names{};
    std::size_t n = 0;
    for (const toolcat::IconTool& t : toolcat::kIcons)
        if (t.group == group && n < N)
            names[n++] = t.icon;
    return names;
}

/// Groups 0 … 3: the tapped tools, in the order of their page (and of SelectTools' group arrays).
inline constexpr std::array<std::string_view, 4> kClean = catalogueGroup<4>(groups::Clean);
inline constexpr std::array<std::string_view, 4> kHaircut = catalogueGroup<4>(groups::Haircut);
inline constexpr std::array<std::string_view, 4> kHairstyle = catalogueGroup<4>(groups::Hairstyle);
/// Group 3 lists the body spray first (it is the group's starting tool); the bucket stands between.
inline constexpr std::string_view kBodySpray = toolcat::iconOf(tools::BodySpray);
inline constexpr std::string_view kHairSpray = toolcat::iconOf(tools::HairSpray);
inline constexpr std::string_view kBucket = "BUCKET_BucketColour";

/// Group 4: the glitter stickers for tools Glitter1 … Glitter6, children of kGlitterParent in this order.
inline constexpr std::string_view kGlitterParent = "E_STICKERSGLITTERS";
inline constexpr const auto& kGlitters = toolcat::kGlitterIcons;

/// Group 5: stacks of accessory icons (one shown at a time), the leg tape and the rosettes.
inline constexpr const auto& kSaddles = toolcat::kSaddles;
inline constexpr const auto& kBlankets = toolcat::kBlankets;
inline constexpr const auto& kHeadstalls = toolcat::kHeadstalls;
inline constexpr const auto& kRosettes = toolcat::kRosetteIcons;
inline constexpr std::string_view kLegTape = "group5";
inline constexpr std::string_view kSaddleStack = "F_ACCESSOIRES_Saddles";
inline constexpr std::string_view kBlanketStack = "F_ACCESSOIRES_Blankets";
inline constexpr std::string_view kHeadstallStack = "F_ACCESSOIRES_Headstalls";
inline constexpr std::string_view kRosetteStack = "F_ACCESSOIRES_Rosettes";

/// Group 6, the photo booth: the background and frame selectors (one shown at a time), filter, camera.
inline constexpr const auto& kBoothBackgrounds = booth::kBackgroundIcons;
inline constexpr const auto& kBoothFrames = booth::kFrameIcons;
inline constexpr std::string_view kBoothFilter = booth::kFilterIcon;
inline constexpr std::string_view kBoothCamera = booth::kCameraIcon;
inline constexpr std::string_view kBoothRow = booth::kIconRow;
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
