/*
 * Checks file access in the data folder against the real disk: reading, writing, deleting,
 * listing, and the names that are refused. The fixture supplies the folder and a listing of its
 * contents, so a test can compare what Files reports with what is really there. Failures come back
 * as false, an empty optional or an empty list, and the captured log shows whether an error was
 * written too. The later tests bring about hard conditions, such as a limit on file size, pipes
 * and devices, and a writer process killed halfway.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "StorageTest.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

using FilesTest = StorageTest;

// Reads with a plain stream, so that what Files wrote is checked without relying on Files to read
// it. Binary mode keeps the bytes unchanged, and a file that cannot be opened gives an empty
// string.
std::string slurpFiles(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The change count tells a platform with an in-memory disk when to store the data folder: every
// write and deletion that happened counts, refused and failed ones do not.
TEST_F(FilesTest, ChangeCountFollowsWritesAndDeletionsThatHappened) {
    // Later counts are compared with this one, since earlier tests in the same process may have
    // written files as well.
    const std::uint64_t start = Files::changeCount();
    ASSERT_TRUE(Files::writeAllText(FileLocation(std::string("a.txt")), "one"));
    EXPECT_EQ(Files::changeCount(), start + 1);
    ASSERT_TRUE(Files::writeAllBytes(FileLocation(std::string("b.bin")), std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(Files::changeCount(), start + 2);
    {
        // Keeps the error of the refused write inside this block, where it is expected.
        LogCapture quiet;
        EXPECT_FALSE(Files::writeAllText(FileLocation(std::string("../out.txt")), "no"));
        EXPECT_FALSE(Files::deleteFile(FileLocation(std::string("missing.txt"))));
    }
    EXPECT_EQ(Files::changeCount(), start + 2);
    ASSERT_TRUE(Files::deleteFile(FileLocation(std::string("a.txt"))));
    EXPECT_EQ(Files::changeCount(), start + 3);
}

} // namespace

TEST_F(FilesTest, TextAndBytesRoundTripInsideTheDataFolder) {
    EXPECT_EQ(Files::persistentDataPath(), folder().string());
    EXPECT_FALSE(Files::exists("10001girly.txt"));
    ASSERT_TRUE(Files::writeAllText("10001girly.txt", "{\"a\":1}\n"));
    EXPECT_TRUE(Files::exists("10001girly.txt"));
    EXPECT_EQ(slurpFiles(folder() / "10001girly.txt"), "{\"a\":1}\n");
    EXPECT_EQ(Files::readAllText("10001girly.txt"), "{\"a\":1}\n");

    // Contains a zero byte and values above 0x7F, which would be lost or changed if the data were
    // treated as text.
    const std::vector<std::uint8_t> jpeg = {0xFF, 0xD8, 0x00, 0x10, 0xFF, 0xD9};
    ASSERT_TRUE(Files::writeAllBytes("styles/deep/photo.jpg", jpeg)); // missing folders are made
    EXPECT_EQ(Files::readAllBytes("styles/deep/photo.jpg"), jpeg);

    // Replacing keeps no trace of the old content or of the temporary file.
    ASSERT_TRUE(Files::writeAllText("10001girly.txt", "x"));
    EXPECT_EQ(Files::readAllText("10001girly.txt"), "x");
    // The listing shows the whole top level of the folder, so a temporary file left by the
    // replacement would appear here.
    EXPECT_EQ(entries(), (std::vector<std::string>{"10001girly.txt", "styles"}));

    EXPECT_TRUE(Files::deleteFile("10001girly.txt"));
    EXPECT_FALSE(Files::exists("10001girly.txt"));
    LogCapture log;
    EXPECT_FALSE(Files::deleteFile("10001girly.txt"));
    EXPECT_TRUE(log.entries().empty()); // deleting what is not there is not an error
}

TEST_F(FilesTest, ReadingAMissingFileFailsWithALogLine) {
    LogCapture log;
    EXPECT_EQ(Files::readAllText("nothing.txt"), std::nullopt);
    EXPECT_EQ(Files::readAllBytes("nothing.jpg"), std::nullopt);
    // One error for each of the two reads: a missing file is an error when reading, though not
    // when deleting.
    EXPECT_EQ(log.count(LogLevel::Error), 2);
    EXPECT_TRUE(log.contains("nothing.txt"));
}

TEST_F(FilesTest, NamesThatWouldLeaveTheDataFolderAreRefused) {
    // A file beside the data folder that an escaping name would reach.
    fs::path outside = folder().parent_path() / "outside.txt";
    { std::ofstream(outside) << "keep"; }
    // Covers climbing out directly or by way of a subfolder, absolute paths, backslashes, and
    // empty or dot parts. The last name is given its length of 3, because a string built from the
    // literal alone would end at the zero byte.
    const std::vector<std::string> names = {
        "../outside.txt",
        "a/../../outside.txt",
        "..",
        ".",
        "./a.txt",
        "a//b.txt",
        "a\\b.txt",
        "/tmp/abs.txt",
        "",
        "a/",
        std::string("a\0b", 3),
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_FALSE(Files::writeAllText(name, "bad"));
        EXPECT_EQ(Files::readAllText(name), std::nullopt);
        EXPECT_FALSE(Files::exists(name));
        EXPECT_FALSE(Files::deleteFile(name));
        // One error from each of the four calls. Even exists has to report a refused name and not
        // just answer false.
        EXPECT_EQ(log.count(LogLevel::Error), 4);
        EXPECT_TRUE(log.contains("refused"));
    }
    EXPECT_EQ(slurpFiles(outside), "keep");
    EXPECT_TRUE(entries().empty());
    // The file lies beside the data folder and not in it, so it is removed here by hand.
    fs::remove(outside);

    EXPECT_TRUE(Files::isPlainFileName("10001girly.jpg"));
    // The name is valid as a location inside the folder, but it is not a plain file name because
    // it has a folder part.
    EXPECT_FALSE(Files::isPlainFileName("sub/10001girly.jpg"));
}

TEST_F(FilesTest, AbsoluteLocationsMustBeAskedForAndBeAbsolute) {
    fs::path p = folder() / "abs" / "a.txt";
    ASSERT_TRUE(Files::writeAllText(FileLocation::absolute(p), "abs"));
    // The absolute path points into the data folder, so the relative name has to lead to the same
    // file.
    EXPECT_EQ(Files::readAllText("abs/a.txt"), "abs");
    EXPECT_TRUE(Files::exists(FileLocation::absolute(p)));

    LogCapture log;
    // Asking for an absolute location does not make a relative path acceptable; it is refused and
    // not resolved against some folder.
    EXPECT_FALSE(Files::writeAllText(FileLocation::absolute("relative.txt"), "x"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "not an absolute path"));
}

TEST_F(FilesTest, FailedWriteLeavesTheOldFileWhole) {
    ASSERT_TRUE(Files::writeAllText("10001kid.txt", "old look"));
    std::string big(64 * 1024, 'x');
    LogCapture log;
    {
        // The text of 65536 bytes is far above the 1024 allowed, so the write fails partway
        // through. The limit is in force until this block ends.
        FileSizeLimit full(1024);
        EXPECT_FALSE(Files::writeAllText("10001kid.txt", big));
        // There is no old file to keep in this case, so nothing at all may be left behind.
        EXPECT_FALSE(Files::writeAllText("new.txt", big));
    }
    EXPECT_EQ(log.count(LogLevel::Error), 2);
    EXPECT_TRUE(log.contains("cannot write"));
    EXPECT_EQ(Files::readAllText("10001kid.txt"), "old look");
    EXPECT_EQ(entries(), (std::vector<std::string>{"10001kid.txt"})); // no temporary file, no half file

    // Once there is room again the same writes go through.
    log.clear();
    EXPECT_TRUE(Files::writeAllText("10001kid.txt", big));
    EXPECT_TRUE(Files::writeAllText("new.txt", big));
    EXPECT_EQ(Files::readAllText("10001kid.txt"), big);
    EXPECT_EQ(log.count(LogLevel::Error), 0);
    EXPECT_EQ(entries(), (std::vector<std::string>{"10001kid.txt", "new.txt"}));
}

TEST_F(FilesTest, OnlyRegularFilesWithinTheLimitAreRead) {
    // A pipe with no writer, which an ordinary open for reading would wait on without end.
    ASSERT_EQ(mkfifo((folder() / "pipe.txt").c_str(), 0600), 0);
    fs::create_directories(folder() / "folder.txt");
    ASSERT_TRUE(Files::writeAllText("ten.txt", "0123456789"));
    struct Case {
        FileLocation location;
        std::size_t limit;
        const char* reason;
    };
    // The last case is a regular file of ten bytes with a limit of nine, so its size alone is the
    // reason for refusing it.
    const std::vector<Case> cases = {
        {"pipe.txt", Files::kMaxReadBytes, "not a regular file"}, // would block until a writer comes
        {"folder.txt", Files::kMaxReadBytes, "not a regular file"},
        {FileLocation::absolute("/dev/zero"), Files::kMaxReadBytes, "not a regular file"}, // would never end
        {"ten.txt", 9, "larger than 9 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location.text());
        LogCapture log;
        EXPECT_EQ(Files::readAllText(c.location, c.limit), std::nullopt);
        EXPECT_EQ(Files::readAllBytes(c.location, c.limit), std::nullopt);
        EXPECT_EQ(log.count(LogLevel::Error), 2);
        EXPECT_TRUE(log.contains(c.reason));
    }
    // The limit is inclusive: ten bytes are read when ten are allowed.
    EXPECT_EQ(Files::readAllText("ten.txt", 10), "0123456789");
}

TEST_F(FilesTest, RelativeDataFolderIsTakenFromTheWorkingDirectoryWhenSet) {
    const fs::path before = fs::current_path();
    // The working directory has to be changed before the relative folder is set, since the path is
    // completed at that moment.
    fs::current_path(folder());
    Files::setDataFolder("rel/data");
    fs::current_path(before); // later changes of the working directory do not move the folder
    EXPECT_EQ(Files::dataFolder(), folder() / "rel/data");

    ASSERT_TRUE(Files::writeAllText("10001girly.jpg", "x"));
    EXPECT_EQ(slurpFiles(folder() / "rel/data/10001girly.jpg"), "x");
    EXPECT_EQ(Files::listFiles("*.jpg"), (std::vector<std::string>{"10001girly.jpg"}));
    // Settings follow the same data folder. Reloading after the save makes the value come from the
    // file and not from memory.
    Settings::setInt("photonumber", 10002);
    ASSERT_TRUE(Settings::save());
    Settings::reload();
    EXPECT_EQ(Settings::getInt("photonumber"), 10002);
    EXPECT_TRUE(fs::exists(folder() / "rel/data/settings.json"));
}

TEST_F(FilesTest, ListingMatchesPatternsOnFileNamesOnly) {
    for (const char* name : {"10001girly.jpg", "10002kid.jpg", "10001girly.txt", "aaaaa.jpg", "photo.JPG"})
        ASSERT_TRUE(Files::writeAllText(name, "x"));
    // The name fits "*.jpg", so only its being a folder can keep it out of the lists below.
    fs::create_directories(folder() / "folder.jpg"); // folders are not files
    ASSERT_TRUE(Files::writeAllText("sub/10003nerd.jpg", "x"));

    struct Case {
        const char* pattern;
        std::vector<std::string> expected;
    };
    // The expected lists are in name order, not in the order of creation. "photo.JPG" is missing
    // from "*.jpg" because case counts, and the file in sub is missing even from "*".
    const std::vector<Case> cases = {
        {"*.jpg", {"10001girly.jpg", "10002kid.jpg", "aaaaa.jpg"}},
        {"1000?girly.*", {"10001girly.jpg", "10001girly.txt"}},
        {"*kid*", {"10002kid.jpg"}},
        {"*", {"10001girly.jpg", "10001girly.txt", "10002kid.jpg", "aaaaa.jpg", "photo.JPG"}},
        {"?????.jpg", {"aaaaa.jpg"}},
        {"*.png", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(Files::listFiles(c.pattern), c.expected);
    }
    EXPECT_EQ(Files::listFiles("sub", "*.jpg"), (std::vector<std::string>{"10003nerd.jpg"}));
    // A folder that does not exist gives an empty list, just as an empty one would.
    EXPECT_TRUE(Files::listFiles("missing-folder", "*.jpg").empty());

    LogCapture log;
    // A pattern is for file names only, so one with a folder part is refused and logged even
    // though the result is merely an empty list.
    EXPECT_TRUE(Files::listFiles("../*.jpg").empty());
    EXPECT_TRUE(log.contains(LogLevel::Error, "refused pattern"));
}

TEST(FilesPattern, WildcardsMatchWholeNames) {
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    };
    // A star may stand for nothing, while a question mark needs exactly one character. In
    // "mississippi" the pattern m*iss*ppi takes the first "iss", and the second star covers "issi"
    // before the final "ppi".
    const Case cases[] = {
        {"", "", true},
        {"", "*", true},
        {"", "?", false},
        {"a", "?", true},
        {"ab", "?", false},
        {"abc", "a*c", true},
        {"abcx", "a*c", false},
        {"ab", "a*b*", true},
        {"aXbXc", "a*b*c", true},
        {"mississippi", "m*iss*ppi", true},
        {"mississippi", "m*iss*ppx", false},
        {"x.jpg.tmp", "*.jpg", false},
        {"A.jpg", "a.jpg", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Files::matchesPattern(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
}

TEST(FilesDefault, DataFolderFollowsXdgDataHomeThenHome) {
    // Copied into strings, because the pointer from getenv may stop being valid once the variable
    // is changed.
    std::string savedXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    // An empty folder removes the override, so the path is again worked out from the environment.
    Files::setDataFolder({});

    setenv("XDG_DATA_HOME", "/srv/data", 1);
    EXPECT_EQ(Files::persistentDataPath(), "/srv/data/manestreet");
    // A relative value must be ignored as if the variable were not set, so the path falls back to
    // the one under HOME.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    setenv("HOME", "/home/child", 1);
    EXPECT_EQ(Files::persistentDataPath(), "/home/child/.local/share/manestreet");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Files::persistentDataPath(), "/home/child/.local/share/manestreet");

    Files::setDataFolder("/tmp/override/");
    // The slash at the end is dropped, so that the path has one form however the folder was given.
    EXPECT_EQ(Files::persistentDataPath(), "/tmp/override");
    Files::setDataFolder({});

    // Later tests in this process see the same environment, so it is put back. A variable that was
    // empty before ends up unset, because the saved string does not tell the two apart.
    if (savedXdg.empty())
        unsetenv("XDG_DATA_HOME");
    else
        setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    if (savedHome.empty())
        unsetenv("HOME");
    else
        setenv("HOME", savedHome.c_str(), 1);
}

TEST_F(FilesTest, NamesFromOutsideAreCheckedBeforeUse) {
    struct NameCase {
        std::string name;
        bool accepted;
    };
    // Spaces and brackets are accepted. Two dots in a row are refused even inside a name, and a
    // leading dot is refused in the form that temporary files use.
    const std::vector<NameCase> cases = {
        {"10001girly.jpg", true},
        {"aaaaa.jpg", true},
        {"10001 girly (2).txt", true},
        {"../10001girly.jpg", false},
        {"sub/10001girly.jpg", false},
        {"sub\\10001girly.jpg", false},
        {"/etc/passwd", false},
        {"..", false},
        {".", false},
        {"10001girly..jpg", false},
        {".10001girly.jpg.tmp-12-1", false}, // a temporary file of an unfinished write
        {"", false},
        {std::string("a\0b.jpg", 7), false},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        // The second argument names the source of the file name, and the error has to repeat it so
        // that the log shows where a refused name came from.
        const std::optional<std::string> checked = Files::checkedFileName(c.name, "Z_Gallery");
        EXPECT_EQ(checked.has_value(), c.accepted);
        if (c.accepted) {
            // An accepted name comes back unchanged; it is never repaired or shortened.
            EXPECT_EQ(*checked, c.name);
            EXPECT_EQ(log.count(LogLevel::Error), 0);
        } else {
            EXPECT_EQ(log.count(LogLevel::Error), 1);
            EXPECT_TRUE(log.contains("Z_Gallery"));
        }
    }
}

TEST_F(FilesTest, WriterKilledMidWriteLeavesOldOrNewFileAndOnlyTemporariesToSweep) {
    // The old content and the new one differ in every byte, so a mixed file shows.
    const std::vector<std::uint8_t> oldBytes(300 * 1024, 'o');
    const std::vector<std::uint8_t> newBytes(300 * 1024, 'n');
    ASSERT_TRUE(Files::writeAllBytes("10001sporty.jpg", oldBytes));
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child writes until it is killed and never leaves this loop, so it cannot go on to
        // run the rest of the tests.
        if (child == 0) {
            for (;;) {
                Files::writeAllBytes("10001sporty.jpg", newBytes);
                Files::writeAllBytes("10001sporty.jpg", oldBytes);
            }
        }
        // The wait grows from 500 microseconds in the first round to 8200 in the last, so the kill
        // comes at different points of a write.
        usleep(static_cast<useconds_t>(500 + 700 * round));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone before the file is read. It also clears the child's
        // process entry, so that its id no longer counts as a living process when the leftovers
        // are swept.
        waitpid(child, &status, 0);
        const std::string content = slurpFiles(folder() / "10001sporty.jpg");
        // A file cut short would fail here. The check stops the test because content.front() below
        // needs at least one byte.
        ASSERT_EQ(content.size(), oldBytes.size());
        EXPECT_TRUE(content.find_first_not_of(content.front()) == std::string::npos) << "a mixed file";
    }
    // Temporaries of live processes stay (the parent of this test runs); other names are never touched.
    const std::string living = ".a.jpg" + std::string(".tmp-") + std::to_string(getppid()) + "-1";
    // Names that come close to the temporary form without having it: an ordinary file, a hidden
    // one, one with nothing after the mark, and one whose process id is not a number.
    for (const char* keep : {"10001kid.txt", ".hidden", ".x.tmp-", ".x.tmp-12a-1"})
        std::ofstream(folder() / keep) << "keep";
    std::ofstream(folder() / living) << "writing";
    Files::removeLeftoverTemporaries();
    // The exact listing checks both sides: the killed writers' temporaries are gone, and the five
    // files made above are still there beside the photo.
    EXPECT_EQ(entries(), (std::vector<std::string>{".a.jpg.tmp-" + std::to_string(getppid()) + "-1", ".hidden",
                                                   ".x.tmp-", ".x.tmp-12a-1", "10001kid.txt", "10001sporty.jpg"}));
}
