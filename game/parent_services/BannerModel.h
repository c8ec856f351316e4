#pragma once
#include <string>
#include <string_view>

namespace LarkhollowUtils {

// The banner's counts, kept across runs in the stored setting "BANNER" as a JSON object:
// {"bannerAt":5,"homeScreenVisits":7,"showBanner":true,"bannerIndex":1}. Members missing from the text
// keep their defaults; a text that is not such an object, members of the wrong kind and numbers out of
// range are logged and reset, so a damaged setting can never stop the count.
class BannerModel {
  public:
    /// Stored-setting key.
    static constexpr std::string_view KEY = "BANNER";
    /// The largest count taken from the stored text (far more home-screen starts than a life has).
    static constexpr int kMaxStoredCount = 1000000;

    /// Reads the stored setting, when there is one.
    void Load();
    /// Stores the model and writes the settings to disk at once.
    void Save() const;
    /// The stored text of the model.
    std::string EncodeModelToString() const;
    /// Takes the members from a stored text.
    void ParseData(std::string_view data);

    int bannerAt = 0;
    int homeScreenVisits = 0;
    bool showBanner = false;
    int bannerIndex = 0;
};

} // namespace LarkhollowUtils
