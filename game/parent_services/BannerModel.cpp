#include "game/parent_services/BannerModel.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "game/parent_services/StoredText.h"

namespace LarkhollowUtils {

namespace {

constexpr const char* kBannerLogOrigin = "[BannerModel::ParseData] ";

// Reads one counter member: absent keeps the value, a number out of range or of another kind is reset.
void readBannerCount(const nlohmann::json& doc, const char* name, int& value) {
    auto it = doc.find(name);
    if (it == doc.end())
        return;
    if (it->is_number_integer()) {
        const auto v = it->get<long long>();
        if (v >= 0 && v <= BannerModel::kMaxStoredCount) {
            value = static_cast<int>(v);
            return;
        }
    }
    eng::logWarning(std::string(kBannerLogOrigin) + "The member " + name + " = " + it->dump() +
                    " is out of range; resetting it to 0");
    value = 0;
}

} // namespace

void BannerModel::Load() {
    if (!eng::Settings::hasKey(KEY))
        return;
    eng::logInfo("[BannerModel::Load] Loading data for key = " + std::string(KEY));
    ParseData(parent_settings::readText(KEY, ""));
}

void BannerModel::Save() const {
    eng::logInfo("[BannerModel::Save] Saving data with key = " + std::string(KEY));
    eng::Settings::setString(KEY, EncodeModelToString());
    eng::Settings::save();
}

std::string BannerModel::EncodeModelToString() const {
    return "{\"bannerAt\":" + std::to_string(bannerAt) + ",\"homeScreenVisits\":" + std::to_string(homeScreenVisits) +
           ",\"showBanner\":" + (showBanner ? "true" : "false") + ",\"bannerIndex\":" + std::to_string(bannerIndex) +
           "}";
}

void BannerModel::ParseData(std::string_view data) {
    nlohmann::json doc = nlohmann::json::parse(data, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        eng::logWarning(std::string(kBannerLogOrigin) + "The stored text is not a banner record; starting afresh");
        *this = BannerModel();
        return;
    }
    readBannerCount(doc, "bannerAt", bannerAt);
    readBannerCount(doc, "homeScreenVisits", homeScreenVisits);
    readBannerCount(doc, "bannerIndex", bannerIndex);
    if (auto it = doc.find("showBanner"); it != doc.end()) {
        if (it->is_boolean()) {
            showBanner = it->get<bool>();
        } else {
            eng::logWarning(std::string(kBannerLogOrigin) + "The member showBanner = " + it->dump() +
                            " is not true or false; resetting it to false");
            showBanner = false;
        }
    }
    // A banner cannot have been shown at a start that has not happened yet. Left so, the next start
    // would meet bannerAt and stop before storing its count, and so would every start after it.
    if (bannerAt > homeScreenVisits) {
        eng::logWarning(std::string(kBannerLogOrigin) + "bannerAt = " + std::to_string(bannerAt) +
                        " lies after homeScreenVisits = " + std::to_string(homeScreenVisits) +
                        "; resetting it to the visit count");
        bannerAt = homeScreenVisits;
    }
}

} // namespace LarkhollowUtils
