// The built runner (noxclient) with a package whose main script never returns: its frame or
// seconds limit, SIGTERM and SIGINT still end the run, the script's traceback is logged (the
// log back end keeps it in its cache file, which the quit chain writes), and the run quits as
// usual.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/io/ZipClass.h"
#include "core/log/NoxLog.h"
#include "resources/NoxFSFileWriter.h"
#include "support/EngineFixture.h"
#include "support/Poll.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Generous bounds for slow sanitizer builds on a busy machine; by hand a stop takes well under
// a second.
constexpr auto kStartBound = std::chrono::seconds(60);
constexpr auto kExitBound = std::chrono::seconds(30);

// The demo's core configuration names these: data root "nox", script folder "scripts",
// archive "scripts.pkg", internal zip "rreess", log cache "log/clienttrace.txt".
constexpr const char* kSpinningMain =
    "print('spinning main.lua started')\n"
    "local n = 0\n"
    "while true do n = n + 1 end\n";

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class RunnerStopTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = noxtest::MakeTempDir("noxrunner");
        const fs::path built = fs::path(NOX_BINARY_DIR) / "package";
        ASSERT_TRUE(fs::exists(built / "assets")) << "the demo_package target lays out " << built;
        fs::copy(built, root / "package", fs::copy_options::recursive);
        // The demo package with its scripts swapped: the archive holding the spinning main
        // script goes into the internal zip at the script folder, and also where a first run's
        // extraction leaves it, so the run reaches the script in its first frames.
        const fs::path source = root / "src";
        fs::create_directories(source);
        std::ofstream(source / "main.lua") << kSpinningMain;
        const fs::path internal = root / "internal" / "scripts";
        fs::create_directories(internal);
        auto writer = NoxFS::NoxFSFileWriter::GetWriter((internal / "scripts.pkg").string());
        ASSERT_TRUE(writer && writer->WriteFiles(source.string(), {(source / "main.lua").string()}));
        writer->Dispose();
        fs::remove(root / "package" / "assets" / "rreess");
        VelaZip::ZipClass zip;
        zip.ZipFileFromDirectory({VelaZip::ZipData(internal.string())}, (root / "package" / "assets" / "rreess").string(), 6);
        fs::create_directories(root / "data" / "nox" / "scripts");
        fs::copy_file(internal / "scripts.pkg", root / "data" / "nox" / "scripts" / "scripts.pkg");
    }
    void TearDown() override {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // Starts noxclient on the package with the extra options; stdout and stderr go to out.txt.
    void Start(std::vector<std::string> extra) {
        const std::string exe = std::string(NOX_BINARY_DIR) + "/app/noxclient";
        std::vector<std::string> args = {exe, "--package", (root / "package").string(), "--data", (root / "data").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string out = (root / "out.txt").string();
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        if (::posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ASSERT_GT(pid, 0) << "cannot start " << exe;
    }
    std::string Output() const { return ReadText(root / "out.txt"); }
    bool ScriptStarted() const { return Output().find("spinning main.lua started") != std::string::npos; }
    // Waits for the run to end; false (and the process killed) when it outlives the bound.
    bool Exited(int& status) {
        const bool ended = noxtest::PollUntil([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, {}, kExitBound,
                                              std::chrono::milliseconds(5));
        if (ended) pid = -1;
        return ended;
    }
    // Every entry of the log back end's cache file: message, a line break, its stack text.
    std::vector<std::string> LoggedErrors() const {
        const std::string bytes = ReadText(root / "data" / "nox" / "log" / "clienttrace.txt");
        return Ext::Monitor::Log::NoxLog::DecodeCache(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    }
    void ExpectStoppedAndQuit(int status) {
        const std::string out = Output();
        EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0) << "\n" << out;
        EXPECT_NE(out.find("main.lua:3: script stopped: quit requested"), std::string::npos) << out;
        EXPECT_NE(out.find("noxclient quitting after"), std::string::npos) << out;
        // The cache file is written by the quit chain, so finding the entry there shows both.
        bool traceback = false;
        for (const std::string& entry : LoggedErrors()) {
            traceback |= entry.find("script stopped: quit requested") != std::string::npos &&
                         entry.find("stack traceback:") != std::string::npos && entry.find("main.lua:3") != std::string::npos;
        }
        EXPECT_TRUE(traceback) << "no logged entry with the script's traceback";
    }

    fs::path root;
    pid_t pid = -1;
};

// The limit cannot be reached by counting frames while one frame never ends: the runner's
// watchdog stops the script once that frame has outlasted the game time the run had left.
TEST_F(RunnerStopTest, TheRunLimitEndsAScriptThatNeverReturns) {
    // The game side (and its script) starts after the splash's 2 s: the limits lie a little
    // beyond.
    for (const std::vector<std::string>& limit : {std::vector<std::string>{"--frames", "75"},
                                                  std::vector<std::string>{"--seconds", "2.5"}}) {
        SCOPED_TRACE(limit[0]);
        fs::remove_all(root / "data" / "nox" / "log");
        Start(limit);
        int status = 0;
        ASSERT_TRUE(Exited(status)) << "still running\n" << Output();
        ExpectStoppedAndQuit(status);
    }
}

TEST_F(RunnerStopTest, SigtermAndSigintEndAScriptThatNeverReturns) {
    for (int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        fs::remove_all(root / "data" / "nox" / "log");
        Start({"--frames", "100000000"});  // far beyond any bound here
        ASSERT_TRUE(noxtest::PollUntil([&] { return ScriptStarted(); }, {}, kStartBound, std::chrono::milliseconds(5)))
            << Output();
        ::kill(pid, sig);
        int status = 0;
        ASSERT_TRUE(Exited(status)) << "still running\n" << Output();
        ExpectStoppedAndQuit(status);
    }
}

}  // namespace
