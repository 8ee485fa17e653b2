// The whole client as the README's main command plays it (scripts/demo-road.sh: both demo
// servers on loopback, the client from the splash through the launcher's update to the game's
// main road), with a fault on each side: the update server cuts the first patch's download half
// way once, and the game server closes the game connection once after the login and the three
// echoes. Each stage is checked from the client's summary lines and from both servers' records
// of what they were asked and what they received; a second run on the same data folder
// downloads nothing and reads back the stored value.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "ClientProcess.h"
#include "support/EngineFixture.h"

namespace fs = std::filesystem;

namespace noxtest {
namespace {

constexpr const char* kWarningButton = "_velaLoadingUI/Loading/warning/bg/btnGrid/wBtn";

class EndToEndFaultsProcessThreads : public ::testing::Test {
protected:
    void SetUp() override {
        root = MakeTempDir("endtoend");
        // The demo's scripted input, and the warning's confirm button pressed now and then on
        // the launcher's screens (a press while no warning shows is skipped): the cut download
        // waits for it.
        std::string input = ReadText(fs::path(NOX_SOURCE_DIR) / "demo" / "runner-input.json");
        const size_t last = input.rfind(']');
        ASSERT_NE(last, std::string::npos);
        std::string taps;
        for (int frame = 30; frame <= 600; frame += 30)
            taps += ",\n  {\"frame\": " + std::to_string(frame) + ", \"from\": \"start\", \"tap\": \"" + kWarningButton + "\"}";
        input.insert(last, taps);
        std::ofstream(root / "input.json") << input;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // The first run long enough for the fight and the panels on a busy machine (the scripted
    // walks and taps of later frames are the demo road test's); the second only to the game.
    ProcessResult Play(bool faults, int seconds) {
        std::vector<std::string> args;
        if (faults) {
            args.push_back("NOX_UPDATE_SERVER_ARGS=--drop-once res/patch_1.0.0_1.0.1.zip");
            args.push_back("NOX_DEMO_SERVER_ARGS=--close-once-after 4");
        }
        for (const std::string& a :
             {std::string("bash"), std::string(NOX_SOURCE_DIR) + "/scripts/demo-road.sh", std::string(NOX_BINARY_DIR),
              (root / "data").string(), std::string("--seconds"), std::to_string(seconds), std::string("--input"),
              (root / "input.json").string()})
            args.push_back(a);
        return RunProgram("env", args, root);
    }
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
    // The one line that starts with prefix, without its end.
    static std::string Line(const std::string& text, const std::string& prefix) {
        const size_t at = text.find(prefix);
        if (at == std::string::npos) return "";
        return text.substr(at, text.find('\n', at) - at);
    }
    fs::path root;
};

TEST_F(EndToEndFaultsProcessThreads, TheMainRoadRecoversFromACutDownloadAndALostConnectionAndASecondRunResumes) {
    const ProcessResult run = Play(true, 35);
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    const std::string& out = run.out;

    // The launcher: the cut patch is reported on the warning, confirmed, resumed from where it
    // stopped, and the chain goes on to its end before the hand-over.
    for (const char* line : {
             "AppSplash: loading the scene 'launcher'",
             "LoadingUI: warning 安装补丁包失败",
             "LoadingUI: confirmed",
             "AppLauncher: installed client 1.0.0, resources 1.0.1",
             "AppLauncher: installed client 1.0.0, resources 1.0.2",
             "AppLauncher: update finished at client 1.0.0, resources 1.0.2",
             "demo: patch note news of patch 1.0.2: the storm zone is open",
         })
        EXPECT_TRUE(Has(out, line)) << line << "\n" << out;
    // The update server's record: one version request, the cut answer (status 0), the rest of
    // the same file by a range from its half, the second patch whole, both reports.
    const std::string update = Line(out, "update server record: ");
    EXPECT_TRUE(Has(update, R"("versionRequests":1,)")) << update;
    EXPECT_TRUE(Has(update, R"("served":[{"path":"res/patch_1.0.0_1.0.1.zip","range":"","status":0},)"
                            R"({"path":"res/patch_1.0.0_1.0.1.zip","range":"bytes=)"))
        << update;
    EXPECT_TRUE(std::regex_search(update, std::regex(R"("range":"bytes=[1-9][0-9]*-","status":206\},)"
                                                     R"(\{"path":"res/patch_1\.0\.1_1\.0\.2\.zip","range":"","status":200\}\])")))
        << update;
    EXPECT_TRUE(Has(update, R"("reports":[{"event":"1",)") && Has(update, R"(},{"event":"2",)")) << update;

    // The game: start-up stages, then the loss reported to the scripts and the reconnection
    // they chose, with a second login that gets the same player back.
    for (const char* line : {
             "Loading: 60%",
             "ConfMgr: ",
             "demo main.lua loaded: handler registered",
             "demo: connect 127.0.0.1:",
             "demo: the game connection was lost (SocketError_",
             "demo: reconnecting in 1 s (attempt 1 of 3)",
             "demo: reconnected after 1 attempt(s)",
         })
        EXPECT_TRUE(Has(out, line)) << line << "\n" << out;
    // The summary of each stage.
    for (const char* line : {
             "demo summary: connected yes\n",
             "demo summary: player id 10001\n",
             "demo summary: logins 2, connection lost 1, reconnected 1\n",
             "demo summary: stored value demoRuns=1 (last run left nothing)\n",
             "demo summary: maps m1, demo_map loaded, navigation map demo true\n",
             "demo summary: hero 10001 from the login reply, roles created 2, parts arrived 5\n",
             "demo summary: fight hit state true, blood bar 0.6, bullet reached true, effects 4 played 4 ended, "
             "ground warning shown true removed true\n",
             "demo summary: panels opened settings, bag, chat\n",
             "demo summary: character screen model shown true, turned true, given back true\n",
             "demo summary: cut-scene camera path flown true, story ended true, main camera handed back true\n",
             "demo summary: camera follows walker true,",
             "demo: command 28 onCloseGame()",
             "demo: quit",
         })
        EXPECT_TRUE(Has(out, line)) << line << "\n" << out;
    // The only error is the socket's own report of the server's close (an end of stream, or a
    // reset should the close meet bytes of the client's on their way).
    std::smatch error;
    std::string rest = out;
    std::vector<std::string> errors;
    while (std::regex_search(rest, error, std::regex(R"(\[Error\][^\n]*)"))) {
        errors.push_back(error.str());
        rest = error.suffix();
    }
    ASSERT_EQ(errors.size(), 1u) << out;
    EXPECT_TRUE(errors[0] == "[Error] tcp stream ended by the server (receive bytes 0)" ||
                errors[0].rfind("[Error] tcp read error: ", 0) == 0)
        << errors[0];

    // The client's message counts against the game server's record: every beat answered, one
    // login on each connection for the same account and player, the echoes on the first, the
    // closed connection counted, nothing ignored.
    std::smatch beat;
    ASSERT_TRUE(std::regex_search(out, beat, std::regex(R"(demo summary: heartbeats (\d+), answered (\d+))"))) << out;
    const int beats = std::stoi(beat[1]);
    EXPECT_GE(beats, 1);
    EXPECT_EQ(beat[2], beat[1]);
    const std::string messages = std::to_string(5 + beats);
    EXPECT_TRUE(Has(out, "demo summary: messages sent " + messages + ", received " + messages +
                             " (echoes 3 of 3 back intact)"))
        << out;
    const std::string pings = std::to_string(beats);
    EXPECT_EQ(Line(out, "demo server record: "),
              R"(demo server record: {"connections":2,"logins":["demo","demo"],"playerIds":[10001,10001],)"
              R"("received":{"1001":2,"1003":3,"1005":)" +
                  pings + R"(},"echoes":3,"pings":)" + pings + R"(,"dropped":1,"ignored":0})");

    // A second run, fault-free: nothing downloaded, the stored value read back.
    const ProcessResult second = Play(false, 7);
    ASSERT_EQ(second.code, 0) << second.out << second.err;
    EXPECT_FALSE(Has(second.out, "AppLauncher: installed")) << second.out;
    EXPECT_TRUE(Has(second.out, R"("served":[])")) << second.out;
    EXPECT_TRUE(Has(second.out, "AppLauncher: update finished at client 1.0.0, resources 1.0.2")) << second.out;
    EXPECT_TRUE(Has(second.out, "demo summary: stored value demoRuns=2 (last run left 1)")) << second.out;
    EXPECT_TRUE(Has(second.out, "demo summary: logins 1, connection lost 0, reconnected 0")) << second.out;
    EXPECT_TRUE(Has(second.out, R"("dropped":0,"ignored":0})")) << second.out;
}

}  // namespace
}  // namespace noxtest
