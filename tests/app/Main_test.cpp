// Runs the game executable itself: exit codes and what a failed run leaves on disk are the point.

#include <gtest/gtest.h>

#include <elf.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A run that takes longer than this is stuck (a script read that blocks) and is killed.
constexpr unsigned kRunSecondsLimit = 60;

struct RunResult {
    int exitCode = -1; // -1: killed by a signal
    std::string log;   // standard output and error together
};

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t countLines(const std::string& log, const std::string& prefix) {
    std::size_t n = 0;
    for (std::size_t at = log.find(prefix); at != std::string::npos; at = log.find(prefix, at + 1))
        if (at == 0 || log[at - 1] == '\n')
            ++n;
    return n;
}

class GameRun : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::path(MS_BINARY_DIR) / "test-output" / "app" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "data");
        tmp_ = dir_.string() + ".tmp";
        fs::remove_all(tmp_);
        fs::create_directories(tmp_);
    }
    void TearDown() override {
        fs::remove_all(dir_);
        fs::remove_all(tmp_);
    }

    // Runs a short headless scene with the given extra options. With fileSizeLimit the game may not
    // write files larger than that, as on a disk that is full.
    RunResult run(std::vector<std::string> extra, std::optional<rlim_t> fileSizeLimit = std::nullopt,
                  unsigned secondsLimit = kRunSecondsLimit) {
        std::vector<std::string> args = {MS_GAME_EXECUTABLE, "--headless", "--scene",    "EngineSample",
                                         "--frames",         "3",          "--fixed-dt", "0.02",
                                         "--size",           "160x100",    "--data-dir", (dir_ / "data").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        // The output comes through a pipe, so a file size limit does not cut the log short.
        int out[2];
        if (pipe(out) != 0)
            return {};
        // The child gets everything made before the fork and only makes system calls until it runs the
        // game: a thread of this process may have held the allocator's lock at the moment of the fork.
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        // Temporary folders the game makes land here, where a test can see whether they were cleared.
        std::string tmpVar = "TMPDIR=";
        tmpVar += tmp_.string();
        std::vector<char*> envp;
        for (char** e = environ; *e != nullptr; ++e)
            if (std::string_view(*e).substr(0, 7) != "TMPDIR=")
                envp.push_back(*e);
        envp.push_back(tmpVar.data());
        envp.push_back(nullptr);
        pid_t pid = fork();
        if (pid == 0) {
            dup2(out[1], STDOUT_FILENO);
            dup2(out[1], STDERR_FILENO);
            close(out[0]);
            close(out[1]);
            if (fileSizeLimit) {
                signal(SIGXFSZ, SIG_IGN); // a write past the limit then fails instead of killing the game
                rlimit lim{*fileSizeLimit, *fileSizeLimit};
                setrlimit(RLIMIT_FSIZE, &lim);
            }
            alarm(secondsLimit);
            execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
        close(out[1]);
        RunResult r;
        char chunk[4096];
        for (ssize_t n; (n = read(out[0], chunk, sizeof chunk)) != 0;) {
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                break;
            r.log.append(chunk, static_cast<std::size_t>(n));
        }
        close(out[0]);
        int status = 0;
        if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
            r.exitCode = WEXITSTATUS(status);
        return r;
    }

    fs::path write(const std::string& name, const std::string& text) {
        fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }

    std::vector<std::string> entries(const fs::path& folder) const {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(folder))
            out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

    fs::path dir_;
    fs::path tmp_; // the game's TMPDIR
};

} // namespace

TEST_F(GameRun, ABadScriptStopsTheRunWithOneLineNamingFileAndLine) {
    const fs::path fifo = dir_ / "fifo.txt";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        fs::path script;
        std::string expected; // the error line names the file, and the line where there is one
    };
    const std::vector<Case> cases = {
        {write("huge-number.txt", "wait 0.02\nkey f99999999999999999999\n"), "huge-number.txt line 2"},
        {write("unknown.txt", "press 1 1\nrelease\njump\n"), "unknown.txt line 3"},
        {dir_ / "missing.txt", "missing.txt"},
        {fifo, "fifo.txt"}, // once the game waited here for a writer
        {"/dev/zero", "/dev/zero"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script.string());
        RunResult r = run({"--script", c.script.string()});
        EXPECT_EQ(r.exitCode, 2) << r.log;
        EXPECT_EQ(countLines(r.log, "Error: "), 1u) << r.log;
        EXPECT_NE(r.log.find(c.expected), std::string::npos) << r.log;
    }
    const RunResult good = run({"--script", write("good.txt", "press 50% 50%\nwait 0.02\nrelease\n").string()});
    EXPECT_EQ(good.exitCode, 0) << good.log;
}

