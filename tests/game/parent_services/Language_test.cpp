/*
 * Checks the language store on its own, with texts injected straight into Language instead of read
 * from a file. Language is one shared instance, so the fixture resets it before and after each
 * test. The tests choose a language, inject or skip its texts and read them back, and one table
 * covers the filling of placeholders.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "game/parent_services/Language.h"

namespace {

class LanguageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::setLogToStderr(false);
        Language::Reset();
    }
    void TearDown() override {
        Language::Reset();
        eng::setLogToStderr(true);
    }
    eng::LogCapture log;
};

TEST_F(LanguageTest, SetCurrentKeepsSupportedCodesAndFallsBackToEnglish) {
    struct Case {
        const char* asked;
        const char* chosen;
    };
    // Codes are matched exactly: DE in capitals and the longer zh_tw are not taken for de or zh,
    // and end at en like the unknown jp.
    const Case cases[] = {{"de", "de"}, {"ko", "ko"},    {"ja", "ja"}, {"da", "en"},
                          {"jp", "en"}, {"zh_tw", "en"}, {"DE", "en"}, {"", "en"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Language::SetCurrent(c.asked), c.chosen) << c.asked;
        EXPECT_EQ(Language::GetCurrent(), c.chosen) << c.asked;
    }
}

TEST_F(LanguageTest, TextsComeFromTheCurrentLanguageOnly) {
    Language::Instance().InjectLanguage("de", {{"greeting", "Hallo"}});
    Language::Instance().InjectLanguage("en", {{"greeting", "Hello"}});
    Language::SetCurrent("de");
    EXPECT_EQ(Language::GetText("greeting"), "Hallo");
    Language::SetCurrent("fr"); // supported, nothing loaded
    // No fallback happens at lookup: the English greeting is loaded, yet fr gives nothing. English
    // texts are filled in when a localization file is loaded.
    EXPECT_FALSE(Language::Instance().HasText("greeting"));
    EXPECT_EQ(Language::GetText("greeting"), "");
    EXPECT_TRUE(log.contains(eng::LogLevel::Warning, "Key not Found: Language key: \"greeting\" not found"));
}

TEST_F(LanguageTest, MissingOrEmptyTextsAreReportedAndGiveNothing) {
    Language::Instance().InjectLanguage("en", {{"empty", ""}, {"title", "Parents"}});
    // A stored empty text is treated like an absent key, both in HasText and in the warning.
    EXPECT_FALSE(Language::Instance().HasText("empty"));
    EXPECT_EQ(Language::GetText("empty"), "");
    EXPECT_TRUE(log.contains("Language key: \"empty\" not found"));
    EXPECT_EQ(Language::GetText("absent"), "");
    EXPECT_TRUE(log.contains("Language key: \"absent\" not found"));
    log.clear();
    EXPECT_EQ(Language::GetText(""), "");
    EXPECT_TRUE(log.entries().empty()) << "an empty key is not a missing key";
}

TEST_F(LanguageTest, InjectingAgainReplacesTheLanguagesTexts) {
    Language::Instance().InjectLanguage("en", {{"a", "one"}, {"b", "two"}});
    Language::Instance().InjectLanguage("en", {{"a", "uno"}});
    EXPECT_EQ(Language::GetText("a"), "uno");
    EXPECT_FALSE(Language::Instance().HasText("b"));
    EXPECT_EQ(Language::Instance().GetTextMap("en").size(), 1u);
    EXPECT_TRUE(Language::Instance().GetTextMap("ru").empty());
}

TEST_F(LanguageTest, SubstituteFillsPlaceholdersInTheOrderOfThePairs) {
    struct Case {
        const char* text;
        Language::Replacements pairs;
        const char* expected;
    };
    // The pairs run one after the other over the whole text, and each fills all its places: n
    // fills two spots in the sum. What a pair puts in is not scanned again by that same pair, so
    // ${a} becoming ${a}${a} ends there instead of growing.
    const Case cases[] = {
        {"Hello ${name}!", {{"name", "Mia"}}, "Hello Mia!"},
        {"${n} + ${n} = ${sum}", {{"n", "2"}, {"sum", "4"}}, "2 + 2 = 4"},
        {"${who} and ${other}", {{"who", "Mia"}}, "Mia and ${other}"},
        {"$name {name} ${ name}", {{"name", "x"}}, "$name {name} ${ name}"},
        // A value holding a later pair's placeholder is replaced again; an earlier pair's stays.
        {"${a}", {{"a", "${b}"}, {"b", "done"}}, "done"},
        {"${a}", {{"b", "done"}, {"a", "${b}"}}, "${b}"},
        {"${a}", {{"a", "${a}${a}"}}, "${a}${a}"},
        {"", {{"a", "x"}}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Language::Substitute(c.text, c.pairs), c.expected) << c.text;
}

TEST_F(LanguageTest, GetTextWithReplacementsSubstitutesTheStoredText) {
    Language::Instance().InjectLanguage("en", {{"count", "${n} ponies"}});
    EXPECT_EQ(Language::GetText("count", {{"n", "5"}}), "5 ponies");
    // The replacement works on a copy, so the stored text still holds its placeholder for the next
    // call.
    EXPECT_EQ(Language::GetText("count"), "${n} ponies");
}

} // namespace
