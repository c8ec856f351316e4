// Names and paths of look files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "game/persistence/LookFiles.h"

namespace {

// Refused names give no path and exactly one warning; accepted names give the new path and no
// warning.
TEST(LookFiles, OnlyTheFinalJpgOfThePhotographsNameBecomesTxt) {
    struct Case {
        const char* photo;
        const char* look; // empty: refused
    };
    // Only the last ".jpg" counts, so "a.jpg.jpg" keeps its first one and folders named jpg stay
    // as they are. The match is case-sensitive, and something must stand before the extension in
    // the file name itself, which is why "/data/.jpg" is refused.
    const Case cases[] = {
        {"10001girly.jpg", "10001girly.txt"},
        {"/data/manestreet/10001girly.jpg", "/data/manestreet/10001girly.txt"},
        {"/home/jpg/photos.jpg/10002kid.jpg", "/home/jpg/photos.jpg/10002kid.txt"},
        {"jpgjpg.jpg", "jpgjpg.txt"},
        {"a.jpg.jpg", "a.jpg.txt"},
        {"/data/.JPG", ""},
        {"/data/photo.JPG", ""},
        {"/data/.jpg", ""},
        {".jpg", ""},
        {"10001girly.txt", ""},
        {"10001girly.jpeg", ""},
        {"/data/jpg", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        // A new capture for each case starts the warning count at zero.
        eng::LogCapture log;
        const auto look = look::lookPathFor(c.photo);
        if (*c.look) {
            ASSERT_TRUE(look) << c.photo;
            EXPECT_EQ(*look, c.look);
            EXPECT_EQ(log.count(eng::LogLevel::Warning), 0);
        } else {
            EXPECT_FALSE(look) << c.photo;
            EXPECT_EQ(log.count(eng::LogLevel::Warning), 1) << c.photo;
        }
    }
}

// The rule is stricter than the folder needs: two dots in a row are refused even inside a name
// such as "a..b.jpg", and so are both kinds of slash.
TEST(LookFiles, NamesFromOutsideMustStayInTheDataFolder) {
    struct Case {
        const char* name;
        bool safe;
    };
    const Case cases[] = {{"10001girly.jpg", true},
                          {"a b.jpg", true},
                          {"../10001girly.jpg", false},
                          {"x/../y.jpg", false},
                          {"..", false},
                          {"a..b.jpg", false},
                          {"/etc/passwd", false},
                          {"sub/1.jpg", false},
                          {"sub\\1.jpg", false},
                          {"", false}};
    for (const Case& c : cases) {
        eng::LogCapture log;
        EXPECT_EQ(look::isSafeName(c.name, "test"), c.safe) << c.name;
        EXPECT_EQ(log.count(eng::LogLevel::Warning), c.safe ? 0 : 1) << c.name;
    }
    // The length of 7 is given because a string built from the bare literal would end at the zero
    // byte and test only "a".
    EXPECT_FALSE(look::isSafeName(std::string("a\0b.jpg", 7), "test"));
}

TEST(LookFiles, TextIsWrittenWholeAndReadWithItsLinesJoined) {
    const auto folder = std::filesystem::path(MS_BINARY_DIR) / "test-output" / "looks" / "files";
    // Files from an earlier run would upset the count of directory entries further down.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    eng::Files::setDataFolder(folder);
    ASSERT_TRUE(look::writeText("10001girly.txt", "{\"a\":\n1}\r\n"));
    // The line feed inside the object and the carriage return with line feed at the end are all
    // dropped. The second argument is well above the length of these texts.
    EXPECT_EQ(look::readJoinedLines("10001girly.txt", 1024), "{\"a\":1}");
    EXPECT_EQ(look::readJoinedLines((folder / "10001girly.txt").string(), 1024), "{\"a\":1}") << "absolute paths too";
    // Rewriting replaces the file and leaves nothing beside it.
    ASSERT_TRUE(look::writeText("10001girly.txt", "{}\n"));
    EXPECT_EQ(look::readJoinedLines("10001girly.txt", 1024), "{}");
    // One entry means that the second write reused the same file and that no helper file stayed
    // behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
    eng::LogCapture log;
    EXPECT_FALSE(look::readJoinedLines("missing.txt", 1024));
    EXPECT_FALSE(look::writeText("../outside.txt", "x"));
    // The data folder is a setting shared by the whole process, so it is cleared for the tests
    // that follow.
    eng::Files::setDataFolder({});
}

} // namespace
