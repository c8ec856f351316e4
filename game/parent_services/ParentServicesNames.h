#pragma once
#include <string_view>

// Resource paths and text keys of the parent screens, shared by the scene builders, the components and
// the tests.
namespace parent_names {

// The gate screen template, copied into a scene by whoever asks a parent first.
inline constexpr std::string_view GateCanvas = "GateCanvas";
inline constexpr std::string_view GateCanvasClone = "GateCanvas(Clone)";

// The parent screens (parent area, banners and their gate panel), one template copied over the menu.
inline constexpr std::string_view ParentScreens = "ParentScreens";
inline constexpr std::string_view ParentScreensClone = "ParentScreens(Clone)";

// Keys of the localization file "locale/localization".
inline constexpr std::string_view GateHeadline = "gate.headline";
inline constexpr std::string_view GateHint = "gate.hint";
inline constexpr std::string_view GatePassed = "gate.passed";
inline constexpr std::string_view GateClosed = "gate.closed";
inline constexpr std::string_view ParentButton = "parent.button";
inline constexpr std::string_view ParentTitle = "parent.title";
inline constexpr std::string_view ParentApps = "parent.apps";
inline constexpr std::string_view ParentMoreApps = "parent.moreapps";
inline constexpr std::string_view ParentTeam = "parent.team";
inline constexpr std::string_view ParentRateUs = "parent.rateus";
inline constexpr std::string_view ParentWebsite = "parent.website";
inline constexpr std::string_view ParentTeamSite = "parent.teamsite";
inline constexpr std::string_view ParentFacebook = "parent.facebook";
inline constexpr std::string_view ParentTwitter = "parent.twitter";
inline constexpr std::string_view ParentYoutube = "parent.youtube";
inline constexpr std::string_view ParentBack = "parent.back";
inline constexpr std::string_view ParentMoreAppsTitle = "parent.moreapps.title";
inline constexpr std::string_view ParentTeamText = "parent.team.text";
// Each banner's texts: "banner.<n>.title", "banner.<n>.text" and "banner.<n>.button".
inline constexpr std::string_view BannerPrefix = "banner.";
inline constexpr int BannerCount = 3;
inline constexpr std::string_view RatingTitle = "rating.title";
inline constexpr std::string_view RatingText = "rating.text";
inline constexpr std::string_view RatingButton = "rating.button";

} // namespace parent_names
