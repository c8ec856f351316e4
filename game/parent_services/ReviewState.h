#pragma once
#include <optional>
#include <string>
#include <string_view>

// Decides whether a store-review request is due: once at least two sessions were counted and the running
// app version has not been reviewed. Both values are texts in the stored settings under "Rating_<id>";
// a stored value of the wrong kind is logged and reset.
class ReviewState {
  public:
    static constexpr std::string_view KEY_FORMAT_STRING = "Rating_{0}";
    static constexpr std::string_view SESSIONS_ID = "sessions";
    static constexpr std::string_view APP_VERSION_REVIEWED_ID = "appVersionReviewed";
    /// The reviewed version when none was stored.
    static constexpr std::string_view NOT_REVIEWED = "-1";

    static int sessions();
    static void sessions(int value);
    static std::string appVersionReviewed();
    static void appVersionReviewed(std::string_view value);

    static bool ShouldReview();
    /// Same as ShouldReview() against the given version text.
    static bool ShouldReview(std::string_view appVersion);

    static std::optional<std::string> Load(std::string_view id);
    static void Save(std::string_view id, std::string_view data);
    static std::string IdToKey(std::string_view id);
};
