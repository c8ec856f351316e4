#pragma once
#include <string_view>

// Stored-setting keys, resource paths and touch-target names of the rating prompt.
namespace rating {

inline constexpr std::string_view BGCountKey = "BGCount";
inline constexpr std::string_view OpenTimesKey = "openTimes";
inline constexpr std::string_view FirstTimeShowKey = "RatingFirstTimeShow";
inline constexpr std::string_view HaveRatedKey = "haveRated";

// The prompt is this prefix + app language + the suffix, with the English one as fallback.
inline constexpr std::string_view PromptPrefix = "Rating/RatePopUp_Iphone_02_";
inline constexpr std::string_view PromptSuffix = "_Geo";
inline constexpr std::string_view PromptFallback = "Rating/RatePopUp_Iphone_02_en_Geo";

// Touch targets, by collider name: a name containing the first is the rate button; one containing the
// second, or the backdrop's name, closes the prompt.
inline constexpr std::string_view RateButtonPart = "_Button";
inline constexpr std::string_view CloseButtonPart = "_X";
inline constexpr std::string_view Backdrop = "RatingBG";

// The schedule values at which the prompt shows.
inline constexpr int FirstShow = 2;
inline constexpr int LaterShow = 14;

} // namespace rating
