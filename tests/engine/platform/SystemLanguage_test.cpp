#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/SystemLanguage.h"

using namespace eng;

TEST(SystemLanguage, NumbersAndNamesAreTheStableOnes) {
    // Tables elsewhere index by these numbers, so every one of them matters.
    const std::vector<std::string> names = {
        "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
        "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
        "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
        "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
        "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
        "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
        "Unknown",    "Hindi",
    };
    for (int n = 0; n < static_cast<int>(names.size()); ++n) {
        SCOPED_TRACE(names[n]);
        EXPECT_EQ(systemLanguageName(static_cast<SystemLanguage>(n)), names[n]);
        EXPECT_EQ(static_cast<int>(systemLanguageFromName(names[n])), n);
    }
    EXPECT_EQ(SystemLanguage::Hugarian, SystemLanguage::Hungarian);
    EXPECT_EQ(systemLanguageFromName("Hugarian"), SystemLanguage::Hungarian);
    EXPECT_EQ(systemLanguageFromName("german"), SystemLanguage::German);
    EXPECT_EQ(systemLanguageFromName("Klingon"), SystemLanguage::Unknown);
}

TEST(SystemLanguage, LocalesMapToTheLanguagesTheGameLooksFor) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    const Case cases[] = {
        // Every language of the game's own picture table.
        {"de_DE.UTF-8", SystemLanguage::German},
        {"da_DK.UTF-8", SystemLanguage::Danish},
        {"en_US.UTF-8", SystemLanguage::English},
        {"es_ES", SystemLanguage::Spanish},
        {"fi_FI", SystemLanguage::Finnish},
        {"fr_CA.UTF-8", SystemLanguage::French},
        {"id_ID", SystemLanguage::Indonesian},
        {"in_ID", SystemLanguage::Indonesian},
        {"it_IT", SystemLanguage::Italian},
        {"ja_JP.eucJP", SystemLanguage::Japanese},
        {"ko_KR", SystemLanguage::Korean},
        {"nl_BE", SystemLanguage::Dutch},
        {"nb_NO.UTF-8", SystemLanguage::Norwegian},
        {"nn_NO", SystemLanguage::Norwegian},
        {"no", SystemLanguage::Norwegian},
        {"pt_BR.UTF-8", SystemLanguage::Portuguese},
        {"pt_PT", SystemLanguage::Portuguese},
        {"ru_RU", SystemLanguage::Russian},
        {"sv_SE", SystemLanguage::Swedish},
        {"th_TH", SystemLanguage::Thai},
        {"tr_TR", SystemLanguage::Turkish},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh_MO", SystemLanguage::ChineseTraditional},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"zh-Hant-CN", SystemLanguage::ChineseTraditional},
        {"zh_tw", SystemLanguage::ChineseTraditional},
        {"zh_CN.GB18030", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh-Hans-HK", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::ChineseSimplified},
        // The rest of the kit's two-letter table.
        {"af_ZA", SystemLanguage::Afrikaans},
        {"ar_EG", SystemLanguage::Arabic},
        {"eu_ES", SystemLanguage::Basque},
        {"be_BY", SystemLanguage::Belarusian},
        {"bg_BG", SystemLanguage::Bulgarian},
        {"ca_ES", SystemLanguage::Catalan},
        {"cs_CZ", SystemLanguage::Czech},
        {"et_EE", SystemLanguage::Estonian},
        {"fo_FO", SystemLanguage::Faroese},
        {"el_GR", SystemLanguage::Greek},
        {"he_IL", SystemLanguage::Hebrew},
        {"iw_IL", SystemLanguage::Hebrew},
        {"hu_HU", SystemLanguage::Hungarian},
        {"is_IS", SystemLanguage::Icelandic},
        {"lv_LV", SystemLanguage::Latvian},
        {"lt_LT", SystemLanguage::Lithuanian},
        {"pl_PL", SystemLanguage::Polish},
        {"ro_RO", SystemLanguage::Romanian},
        {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"hr_HR", SystemLanguage::SerboCroatian},
        {"sk_SK", SystemLanguage::Slovak},
        {"sl_SI", SystemLanguage::Slovenian},
        {"uk_UA", SystemLanguage::Ukrainian},
        {"vi_VN", SystemLanguage::Vietnamese},
        {"hi_IN", SystemLanguage::Hindi},
        // Odd and empty values.
        {"C", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"", SystemLanguage::Unknown},
        {"xx_YY", SystemLanguage::Unknown},
        {"German", SystemLanguage::Unknown}, // names are not locales
    };
    for (const Case& c : cases)
        EXPECT_EQ(systemLanguageFromLocale(c.locale), c.language)
            << c.locale << " gave " << systemLanguageName(systemLanguageFromLocale(c.locale));
}
