#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"

using namespace eng;

namespace {

// Sets or clears environment variables for one test and puts the old values back.
class ScopedEnv {
  public:
    ScopedEnv(std::initializer_list<std::pair<const char*, const char*>> vars) {
        for (auto& [name, value] : vars) {
            const char* old = std::getenv(name);
            saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
            if (value)
                setenv(name, value, 1);
            else
                unsetenv(name);
        }
    }
    ~ScopedEnv() {
        for (auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

class PlatformTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto desktop = std::make_unique<DesktopPlatform>([this](const std::vector<std::string>& argv) {
            spawned.push_back(argv);
            return spawnResult;
        });
        Platform::setServices(std::move(desktop));
    }
    void TearDown() override {
        Platform::setServices(nullptr);
        Platform::setLanguageOverride("");
        Platform::setPlatformOverride(std::nullopt);
        Platform::clearQuitRequest();
        Platform::setTargetFrameRate(-1);
    }

    std::vector<std::vector<std::string>> spawned;
    bool spawnResult = true;
};

} // namespace

TEST_F(PlatformTest, LanguageComesFromTheFirstSetLocaleVariable) {
    {
        ScopedEnv env{{"LC_ALL", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}, {"LANG", "ja_JP.UTF-8"}};
        EXPECT_EQ(Platform::systemLanguage(), SystemLanguage::German);
    }
    {
        ScopedEnv env{{"LC_ALL", ""}, {"LC_MESSAGES", "fr_FR.UTF-8"}, {"LANG", "ja_JP.UTF-8"}};
        EXPECT_EQ(Platform::systemLanguage(), SystemLanguage::French);
    }
    {
        ScopedEnv env{{"LC_ALL", nullptr}, {"LC_MESSAGES", nullptr}, {"LANG", "zh_TW.UTF-8"}};
        EXPECT_EQ(Platform::systemLanguage(), SystemLanguage::ChineseTraditional);
    }
    {
        ScopedEnv env{{"LC_ALL", nullptr}, {"LC_MESSAGES", nullptr}, {"LANG", nullptr}};
        EXPECT_EQ(Platform::systemLanguage(), SystemLanguage::Unknown);
    }
}

TEST_F(PlatformTest, LanguageOverrideWinsAndTakesCodesOrNames) {
    ScopedEnv env{{"LC_ALL", "en_GB.UTF-8"}};
    Platform::setLanguageOverride("de");
    EXPECT_EQ(Platform::systemLanguage(), SystemLanguage::German);
    Platform::setLanguageOverride("pt_BR");
    EXPECT_EQ(Platform::systemLanguage(), SystemLanguage::Portuguese);
    Platform::setLanguageOverride("ChineseTraditional");
    EXPECT_EQ(Platform::systemLanguage(), SystemLanguage::ChineseTraditional);
    Platform::setLanguageOverride("");
    EXPECT_EQ(Platform::systemLanguage(), SystemLanguage::English);
}

TEST_F(PlatformTest, OnlyWebAndMailLinksReachTheOpener) {
    const std::vector<std::string> refused = {
        "file:///etc/passwd",
        "javascript:alert(1)",
        "market://details?id=x",
        "ftp://example.org/",
        "--help",
        "-a https://example.org",
        "https:",
        "http://",
        "mailto:",
        "https://example.org/\nrm -rf",
        "",
        "example.org",
    };
    for (const std::string& url : refused) {
        SCOPED_TRACE(url);
        LogCapture log;
        EXPECT_FALSE(Platform::openURL(url));
        EXPECT_TRUE(log.contains(LogLevel::Warning, "refused"));
    }
    EXPECT_TRUE(spawned.empty());

    const std::vector<std::string> accepted = {
        "https://play.example.org/store/apps/details?id=com.example.pony&hl=de",
        "HTTP://example.org/a b",
        "mailto:parents@example.org?subject=Hello",
    };
    for (const std::string& url : accepted)
        EXPECT_TRUE(Platform::openURL(url)) << url;
    ASSERT_EQ(spawned.size(), accepted.size());
    for (std::size_t i = 0; i < accepted.size(); ++i)
        EXPECT_EQ(spawned[i], (std::vector<std::string>{"xdg-open", accepted[i]})); // one argument, no shell

    spawnResult = false;
    LogCapture log;
    EXPECT_FALSE(Platform::openURL("https://example.org"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "could not open"));
}

TEST_F(PlatformTest, LoggedLinksLeaveOutQueryAndCredentials) {
    // The opener still gets the whole address; only the log line is cut.
    spawnResult = false;
    struct Case {
        const char* url;
        const char* logged;
        LogLevel level;
    };
    const Case cases[] = {
        {"https://user:pass@example.org/rate?token=SECRET&id=7#top", "\"https://example.org/rate\"", LogLevel::Error},
        {"mailto:parents@example.org?subject=SECRET", "\"mailto:parents@example.org\"", LogLevel::Error},
        {"market://details?id=SECRET", "\"market://details\"", LogLevel::Warning},
        {"ftp://user:pass@example.org/file?SECRET", "\"ftp://example.org/file\"", LogLevel::Warning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        LogCapture log;
        EXPECT_FALSE(Platform::openURL(c.url));
        ASSERT_EQ(log.entries().size(), 1u);
        EXPECT_EQ(log.entries()[0].level, c.level);
        EXPECT_TRUE(log.contains(c.logged)) << log.entries()[0].text;
        EXPECT_FALSE(log.contains("SECRET"));
        EXPECT_FALSE(log.contains("pass"));
    }
    ASSERT_EQ(spawned.size(), 2u);
    EXPECT_EQ(spawned[0].back(), cases[0].url);
}

TEST(DesktopSpawn, StartsProgramsWithoutAShellAndReportsMissingOnes) {
    EXPECT_TRUE(DesktopPlatform::posixSpawn({"true", "; exit 1"}));
    LogCapture log;
    EXPECT_FALSE(DesktopPlatform::posixSpawn({"no-such-program-for-tests"}));
    EXPECT_TRUE(log.contains(LogLevel::Error, "no-such-program-for-tests"));
    EXPECT_FALSE(DesktopPlatform::posixSpawn({}));
}

TEST_F(PlatformTest, PlatformKindFrameRateAndQuit) {
    EXPECT_EQ(Platform::platform(), PlatformCode::DesktopHost);
    EXPECT_EQ(static_cast<int>(PlatformCode::DesktopHost), 0);
    EXPECT_FALSE(Platform::isTouchDevice());
    Platform::setPlatformOverride(PlatformCode::Android);
    EXPECT_TRUE(Platform::isTouchDevice());
    Platform::setPlatformOverride(PlatformCode::IPhonePlayer);
    EXPECT_TRUE(Platform::isTouchDevice());

    EXPECT_EQ(Platform::targetFrameRate(), -1);
    Platform::setTargetFrameRate(60);
    EXPECT_EQ(Platform::targetFrameRate(), 60);
    Platform::setTargetFrameRate(0);
    EXPECT_EQ(Platform::targetFrameRate(), -1);

    EXPECT_FALSE(Platform::quitRequested());
    Platform::quit();
    EXPECT_TRUE(Platform::quitRequested());
}

TEST(AppVersion, IsTheProjectVersion) {
    std::ifstream in(std::string(MS_SOURCE_DIR) + "/CMakeLists.txt");
    std::stringstream text;
    text << in.rdbuf();
    std::smatch m;
    std::string s = text.str();
    ASSERT_TRUE(std::regex_search(s, m, std::regex(R"(project\(\s*\w+\s+VERSION\s+([0-9.]+))")));
    EXPECT_EQ(Platform::appVersion(), m[1].str());
}

TEST(Screen, SizeIsClampedAndChangesAreAnnounced) {
    int changes = 0;
    Connection c = Screen::changed().connect([&] { ++changes; });
    Screen::setSize(1136, 640);
    EXPECT_EQ(Screen::width(), 1136);
    EXPECT_EQ(Screen::height(), 640);
    Screen::setSize(1136, 640); // no change, no signal
    Screen::setSize(0, -5);
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
    Screen::setFullScreen(true);
    EXPECT_TRUE(Screen::fullScreen());
    EXPECT_EQ(changes, 3);
    Screen::setFullScreen(false);
    Screen::setSize(1280, 720);
}
