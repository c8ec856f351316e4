/*
 * Checks that settings survive saving and reloading, and that a damaged, unreadable or unwritable
 * settings file never costs the player more than it must. Setters change values in memory, save
 * writes them to settings.json in the data folder, and reload forgets the memory so the next
 * getter reads the disk again. The tests therefore put a file in place, call reload, and only then
 * start capturing the log. The fixture gives each test its own empty folder, since the settings
 * are static state.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>

#include "StorageTest.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

using SettingsTest = StorageTest;

// Writes past Settings, replacing whatever the file held, so a test can plant exact bytes.
void writeRaw(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Reads the bytes unchanged. A file that cannot be opened gives an empty string rather than an
// error.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST_F(SettingsTest, ValuesSurviveSaveAndReload) {
    Settings::setInt("photonumber", 10001);
    Settings::setFloat("volume", 0.35f);
    Settings::setString("daycount", "2024-05-01 10:00:00");
    // Quotes, backslashes and non-ASCII letters must all survive being stored inside a JSON
    // string.
    Settings::setString("BANNER", "{\"bannerIndex\":2,\"text\":\"Grüße \\\"x\\\"\"}");
    ASSERT_TRUE(Settings::save());
    EXPECT_EQ(entries(), (std::vector<std::string>{"settings.json"})); // the temporary file is gone

    Settings::reload();
    EXPECT_EQ(Settings::getInt("photonumber"), 10001);
    // The comparison is exact, so the stored text needs enough digits to give back the same float.
    EXPECT_EQ(Settings::getFloat("volume"), 0.35f);
    EXPECT_EQ(Settings::getString("daycount"), "2024-05-01 10:00:00");
    EXPECT_EQ(Settings::getString("BANNER"), "{\"bannerIndex\":2,\"text\":\"Grüße \\\"x\\\"\"}");

    // A getter of another type gives its default; ints read as floats.
    EXPECT_EQ(Settings::getInt("volume", -1), -1);
    EXPECT_EQ(Settings::getString("photonumber", "none"), "none");
    EXPECT_EQ(Settings::getFloat("photonumber"), 10001.0f);
    EXPECT_EQ(Settings::getInt("absent", 7), 7);
    EXPECT_FALSE(Settings::hasKey("absent"));
    EXPECT_TRUE(Settings::hasKey("daycount"));
}

TEST_F(SettingsTest, SettersDoNotWriteUntilSaved) {
    Settings::setInt("openTimes", 3);
    EXPECT_TRUE(Settings::dirty());
    EXPECT_FALSE(fs::exists(folder() / "settings.json"));
    Settings::reload(); // a crash before save() loses the change
    EXPECT_FALSE(Settings::hasKey("openTimes"));

    // With auto save on, the setter itself writes, so nothing is dirty afterwards and reload finds
    // the 4. The fixture turns this off again in TearDown, as it would carry over to other tests.
    Settings::setAutoSave(true);
    Settings::setInt("openTimes", 4);
    EXPECT_FALSE(Settings::dirty());
    Settings::reload();
    EXPECT_EQ(Settings::getInt("openTimes"), 4);
}

TEST_F(SettingsTest, DeletionsPersistAfterSave) {
    Settings::setInt("haveRated", 1);
    Settings::setInt("BGCount", 2);
    // This save puts both keys on disk, so the later check proves that a deletion rewrites the
    // file and leaves the other key alone.
    ASSERT_TRUE(Settings::save());
    Settings::deleteKey("haveRated");
    ASSERT_TRUE(Settings::save());
    Settings::reload();
    EXPECT_FALSE(Settings::hasKey("haveRated"));
    EXPECT_EQ(Settings::getInt("BGCount"), 2);

    Settings::deleteAll();
    ASSERT_TRUE(Settings::save());
    Settings::reload();
    EXPECT_FALSE(Settings::hasKey("BGCount"));
}

TEST_F(SettingsTest, CorruptFileIsKeptAsideAndDefaultsApply) {
    // Truncated JSON, an array, an empty file, a bare string and binary bytes. The array and the
    // string are valid JSON, yet count as corrupt because the top level must be an object.
    const std::vector<std::string> broken = {"{\"photonumber\": 10", "[1, 2, 3]", "", "\"just text\"", "\x89PNG\r\n"};
    for (std::size_t i = 0; i < broken.size(); ++i) {
        SCOPED_TRACE(i);
        writeRaw(folder() / "settings.json", broken[i]);
        Settings::reload();
        // Capture starts after reload, so the single error counted below comes from the getter:
        // the file is read on first use.
        LogCapture log;
        EXPECT_EQ(Settings::getInt("photonumber", 10000), 10000);
        EXPECT_EQ(log.count(LogLevel::Error), 1);
        EXPECT_TRUE(log.contains("corrupt"));
        // Files set aside earlier stay in the folder and their names are not reused, so the suffix
        // climbs with each round: corrupt-1 for i = 0, up to corrupt-5 for i = 4.
        std::string aside = "settings.json.corrupt-" + std::to_string(i + 1);
        EXPECT_TRUE(log.contains(aside));
        EXPECT_EQ(slurp(folder() / aside), broken[i]);
        EXPECT_FALSE(fs::exists(folder() / "settings.json"));

        // Play goes on: new values save into a fresh file.
        Settings::setInt("photonumber", 10001);
        ASSERT_TRUE(Settings::save());
        Settings::reload();
        EXPECT_EQ(Settings::getInt("photonumber"), 10001);
    }
}

TEST_F(SettingsTest, UnreadableFileIsSetAsideBeforeTheNextSave) {
    // Each is something a save would overwrite or a read would hang on; all of these fail as root too.
    struct Case {
        const char* name;
        // Creates the obstacle at the path where settings.json belongs.
        std::function<void(const fs::path&)> make;
        const char* reason;
    };
    // The reason is text the log must contain. The large file is well-formed JSON of a little over
    // 5 MiB (5 << 20 = 5242880 letters), so only its size can cause the refusal.
    const std::vector<Case> cases = {
        {"a pipe", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, "not a regular file"},
        {"a folder",
         [](const fs::path& p) {
             fs::create_directories(p);
             writeRaw(p / "inside.txt", "kept");
         },
         "not a regular file"},
        {"too large to be ours",
         [](const fs::path& p) { writeRaw(p, "{\"x\": \"" + std::string(5u << 20, 'x') + "\"}"); }, "larger than"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const fs::path file = folder() / "settings.json";
        c.make(file);
        Settings::reload();
        LogCapture log;
        EXPECT_EQ(Settings::getInt("photonumber", 10000), 10000);
        ASSERT_EQ(log.count(LogLevel::Error), 1);
        EXPECT_TRUE(log.contains("cannot be read"));
        EXPECT_TRUE(log.contains(c.reason));
        const std::string aside = "settings.json.corrupt-" + std::to_string(i + 1);
        EXPECT_TRUE(log.contains(aside));
        // Looks only at the entry's type, which works alike for a pipe, a folder and a file,
        // without opening it.
        EXPECT_TRUE(fs::exists(fs::symlink_status(folder() / aside)));

        Settings::setInt("photonumber", 10001);
        ASSERT_TRUE(Settings::save());
        Settings::reload();
        EXPECT_EQ(Settings::getInt("photonumber"), 10001);
        // The save above left a regular file here. It must go, or the next case could not create
        // its pipe or folder at the same path.
        fs::remove(file);
    }
    // The folder was the second case, hence corrupt-2. Its content shows that it was moved whole.
    EXPECT_EQ(slurp(folder() / "settings.json.corrupt-2" / "inside.txt"), "kept");
}

TEST_F(SettingsTest, WithoutPermissionToReadTheFileIsSetAside) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file; the other unreadable cases cover this run";
    writeRaw(folder() / "settings.json", R"({"photonumber": 10042})");
    // Takes away reading the file, not renaming it, since a rename depends on the permissions of
    // the folder.
    fs::permissions(folder() / "settings.json", fs::perms::none);
    Settings::reload();
    LogCapture log;
    EXPECT_EQ(Settings::getInt("photonumber", 10000), 10000);
    EXPECT_TRUE(log.contains("cannot be read"));
    Settings::setInt("photonumber", 10001);
    ASSERT_TRUE(Settings::save());
    // The moved file keeps its empty permissions, so the test must grant reading before it can
    // compare the content.
    fs::permissions(folder() / "settings.json.corrupt-1", fs::perms::owner_read);
    EXPECT_EQ(slurp(folder() / "settings.json.corrupt-1"), R"({"photonumber": 10042})");
}

TEST_F(SettingsTest, ValuesOfUnknownTypeAreDroppedWithOneLine) {
    // Whole numbers must fit an int, whose largest value is 2147483647 on this platform: f and g
    // exceed it, while h shows that negatives are fine. The array b and the boolean c have no
    // matching getter type.
    writeRaw(
        folder() / "settings.json",
        R"({"a": 1, "b": [1], "c": true, "d": "x", "e": 1e3, "f": 99999999999, "g": 18446744073709551615, "h": -7})");
    LogCapture log;
    EXPECT_EQ(Settings::getInt("a"), 1);
    EXPECT_EQ(Settings::getString("d"), "x");
    EXPECT_EQ(Settings::getFloat("e"), 1000.0f);
    EXPECT_FALSE(Settings::hasKey("b"));
    EXPECT_FALSE(Settings::hasKey("c"));
    EXPECT_FALSE(Settings::hasKey("f")); // does not fit an int
    EXPECT_FALSE(Settings::hasKey("g"));
    EXPECT_EQ(Settings::getInt("h"), -7);
    // The four dropped values share a single warning that names them all.
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.contains("b, c, f, g"));
    EXPECT_TRUE(fs::exists(folder() / "settings.json")); // not corrupt, so not moved
}

TEST_F(SettingsTest, EachDataFolderHasItsOwnSettings) {
    Settings::setInt("photonumber", 10005);
    ASSERT_TRUE(Settings::save());
    fs::path other = folder() / "other";
    // No reload is called here: changing the folder is enough to switch settings, and switching
    // back finds the saved 10005.
    Files::setDataFolder(other);
    EXPECT_FALSE(Settings::hasKey("photonumber"));
    Files::setDataFolder(folder());
    EXPECT_EQ(Settings::getInt("photonumber"), 10005);
}

TEST_F(SettingsTest, NonFiniteFloatsAreRefused) {
    LogCapture log;
    // JSON has no way to write infinity, so the setter refuses it and the key is never created.
    Settings::setFloat("x", std::numeric_limits<float>::infinity());
    EXPECT_FALSE(Settings::hasKey("x"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "not finite"));
}

TEST_F(SettingsTest, ASaveOnAFullDiskKeepsTheStoredFileAndTheNextSaveWithRoomSucceeds) {
    Settings::setInt("photonumber", 10001);
    Settings::setString("name", "Star");
    ASSERT_TRUE(Settings::save());
    const std::string stored = slurp(folder() / "settings.json");

    Settings::setInt("photonumber", 10002);
    // Makes the new content far larger than the 256 bytes allowed below, so the write must fail
    // partway.
    Settings::setString("name", std::string(4096, 'x'));
    {
        LogCapture log;
        // The limit ends with this block, giving the last save room again. It also ignores
        // SIGXFSZ, which would otherwise kill the process instead of letting the write return an
        // error.
        FileSizeLimit full(256);
        EXPECT_FALSE(Settings::save());
        EXPECT_EQ(log.count(LogLevel::Error) + log.count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.contains("settings.json"));
    }
    // The old file is unchanged byte for byte, so a failed save never touches it.
    EXPECT_EQ(slurp(folder() / "settings.json"), stored);
    EXPECT_EQ(entries(), (std::vector<std::string>{"settings.json"})); // no temporary file left
    // Play goes on with the new values, and they are still to be saved.
    EXPECT_EQ(Settings::getInt("photonumber"), 10002);
    EXPECT_TRUE(Settings::dirty());

    LogCapture log;
    // Nothing is set again before this call: the values kept in memory from the failed save are
    // what gets written.
    EXPECT_TRUE(Settings::save());
    EXPECT_TRUE(log.entries().empty());
    Settings::reload();
    EXPECT_EQ(Settings::getInt("photonumber"), 10002);
    EXPECT_EQ(Settings::getString("name"), std::string(4096, 'x'));
}
