// Runs the game executable itself: exit codes and what a failed run leaves on disk are the point.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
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
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs a short headless scene with the given extra options. With fileSizeLimit the game may not
    // write files larger than that, as on a disk that is full.
    RunResult run(std::vector<std::string> extra, std::optional<rlim_t> fileSizeLimit = std::nullopt) {
        std::vector<std::string> args = {MS_GAME_EXECUTABLE, "--headless", "--scene",    "EngineSample",
                                         "--frames",         "3",          "--fixed-dt", "0.02",
                                         "--size",           "160x100",    "--data-dir", (dir_ / "data").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        // The output comes through a pipe, so a file size limit does not cut the log short.
        int out[2];
        if (pipe(out) != 0)
            return {};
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
            alarm(kRunSecondsLimit);
            std::vector<char*> argv;
            for (std::string& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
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