TEST_F(GameRun, AScreenshotThatCannotBeWrittenKeepsTheOldPictureAndFailsTheRun) {
    const fs::path shot = write("shot.png", "the old picture");
    // The picture is larger than the limit, so the write stops part way, as on a full disk.
    const RunResult r = run({"--screenshot", shot.string()}, 512);
    EXPECT_EQ(r.exitCode, 1) << r.log;
    EXPECT_EQ(countLines(r.log, "Error: "), 1u) << r.log;
    EXPECT_NE(r.log.find("shot.png"), std::string::npos) << r.log;
    EXPECT_EQ(slurp(shot), "the old picture");
    EXPECT_EQ(entries(dir_), (std::vector<std::string>{"data", "shot.png"})); // no half-written file

    const RunResult ok = run({"--screenshot", shot.string()});
    EXPECT_EQ(ok.exitCode, 0) << ok.log;
    EXPECT_EQ(slurp(shot).substr(1, 3), "PNG");
}

TEST_F(GameRun, ScreenshotsIntoAFolderThatCannotBeMadeFailTheRun) {
    // A regular file where a folder is wanted stops every write, for root as well.
    const fs::path blocker = write("blocker", "a file");
    struct Case {
        const char* option;
        fs::path target;
    };
    const Case cases[] = {
        {"--screenshots", blocker / "shots"},
        {"--screenshot", blocker / "shot.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        const RunResult r = run({c.option, c.target.string(), "--every", "1"});
        EXPECT_EQ(r.exitCode, 1) << r.log;
        EXPECT_NE(r.log.find("Error: "), std::string::npos) << r.log;
        EXPECT_NE(r.log.find(blocker.string()), std::string::npos) << r.log;
    }
    const RunResult ok = run({"--screenshots", (dir_ / "shots").string(), "--every", "1"});
    EXPECT_EQ(ok.exitCode, 0) << ok.log;
    EXPECT_EQ(entries(dir_ / "shots"),
              (std::vector<std::string>{"frame_000001.png", "frame_000002.png", "frame_000003.png"}));
}

TEST_F(GameRun, APlaySceneOpenedWithALookNameWearsThatLook) {
    const fs::path data = dir_ / "data";
    RunResult first = run({"--scene", "s_sporty", "--frames", "20", "--keep-look", "10001sporty.jpg"});
    ASSERT_EQ(first.exitCode, 0) << first.log;
    std::string look = slurp(data / "10001sporty.txt");
    ASSERT_NE(look.find("\"show_blanket\":100"), std::string::npos);
    // The child had put on a blanket and sprayed the body blue.
    look.replace(look.find("\"show_blanket\":100"), 18, "\"show_blanket\":2");
    const std::size_t body = look.find("\"body_color\":[");
    look.replace(body, look.find(']', body) - body + 1, "\"body_color\":[0.2,0.4,1.0]");
    std::ofstream(data / "10001sporty.txt", std::ios::binary) << look;

    RunResult second =
        run({"--scene", "s_sporty", "--frames", "40", "--look", "10001sporty.jpg", "--keep-look", "10002sporty.jpg"});
    ASSERT_EQ(second.exitCode, 0) << second.log;
    const std::string kept = slurp(data / "10002sporty.txt");
    EXPECT_NE(kept.find("\"show_blanket\":2"), std::string::npos) << kept.substr(0, 200);
    EXPECT_NE(kept.find("\"body_color\":[0.2,0.4,1.0]"), std::string::npos);

    // A name that would leave the data folder is refused.
    RunResult refused = run({"--scene", "s_sporty", "--look", "../10001sporty.jpg", "--keep-look", "../x.jpg"});
    EXPECT_EQ(refused.exitCode, 1) << refused.log;
    EXPECT_NE(refused.log.find("refused the name \"../10001sporty.jpg\""), std::string::npos) << refused.log;
    EXPECT_FALSE(fs::exists(dir_ / "x.txt"));
}

// The lines of a run that report a problem.
std::size_t problemLines(const std::string& log) { return countLines(log, "Error: ") + countLines(log, "Warning: "); }

TEST_F(GameRun, HostileOptionValuesGiveOneErrorLineAndExitTwo) {
    const fs::path notAFolder = write("not-a-folder", "a file");
    struct Case {
        std::vector<std::string> args;
        std::string expected; // what the one error line names
    };
    const std::vector<Case> cases = {
        {{"--size", "0x0"}, "\"0x0\""},
        {{"--size", "99999x720"}, "\"99999x720\""},
        {{"--size", "1280x"}, "\"1280x\""},
        {{"--size", "-1280x720"}, "\"-1280x720\""},
        {{"--size", "1280x720x3"}, "\"1280x720x3\""},
        {{"--size"}, "--size needs a value"},
        {{"--scene", "NoSuchScene"}, "no scene \"NoSuchScene\"; scenes: "},
        {{"--scene", ""}, "--scene needs a value"},
        // A newline in a value must not split the error into two lines.
        {{"--scene", "Menu\nError: forged"}, "no scene \"Menu?Error: forged\""},
        {{"--script", ""}, "--script needs a value"},
        {{"--script", dir_.string()}, dir_.string()},
        {{"--lang", "zz"}, "--lang wants a language such as en, de, jp, zh_tw or German, not \"zz\""},
        {{"--lang", ""}, "--lang needs a value"},
        {{"--lang", "de\nfr"}, "not \"de?fr\""},
        {{"--data-dir", ""}, "--data-dir needs a value"},
        {{"--data-dir", notAFolder.string()}, "--data-dir \"" + notAFolder.string() + "\" is not a folder"},
        {{"--frames", "many"}, "--frames wants a whole number"},
        {{"--bogus"}, "unknown option \"--bogus\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front() + " " + (c.args.size() > 1 ? c.args[1] : "<none>"));
        const RunResult r = run(c.args);
        EXPECT_EQ(r.exitCode, 2) << r.log;
        EXPECT_EQ(problemLines(r.log), 1u) << r.log;
        EXPECT_EQ(countLines(r.log, "Error: "), 1u) << r.log;
        EXPECT_NE(r.log.find(c.expected), std::string::npos) << r.log;
    }
    EXPECT_EQ(slurp(notAFolder), "a file");
    EXPECT_TRUE(entries(dir_ / "data").empty());
}

TEST_F(GameRun, LanguageCodesOfTheMenuNamesAndLocalesAreAccepted) {
    // The menu's own codes are no locale codes ("jp", "dk", "se", "thai"); each must reach the game.
    struct Case {
        const char* lang;
        const char* code; // the language the loading screen settles on
    };
    const Case cases[] = {
        {"jp", "jp"},       {"dk", "dk"},          {"se", "se"},     {"thai", "thai"},
        {"zh_tw", "zh_tw"}, {"de_DE.UTF-8", "de"}, {"German", "de"}, {"en", "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        const RunResult r = run({"--lang", c.lang, "--scene", "LoadingScene", "--frames", "1"});
        EXPECT_EQ(r.exitCode, 0) << r.log;
        EXPECT_NE(r.log.find(std::string("sys language ") + c.code + "\n"), std::string::npos) << r.log;
    }
}

TEST_F(GameRun, AnUnwritableDataFolderIsReportedOnceAndTheGamePlaysWithoutSaving) {
    // A data folder below a regular file can never be made, for root as well.
    const fs::path blocker = write("blocker", "a file");
    const fs::path unwritable = blocker / "data";
    // The banner screen stores its count at every start.
    const RunResult r = run({"--data-dir", unwritable.string(), "--scene", "BannerDemo", "--frames", "5"});
    EXPECT_EQ(r.exitCode, 0) << r.log;
    EXPECT_EQ(problemLines(r.log), 1u) << r.log;
    EXPECT_NE(r.log.find("Warning: manestreet: cannot write in the data folder \"" + unwritable.string()),
              std::string::npos)
        << r.log;
    EXPECT_NE(r.log.find("playing without saving"), std::string::npos) << r.log;
    EXPECT_NE(r.log.find("[BannerModel::Save]"), std::string::npos) << r.log; // the game did try to save
    EXPECT_EQ(slurp(blocker), "a file");
    EXPECT_TRUE(entries(tmp_).empty()); // the stand-in folder went with the run

    // The same scene with a folder it can write keeps its count.
    const RunResult ok = run({"--scene", "BannerDemo", "--frames", "5"});
    EXPECT_EQ(ok.exitCode, 0) << ok.log;
    EXPECT_EQ(problemLines(ok.log), 0u) << ok.log;
    EXPECT_NE(slurp(dir_ / "data" / "settings.json").find("BANNER"), std::string::npos);
}

TEST_F(GameRun, TwoMinutesOfRandomPlayEndCleanlyWithBoundedObjectsAndMemory) {
    // Two minutes of game time of seeded gestures from the start-up film on, through the menu and the
    // play scenes the taps on the live buttons reach; the sanitizer build runs it too.
    constexpr unsigned kRandomPlayRunLimit = 900; // wall seconds, for the sanitizer build on a busy machine
#if !defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "runs in the sanitizer build (scripts/test.sh), where a fault of memory shows";
#endif
    const RunResult r =
        run({"--scene", "Startup", "--random-play", "1", "--seconds", "120", "--frames", "6000", "--size", "320x200"},
            std::nullopt, kRandomPlayRunLimit);
    EXPECT_EQ(r.exitCode, 0) << r.log.substr(r.log.size() > 4000 ? r.log.size() - 4000 : 0);
    EXPECT_EQ(countLines(r.log, "Error: "), 0u) << r.log;
    const std::size_t at = r.log.find("random play: ");
    ASSERT_NE(at, std::string::npos) << r.log;
    const std::string report = r.log.substr(at, r.log.find('\n', at) - at);
    int gestures = 0, aimed = 0, changes = 0, restarts = 0, objects = 0, mib = 0;
    ASSERT_EQ(std::sscanf(report.c_str(),
                          "random play: %d gestures (%d aimed at colliders), %d scene changes, %d restarts after a "
                          "quit; max live objects %d, max resident memory %d MiB",
                          &gestures, &aimed, &changes, &restarts, &objects, &mib),
              6)
        << report;
    std::printf("%s\n", report.c_str()); // the figures, for the log of the test run
    EXPECT_GT(gestures, 100) << report;
    EXPECT_GT(aimed, 0) << report;
    EXPECT_GE(changes, 3) << report; // past the start-up film and the menu into the game
    // A play scene holds about two thousand objects; a leak of objects per gesture or scene change would
    // pass these bounds within the run.
    EXPECT_LT(objects, 4000) << report;
    EXPECT_LT(mib, 2048) << report;
}

// The start-up benchmark reads this line: once, after the first frame, with a wall clock between the
// launch and the exit of the run.
TEST_F(GameRun, TheStartupClockIsPrintedOnceAfterTheFirstFrame) {
    using std::chrono::duration_cast;
    using std::chrono::microseconds;
    using std::chrono::system_clock;
    const long long before = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    const RunResult r = run({"--startup-clock"});
    const long long after = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    ASSERT_EQ(r.exitCode, 0) << r.log;
    const std::string marker = "first frame drawn at ";
    EXPECT_EQ(countLines(r.log, marker), 1u) << r.log;
    const std::size_t at = r.log.find(marker);
    ASSERT_NE(at, std::string::npos) << r.log;
    const long long drawn = std::stoll(r.log.substr(at + marker.size()));
    EXPECT_GT(drawn, before);
    EXPECT_LT(drawn, after);
    EXPECT_EQ(countLines(run({}).log, marker), 0u) << "only when asked";
}

namespace {

// The shared libraries the executable names as needed (its ELF dynamic section), in file order.
std::vector<std::string> neededLibraries(const fs::path& exe) {
    const std::string bytes = slurp(exe);
    std::vector<std::string> needed;
    if (bytes.size() < sizeof(Elf64_Ehdr) || bytes.compare(0, SELFMAG, ELFMAG) != 0)
        return needed;
    const auto* header = reinterpret_cast<const Elf64_Ehdr*>(bytes.data());
    const auto* sections = reinterpret_cast<const Elf64_Shdr*>(bytes.data() + header->e_shoff);
    for (int i = 0; i < header->e_shnum; ++i) {
        if (sections[i].sh_type != SHT_DYNAMIC)
            continue;
        const char* strings = bytes.data() + sections[sections[i].sh_link].sh_offset;
        const auto* entries = reinterpret_cast<const Elf64_Dyn*>(bytes.data() + sections[i].sh_offset);
        for (std::size_t e = 0; e < sections[i].sh_size / sizeof(Elf64_Dyn) && entries[e].d_tag != DT_NULL; ++e)
            if (entries[e].d_tag == DT_NEEDED)
                needed.emplace_back(strings + entries[e].d_un.d_val);
    }
    return needed;
}

} // namespace

// Every library the executable links is mapped and relocated before main() runs, with everything it
// pulls in; the film and network libraries (about a hundred with their dependencies) are opened on
// first use instead, so a start does not pay for them.
TEST(GameLinks, FilmAndNetworkLibrariesAreNotLoadedAtStart) {
    const std::vector<std::string> needed = neededLibraries(MS_GAME_EXECUTABLE);
    ASSERT_FALSE(needed.empty()) << "no dynamic section read from " << MS_GAME_EXECUTABLE;
    auto links = [&needed](const std::string& stem) {
        return std::any_of(needed.begin(), needed.end(), [&stem](const std::string& n) { return n.starts_with(stem); });
    };
    EXPECT_TRUE(links("libSDL2-2.0.so")) << "the reader finds what the game does link";
    for (const char* lib : {"libavformat.so", "libavcodec.so", "libavutil.so", "libswscale.so", "libcurl"})
        EXPECT_FALSE(links(lib)) << lib;
}
