#pragma once
#include <array>
#include <string>
#include <string_view>

namespace LarkhollowUtils {

// Our apps, numbered 1 to 28; slots without a title of ours yet lead to the developer page.
enum class AppId : int {
    None = 0,
    ManeStreet = 1,
    PonyPicnic = 2,
    StableStars = 3,
    HoofBeatBand = 4,
    Slot05,
    Slot06,
    Slot07,
    Slot08,
    Slot09,
    Slot10,
    Slot11,
    Slot12,
    Slot13,
    Slot14,
    Slot15,
    Slot16,
    Slot17,
    Slot18,
    Slot19,
    Slot20,
    Slot21,
    Slot22,
    Slot23,
    Slot24,
    Slot25,
    Slot26,
    Slot27,
    Slot28,
};

// Turns an app into its store page. Every address is a stored setting ("AppIdUtils_app<n>", and
// "AppIdUtils_developer" for the developer page); while none is stored, the pages shipped with the game
// stand in. An app without a page of its own, None and any number past the table give the developer page.
class AppIdUtils {
  public:
    /// Number of apps in the table.
    static constexpr int kAppCount = 28;
    /// Stored-setting key of the developer page.
    static constexpr std::string_view DEVELOPER_PAGE_SETTING = "AppIdUtils_developer";
    /// The developer page used while none is stored.
    static constexpr std::string_view DEVELOPER_PAGE_DEFAULT = "page:store_developer";

    /// The store page of the app, or the developer page.
    static std::string AppStoreURL(AppId appId);
    /// The developer page (stored, else shipped).
    static std::string DeveloperPage();
    /// Stored-setting key of the store page of app number n (1 to 28).
    static std::string SettingKey(int n);
    /// The shipped page of app number n, empty for an app without one.
    static std::string_view DefaultPage(int n);
};

} // namespace LarkhollowUtils
