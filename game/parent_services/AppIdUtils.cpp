#include "game/parent_services/AppIdUtils.h"

#include "game/parent_services/StoredText.h"

namespace LarkhollowUtils {

namespace {
// The shipped store pages of our titles, indexed by app number - 1; the empty slots have no title yet.
constexpr std::array<std::string_view, AppIdUtils::kAppCount> kAppIdDefaultPages{
    "page:store_mane_street", "page:store_pony_picnic", "page:store_stable_stars", "page:store_hoof_beat_band"};
} // namespace

std::string AppIdUtils::SettingKey(int n) { return "AppIdUtils_app" + std::to_string(n); }

std::string_view AppIdUtils::DefaultPage(int n) {
    if (n < 1 || n > kAppCount)
        return {};
    return kAppIdDefaultPages[static_cast<std::size_t>(n - 1)];
}

std::string AppIdUtils::DeveloperPage() {
    return parent_settings::readText(DEVELOPER_PAGE_SETTING, DEVELOPER_PAGE_DEFAULT);
}

std::string AppIdUtils::AppStoreURL(AppId appId) {
    const int n = static_cast<int>(appId);
    if (n < 1 || n > kAppCount)
        return DeveloperPage();
    std::string page = parent_settings::readText(SettingKey(n), DefaultPage(n));
    return page.empty() ? DeveloperPage() : page;
}

} // namespace LarkhollowUtils
