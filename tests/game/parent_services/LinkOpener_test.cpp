/*
 * Sends addresses through LinkOpener and looks at what arrives at a recording platform in place of
 * a real browser. The fixture builds an asset folder with one page in it, makes it the asset root
 * and installs the recorder, which keeps a reference to the opened list. Web and mail addresses
 * arrive unchanged, page names arrive as file addresses, and the other forms tried here are
 * refused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ParentTestPlatform.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Resources.h"
#include "game/parent_services/LinkOpener.h"

namespace {

class LinkOpenerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::setLogToStderr(false);
        eng::Platform::setServices(std::make_unique<ParentTestPlatform>(opened));
        root = std::filesystem::path(MS_BINARY_DIR) / "test-output" / "link_opener" / "assets dir";
        std::filesystem::create_directories(root / "pages");
        std::ofstream(root / "pages" / "store_apps.html") << "<p>shipped</p>";
        // This file does exist, one level above pages, so page:../secret is refused for its form
        // and not because the target is missing.
        std::ofstream(root / "secret.html") << "<p>not a page</p>";
        eng::Resources::clear();
        eng::Resources::addAssetRoot(root);
    }
    void TearDown() override {
        eng::Resources::clear();
        // Drops the recorder while the list it refers to still exists.
        eng::Platform::setServices(nullptr);
        eng::setLogToStderr(true);
    }
    std::filesystem::path root;
    std::vector<std::string> opened;
    eng::LogCapture log;
};

TEST_F(LinkOpenerTest, WebAndMailAddressesGoToTheOpenerAsTheyAre) {
    for (const char* url : {"https://example.org/apps?id=1", "http://example.org", "mailto:hello@example.org"}) {
        opened.clear();
        EXPECT_TRUE(LinkOpener::open(url)) << url;
        EXPECT_EQ(opened, (std::vector<std::string>{url}));
    }
}

TEST_F(LinkOpenerTest, AShippedPageOpensAsItsFile) {
    EXPECT_TRUE(LinkOpener::open("page:store_apps"));
    const std::string expected =
        "file://" + std::filesystem::absolute(root).lexically_normal().string() + "/pages/store_apps.html";
    ASSERT_EQ(opened.size(), 1u);
    std::string wanted = expected;
    // The folder named assets dir puts a space into the path, which has to arrive as %20.
    const std::size_t space = wanted.find(' ');
    ASSERT_NE(space, std::string::npos);
    wanted.replace(space, 1, "%20");
    EXPECT_EQ(opened[0], wanted);
}

TEST_F(LinkOpenerTest, OtherAddressesAreRefusedWithoutTheirQuery) {
    for (const char* url : {"page:missing", "page:../secret", "page:pages/store_apps", "page:", "page:store_apps.html",
                            "file:///etc/passwd", "javascript:alert(1)", "intent://x#Intent;end",
                            "https://ex ample.org/\n?x", "ftp://example.org/?token=abc", "page:store apps"}) {
        EXPECT_FALSE(LinkOpener::open(url)) << url;
    }
    EXPECT_TRUE(opened.empty());
    // The refused ftp address carries token=abc; the log may name the refusal but not that part.
    for (const eng::LogEntry& e : log.entries())
        EXPECT_EQ(e.text.find("token"), std::string::npos) << e.text;
}

} // namespace
