/*
 * Checks how a system language becomes the app's own language code, from three sides: enum values
 * through a parameterised list, the lookup table itself, and locale text given to the platform.
 * Several codes are not the ISO ones (dk, jp, se, thai), so the expected values are written out
 * and not derived.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/platform/SystemLanguage.h"
#include "game/flow/MenuPlay.h"
#include "game/flow/MenuPlayLang.h"

namespace {

struct LanguageCodeCase {
    eng::SystemLanguage language;
    const char* code;
};

class LanguageCodeTest : public ::testing::TestWithParam<LanguageCodeCase> {};

TEST_P(LanguageCodeTest, SystemLanguageGivesTheAppLanguageCode) {
    EXPECT_EQ(MenuPlayLanguage::getSystemLang(GetParam().language), GetParam().code);
}

using eng::SystemLanguage;
// Plain Chinese, with neither script named, gives English even though both written forms have
// codes.
INSTANTIATE_TEST_SUITE_P(
    Table, LanguageCodeTest,
    ::testing::Values(LanguageCodeCase{SystemLanguage::German, "de"}, LanguageCodeCase{SystemLanguage::Danish, "dk"},
                      LanguageCodeCase{SystemLanguage::English, "en"}, LanguageCodeCase{SystemLanguage::Spanish, "es"},
                      LanguageCodeCase{SystemLanguage::Finnish, "fi"}, LanguageCodeCase{SystemLanguage::French, "fr"},
                      LanguageCodeCase{SystemLanguage::Indonesian, "id"},
                      LanguageCodeCase{SystemLanguage::Italian, "it"}, LanguageCodeCase{SystemLanguage::Japanese, "jp"},
                      LanguageCodeCase{SystemLanguage::Korean, "ko"}, LanguageCodeCase{SystemLanguage::Dutch, "nl"},
                      LanguageCodeCase{SystemLanguage::Norwegian, "no"},
                      LanguageCodeCase{SystemLanguage::Portuguese, "pt"},
                      LanguageCodeCase{SystemLanguage::Russian, "ru"}, LanguageCodeCase{SystemLanguage::Swedish, "se"},
                      LanguageCodeCase{SystemLanguage::Thai, "thai"}, LanguageCodeCase{SystemLanguage::Turkish, "tr"},
                      LanguageCodeCase{SystemLanguage::ChineseTraditional, "zh_tw"},
                      LanguageCodeCase{SystemLanguage::ChineseSimplified, "zh"},
                      // Outside the table: English.
                      LanguageCodeCase{SystemLanguage::Polish, "en"}, LanguageCodeCase{SystemLanguage::Chinese, "en"},
                      LanguageCodeCase{SystemLanguage::Hindi, "en"}, LanguageCodeCase{SystemLanguage::Unknown, "en"}));

TEST(LanguageCodes, TableHoldsNineteenDistinctCodesKeyedBySystemLanguageNames) {
    const auto& table = MenuPlayLanguage::languageTable();
    std::set<std::string> codes;
    for (const auto& [name, code] : table) {
        // A key that is no known language name could not be matched by a real system language, and
        // that language would quietly become English.
        EXPECT_NE(eng::systemLanguageFromName(name), eng::SystemLanguage::Unknown) << name;
        codes.insert(code);
    }
    // The set drops duplicates, so equal sizes mean that no two languages share a code.
    EXPECT_EQ(codes.size(), table.size());
    EXPECT_EQ(table.size(), 19u);
}

TEST(LanguageCodes, DeviceLanguageComesFromThePlatform) {
    // Region and encoding after the language do not disturb the lookup.
    eng::Platform::setLanguageOverride("sv_SE.UTF-8");
    EXPECT_EQ(MenuPlay::getSystemLang(), "se") << "the menu component answers the lookup";
    // Here the parts are joined by hyphens and a script tag is present; the result must be the
    // traditional code and not "zh".
    eng::Platform::setLanguageOverride("zh-Hant-TW");
    EXPECT_EQ(MenuPlayLanguage::getSystemLang(), "zh_tw");
    eng::Platform::setLanguageOverride("pl_PL");
    EXPECT_EQ(MenuPlayLanguage::getSystemLang(), "en");
    // The override outlives the test. The checks above are EXPECTs, which do not return early, so
    // this line is reached even when one fails.
    eng::Platform::setLanguageOverride("");
}

} // namespace
