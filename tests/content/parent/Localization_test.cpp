// The shipped localization file has a text for every key of the parent screens in every supported
// language, and loads without a warning.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"
#include "game/parent_services/Language.h"
#include "game/parent_services/LanguageHelper.h"
#include "game/parent_services/ParentServicesNames.h"

namespace {

// Checks the shipped texts in two ways: once as plain JSON, entry by entry, and once through the
// game's own loader. The first finds gaps and leftovers in the data, and the second shows that
// each language really becomes the current one. Both walk Language::supportedLanguages, so a
// language added there is tested without a change here.
const std::filesystem::path kShippedLocalization =
    std::filesystem::path(MS_SOURCE_DIR) / "assets" / "locale" / "localization.json";

// Parses without exceptions. A missing file reads as empty text, and like broken JSON it gives a
// discarded value, which the caller's is_array check reports.
nlohmann::json shippedLocalization() {
    std::ifstream in(kShippedLocalization);
    std::stringstream s;
    s << in.rdbuf();
    return nlohmann::json::parse(s.str(), nullptr, false);
}

TEST(ShippedLocalization, EveryEntryHasATextInEverySupportedLanguage) {
    const nlohmann::json doc = shippedLocalization();
    ASSERT_TRUE(doc.is_array()) << kShippedLocalization;
    std::set<std::string> ids;
    for (const nlohmann::json& entry : doc) {
        ASSERT_TRUE(entry.contains("id") && entry["id"].is_string());
        const std::string id = entry["id"];
        EXPECT_TRUE(ids.insert(id).second) << "duplicate id " << id;
        for (const std::string& language : Language::supportedLanguages) {
            // Must come before the read below, because indexing a const JSON object with a missing
            // key is undefined.
            ASSERT_TRUE(entry.contains(language) && entry[language].is_string()) << id << " " << language;
            const std::string text = entry[language];
            EXPECT_FALSE(text.empty()) << id << " " << language;
            EXPECT_EQ(text.find("${"), std::string::npos) << id << " " << language;
            // A text that is rightly the same as the English one, such as a bare name, would fail
            // here too.
            if (language != "en") {
                EXPECT_NE(text, entry["en"].get<std::string>()) << id << " " << language << " is still English";
            }
        }
    }
    // The list is kept by hand, so a new key is checked only once it is added here.
    for (std::string_view key : {parent_names::GateHeadline,        parent_names::GateHint,
                                 parent_names::GatePassed,          parent_names::GateClosed,
                                 parent_names::ParentButton,        parent_names::ParentTitle,
                                 parent_names::ParentApps,          parent_names::ParentMoreApps,
                                 parent_names::ParentTeam,          parent_names::ParentRateUs,
                                 parent_names::ParentWebsite,       parent_names::ParentTeamSite,
                                 parent_names::ParentFacebook,      parent_names::ParentTwitter,
                                 parent_names::ParentYoutube,       parent_names::ParentBack,
                                 parent_names::ParentMoreAppsTitle, parent_names::ParentTeamText,
                                 parent_names::RatingTitle,         parent_names::RatingText,
                                 parent_names::RatingButton})
        EXPECT_TRUE(ids.contains(std::string(key))) << key;
    // Banner keys are put together from prefix, number and part, such as banner.0.title, with
    // numbers from 0 to BannerCount - 1.
    for (int i = 0; i < parent_names::BannerCount; ++i)
        for (const char* part : {".title", ".text", ".button"})
            EXPECT_TRUE(ids.contains(std::string(parent_names::BannerPrefix) + std::to_string(i) + part)) << i << part;
}

TEST(ShippedLocalization, LoadsInEveryLanguageWithoutAWarning) {
    eng::setLogToStderr(false);
    eng::Resources::clear();
    eng::Resources::addAssetRoot(std::filesystem::path(MS_SOURCE_DIR) / "assets");
    for (const std::string& language : Language::supportedLanguages) {
        // A new capture for each language keeps one language's warnings out of the next count.
        eng::LogCapture log;
        LanguageHelper::SetUpLocalization(language);
        EXPECT_EQ(log.count(eng::LogLevel::Warning), 0) << language;
        // Would fail if the loader fell back to another language.
        EXPECT_EQ(Language::GetCurrent(), language);
        EXPECT_TRUE(Language::Instance().HasText(parent_names::GateHeadline)) << language;
    }
    eng::Resources::clear();
    Language::Reset();
    eng::setLogToStderr(true);
}

} // namespace
