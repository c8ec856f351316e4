/*
 * Loads small JSON localization files from memory and checks which text, language code and log
 * line come out, first through Language and then through label components that show the texts. The
 * usual path is to register a file, call SetUpLocalization and read back through Language. Texts,
 * files and the device language are global state, so a fixture clears them around its tests. The
 * mapping tests need no file, and the last group adds a world so that components can react to a
 * load.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Resources.h"
#include "engine/storage/TextAsset.h"
#include "engine/ui/Text.h"
#include "game/parent_services/LHLanguageHelper.h"
#include "game/parent_services/Language.h"
#include "game/parent_services/LanguageHelper.h"
#include "game/parent_services/LocalizedTextHelper.h"

namespace {

using eng::SystemLanguage;

constexpr const char* kLocalizationPath = "locale/localization";

// Three entries: one in every language used here, one without German, one in no language at all,
// and a second "title" entry that replaces the first.
constexpr const char* kSmallLocalization = R"([
  {"id": "title", "en": "Parents", "de": "Eltern", "ja": "保護者"},
  {"id": "hint", "en": "Solve the sum", "fr": "Résous le calcul"},
  {"id": "blank", "note": "no text in any language"},
  {"id": "title", "en": "For parents", "de": "Für Eltern"}
])";

class LanguageHelperTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::setLogToStderr(false);
        Language::Reset();
        eng::Resources::clear();
    }
    // Undoes what a test may have left behind. The faked device language matters here too, as
    // SetUpLocalization without a code reads it.
    void TearDown() override {
        eng::Resources::clear();
        eng::Platform::setLanguageOverride("");
        Language::Reset();
        eng::setLogToStderr(true);
    }
    // Nothing is parsed here; that happens when SetUpLocalization runs, so the file must be
    // registered first.
    static void useFile(std::string json) {
        eng::Resources::add<eng::TextAsset>(kLocalizationPath, eng::Ref<eng::TextAsset>::make(std::move(json)));
    }
    // GoogleTest builds a new fixture object for each test, so the counts checked against this
    // capture start at zero every time.
    eng::LogCapture log;
};

TEST_F(LanguageHelperTest, TextsOfTheChosenLanguageFallBackToEnglishThenToNothing) {
    useFile(kSmallLocalization);
    LanguageHelper::SetUpLocalization("de");
    EXPECT_TRUE(log.contains(eng::LogLevel::Info, "[SetUpLocalization] Setting up localization for id=de"));
    EXPECT_EQ(Language::GetCurrent(), "de");
    EXPECT_EQ(Language::GetText("title"), "Für Eltern");
    EXPECT_EQ(Language::GetText("hint"), "Solve the sum");
    // An entry without a text in either language is still stored under its id: HasText says no
    // although the map contains the id.
    EXPECT_FALSE(Language::Instance().HasText("blank"));
    EXPECT_TRUE(Language::Instance().GetTextMap("de").contains("blank"));
    EXPECT_TRUE(Language::Instance().GetTextMap("en").empty()) << "only the current language is loaded";
}

TEST_F(LanguageHelperTest, ADuplicateIdWarnsOnceAndTheLaterEntryWins) {
    useFile(kSmallLocalization);
    LanguageHelper::SetUpLocalization("ja");
    // Just the second title gives a warning; the entry without any text loads silently.
    EXPECT_EQ(log.count(eng::LogLevel::Warning), 1);
    EXPECT_TRUE(log.contains(eng::LogLevel::Warning, "[InitLanguageFiles] Replacing content for key=title"));
    // The later entry has no Japanese text, so the English one of that entry is used.
    EXPECT_EQ(Language::GetText("title"), "For parents");
}

TEST_F(LanguageHelperTest, AnUnsupportedCodeLoadsEnglish) {
    useFile(kSmallLocalization);
    LanguageHelper::SetUpLocalization("da");
    EXPECT_TRUE(log.contains("Setting up localization for id=en"));
    EXPECT_EQ(Language::GetCurrent(), "en");
    EXPECT_EQ(Language::GetText("title"), "For parents");
}

TEST_F(LanguageHelperTest, AMissingOrBrokenFileLeavesNoTextsAndIsLogged) {
    LanguageHelper::SetUpLocalization("en");
    EXPECT_TRUE(log.contains(eng::LogLevel::Warning, "[InitLanguageFiles] Failed to open localization file"));
    EXPECT_EQ(Language::GetText("title"), "");

    for (const char* broken : {"{\"id\": \"title\"}", "[{\"id\": \"title\", \"en\": \"Par", "not json"}) {
        // Both clears are needed: the old file has to go before the next is added, and a warning
        // kept from the round before would satisfy the check without a new one.
        eng::Resources::clear();
        useFile(broken);
        log.clear();
        LanguageHelper::SetUpLocalization("en");
        EXPECT_TRUE(log.contains(eng::LogLevel::Warning, "not a JSON array")) << broken;
        EXPECT_EQ(Language::GetText("title"), "") << broken;
    }
}

TEST_F(LanguageHelperTest, EntriesWithoutATextIdAreSkipped) {
    useFile(R"([{"en": "no id"}, {"id": 7, "en": "number id"}, 5, {"id": "ok", "en": "Fine", "de": 3}])");
    LanguageHelper::SetUpLocalization("de");
    // The missing id, the number as id and the bare 5 give one warning each. The number under de
    // in the last entry gives none, as it falls back to English.
    EXPECT_EQ(log.count(eng::LogLevel::Warning), 3);
    EXPECT_EQ(Language::Instance().GetTextMap("de").size(), 1u);
    EXPECT_EQ(Language::GetText("ok"), "Fine") << "a German member that is no text counts as missing";
}

TEST_F(LanguageHelperTest, WithoutACodeTheDevicesLanguageIsUsed) {
    useFile(kSmallLocalization);
    struct Case {
        const char* device;
        const char* language;
    };
    // A Danish device maps to "da", which has no texts: English. Simplified Chinese maps to "zh".
    const Case cases[] = {
        {"German", "de"},   {"Danish", "en"}, {"ChineseSimplified", "zh"}, {"ChineseTraditional", "en"},
        {"Japanese", "ja"}, {"Hindi", "en"}};
    // No reset happens between rounds, so each call has to replace the language of the one before:
    // after German, the Danish round must end at en and not stay at de.
    for (const Case& c : cases) {
        eng::Platform::setLanguageOverride(c.device);
        LanguageHelper::SetUpLocalization();
        EXPECT_EQ(Language::GetCurrent(), c.language) << c.device;
    }
}

TEST_F(LanguageHelperTest, LoadingRaisesTheLanguageChangedEvent) {
    useFile(kSmallLocalization);
    int raised = 0;
    eng::Connection c = Language::OnLanguageChanged.connect([&] { ++raised; });
    LanguageHelper::SetUpLocalization("en");
    LanguageHelper::SetUpLocalization("de");
    EXPECT_EQ(raised, 2);
}

TEST(LanguageMappings, BothMappingsCoverTheirRangesAndGiveEnglishOutside) {
    struct Case {
        int number;
        const char* app;
        const char* kit;
    };
    // The columns differ in one row: the app's mapping turns ChineseSimplified into zh, while the
    // kit's gives en. The numbers -1, Unknown and Hindi have no code of their own and give en in
    // both.
    const Case cases[] = {
        {-1, "en", "en"},
        {static_cast<int>(SystemLanguage::Afrikaans), "af", "af"},
        {static_cast<int>(SystemLanguage::Belarusian), "by", "by"},
        {static_cast<int>(SystemLanguage::Chinese), "zh", "zh"},
        {static_cast<int>(SystemLanguage::Danish), "da", "da"},
        {static_cast<int>(SystemLanguage::English), "en", "en"},
        {static_cast<int>(SystemLanguage::Hebrew), "iw", "iw"},
        {static_cast<int>(SystemLanguage::Indonesian), "in", "in"},
        {static_cast<int>(SystemLanguage::Japanese), "ja", "ja"},
        {static_cast<int>(SystemLanguage::SerboCroatian), "sh", "sh"},
        {static_cast<int>(SystemLanguage::Spanish), "es", "es"},
        {static_cast<int>(SystemLanguage::Vietnamese), "vi", "vi"},
        {static_cast<int>(SystemLanguage::ChineseSimplified), "zh", "en"},
        {static_cast<int>(SystemLanguage::ChineseTraditional), "en", "en"},
        {static_cast<int>(SystemLanguage::Unknown), "en", "en"},
        {static_cast<int>(SystemLanguage::Hindi), "en", "en"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LanguageHelper::Get2LetterISOCode(c.number), c.app) << c.number;
        EXPECT_EQ(LarkhollowUtils::LanguageHelper::Get2LetterISOCode(c.number), c.kit) << c.number;
    }
}

TEST(LanguageMappings, TheDeviceLanguageGoesThroughEachMapping) {
    struct Case {
        const char* device;
        const char* app;
        const char* kit;
    };
    // The override takes language names as well as locale strings. de_AT.UTF-8 is cut down to its
    // language, while zh_CN and zh-Hant-TW give the same codes as ChineseSimplified and
    // ChineseTraditional.
    const Case cases[] = {
        {"Danish", "da", "da"},      {"ChineseSimplified", "zh", "en"}, {"ChineseTraditional", "en", "en"},
        {"de_AT.UTF-8", "de", "de"}, {"zh-Hant-TW", "en", "en"},        {"zh_CN", "zh", "en"}};
    for (const Case& c : cases) {
        eng::Platform::setLanguageOverride(c.device);
        EXPECT_EQ(LanguageHelper::Get2LetterISOCodeFromSystemLanguage(), c.app) << c.device;
        EXPECT_EQ(LarkhollowUtils::LanguageHelper::Get2LetterISOCodeFromSystemLanguage(), c.kit) << c.device;
    }
    // This test uses no fixture, so it has to remove the override itself or later tests would run
    // with zh_CN as their device.
    eng::Platform::setLanguageOverride("");
}

class LocalizedTextHelperTest : public LanguageHelperTest {
  protected:
    // The base part runs first because it clears the resources; a file registered before it would
    // be gone. The scene is loaded before a test body creates objects.
    void SetUp() override {
        LanguageHelperTest::SetUp();
        useFile(kSmallLocalization);
        world.registerScene("texts", [] {});
        world.loadScene("texts");
    }
    eng::World world;
};

TEST_F(LocalizedTextHelperTest, ShowsItsTextWhenEnabledAndFollowsLanguageChanges) {
    LanguageHelper::SetUpLocalization("en");
    eng::Object& o = eng::Object::create("Title");
    auto& text = o.addComponent<eng::Text>("?");
    auto& helper = o.addComponent<LarkhollowUtils::LocalizedTextHelper>("title");
    EXPECT_EQ(text.text(), "For parents");
    LanguageHelper::SetUpLocalization("de");
    EXPECT_EQ(text.text(), "Für Eltern");

    // Disabling cuts the helper off from the change event, and enabling looks the text up anew.
    // The later title entry has no ja text, hence the English one at the end.
    helper.setEnabled(false);
    LanguageHelper::SetUpLocalization("ja");
    EXPECT_EQ(text.text(), "Für Eltern") << "a disabled helper does not follow";
    helper.setEnabled(true);
    EXPECT_EQ(text.text(), "For parents");
}

// The search passes over Hidden because it is inactive, goes into First, which has no text itself,
// and reaches Deep before it would come to Second.
TEST_F(LocalizedTextHelperTest, FindsTheFirstActiveTextOnItselfOrBelowDepthFirst) {
    eng::Object& root = eng::Object::create("Panel");
    eng::Object& hidden = eng::Object::create("Hidden", &root);
    hidden.addComponent<eng::Text>("hidden");
    hidden.setActive(false);
    eng::Object& first = eng::Object::create("First", &root);
    eng::Object& deep = eng::Object::create("Deep", &first);
    auto& deepText = deep.addComponent<eng::Text>("deep");
    eng::Object& second = eng::Object::create("Second", &root);
    second.addComponent<eng::Text>("second");

    auto& helper = root.addComponent<LarkhollowUtils::LocalizedTextHelper>();
    EXPECT_EQ(helper.FindUIText(), &deepText);
    // A text on the helper's own object wins over those below, even when it is added after the
    // helper.
    auto& own = root.addComponent<eng::Text>("own");
    EXPECT_EQ(helper.FindUIText(), &own);

    eng::Object& empty = eng::Object::create("Empty");
    EXPECT_EQ(empty.addComponent<LarkhollowUtils::LocalizedTextHelper>("title").FindUIText(), nullptr);
}

TEST_F(LocalizedTextHelperTest, EnabledBeforeTheTextsAreLoadedItWaitsQuietlyButAMissingKeyLaterStillWarns) {
    eng::Object& o = eng::Object::create("Label");
    auto& text = o.addComponent<eng::Text>("?");
    o.addComponent<LarkhollowUtils::LocalizedTextHelper>("title");
    eng::Object& other = eng::Object::create("Other");
    auto& otherText = other.addComponent<eng::Text>("?");
    other.addComponent<LarkhollowUtils::LocalizedTextHelper>("no.such.key");
    EXPECT_EQ(text.text(), "?");
    EXPECT_FALSE(log.contains("Key not Found"));

    // The load reaches both waiting helpers. The unknown key now empties its label and warns,
    // since the texts are there to be searched.
    LanguageHelper::SetUpLocalization("de");
    EXPECT_EQ(text.text(), "Für Eltern");
    EXPECT_EQ(otherText.text(), "");
    EXPECT_EQ(log.count(eng::LogLevel::Warning), 2) << "the duplicate id and the missing key";
    EXPECT_TRUE(log.contains(eng::LogLevel::Warning, "Key not Found: Language key: \"no.such.key\" not found"));

    // A language switched to but not loaded yet keeps the texts shown until its own arrive.
    Language::SetCurrent("ja");
    // Switching other off keeps its missing key out of the count. Switching o off and on runs its
    // enable step again, which neither empties the label nor logs while ja has no texts.
    other.setActive(false);
    o.setActive(false);
    o.setActive(true);
    EXPECT_EQ(text.text(), "Für Eltern");
    EXPECT_EQ(log.count(eng::LogLevel::Warning), 2);
}

TEST_F(LocalizedTextHelperTest, AnEmptyIdLeavesTheTextAlone) {
    LanguageHelper::SetUpLocalization("en");
    eng::Object& o = eng::Object::create("Label");
    auto& text = o.addComponent<eng::Text>("kept");
    o.addComponent<LarkhollowUtils::LocalizedTextHelper>();
    EXPECT_EQ(text.text(), "kept");
    EXPECT_FALSE(log.contains("not found"));
}

} // namespace
