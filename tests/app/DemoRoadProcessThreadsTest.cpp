// The demo's main road end to end, as the README's main command plays it: the demo game server
// on loopback and the client on the demo package (scripts/demo-road.sh), run twice on one data
// folder. The client's summary and the server's own record must tell the same story, and the
// stored value must come back on the second run.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

#include "ClientProcess.h"
#include "support/EngineFixture.h"

namespace fs = std::filesystem;

namespace noxtest {
namespace {

class DemoRoadProcessThreads : public ::testing::Test {
protected:
    void SetUp() override { root = MakeTempDir("demoroad"); }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // 25 s on the wall clock: the scripted input counts frames from the game's start, and on a
    // busy machine the joystick and button at frames 303 and 316 come late in a 15 s run.
    ProcessResult Play() {
        return RunProgram("bash",
                          {std::string(NOX_SOURCE_DIR) + "/scripts/demo-road.sh", NOX_BINARY_DIR,
                           (root / "data").string(), "--seconds", "25"},
                          root);
    }
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
    fs::path root;
};

TEST_F(DemoRoadProcessThreads, TheClientLogsInExchangesMessagesKeepsTheHeartbeatAndRemembersItsRun) {
    ProcessResult first = Play();
    ASSERT_EQ(first.code, 0) << first.out << first.err;
    for (const char* line : {
             "demo summary: connected yes",
             "demo summary: player id 10001",
             "demo summary: stored value demoRuns=1 (last run left nothing)",
         })
        EXPECT_TRUE(Has(first.out, line)) << line << "\n" << first.out;
    // The heartbeat runs on the clock, so how many beats a run sees depends on its length: each
    // beat is one more message each way, and every beat must be answered.
    std::smatch beat;
    ASSERT_TRUE(std::regex_search(first.out, beat, std::regex(R"(demo summary: heartbeats (\d+), answered (\d+))")))
        << first.out;
    const int beats = std::stoi(beat[1]);
    EXPECT_GE(beats, 2);
    EXPECT_EQ(beat[2], beat[1]);
    const std::string messages = std::to_string(4 + beats);
    EXPECT_TRUE(Has(first.out, "demo summary: messages sent " + messages + ", received " + messages +
                                   " (echoes 3 of 3 back intact)"))
        << first.out;
    // The server's record: one login of the configured account, the frames the summary counts,
    // none ignored (the check values agree: both sides read the same constants).
    const std::string pings = std::to_string(beats);
    EXPECT_TRUE(Has(first.out, R"(demo server record: {"connections":1,"logins":["demo"],"playerIds":[10001],)"
                               R"("received":{"1001":1,"1003":3,"1005":)" +
                                   pings + R"(},"echoes":3,"pings":)" + pings + R"(,"dropped":0,"ignored":0})"))
        << first.out;
    EXPECT_FALSE(Has(first.out, "[Error]")) << first.out;
    // The settings panel under the runner's scripted taps and typing (demo/runner-input.json):
    // the toggle, the slider, the name's end of edit (spaces made underscores by the
    // validator), the localised labels, and one summary: the second tap on the applied,
    // disabled button does nothing.
    for (const char* line : {
             "demo: settings labels SettingsTitle=设置 SoundLabel=声音 VolumeLabel=音量 NameLabel=名字 ApplyLabel=确定",
             "demo: settings sound off",
             "demo: settings volume 60",
             "demo: settings volume 70",
             "demo: settings name end edit 'demo_hero名字'",
             "demo: settings sound on",
             "demo summary: settings sound=on volume=70 name='demo_hero名字'",
         })
        EXPECT_TRUE(Has(first.out, line)) << line << "\n" << first.out;
    EXPECT_EQ(first.out.find("demo summary: settings"), first.out.rfind("demo summary: settings")) << first.out;
    // The chat panel: the chat line broken to 300 px (the link's markup counts, the face code
    // is one 24 px picture), a tap on the link's first character gives the link name as text,
    // and a tap on the overlay that ignores raycasts reaches the send button beneath it.
    for (const char* line : {
             "demo: chat line broken to 300 px: <a href=guild_7>加入公会</a>欢 | 迎来到新手村[微笑]今晚八点一起去 | 打副本吧",
             "demo: chat link guild_7",
             "demo: chat send tapped through the overlay",
         })
        EXPECT_TRUE(Has(first.out, line)) << line << "\n" << first.out;
    // The player camera follows the walker, the runner's swipe turns it by 10 steps of 5 degrees,
    // and the occlusion box between it and the walker's start fades the pillar.
    EXPECT_TRUE(Has(first.out, "demo: the camera follows walker 10003: true")) << first.out;
    EXPECT_TRUE(Has(first.out, "turned by 50 degrees, faded boxes seen 1")) << first.out;
    // The hero is the main player of the login reply: the runner's drag on the joystick walks
    // it north-east of its landing point and its release stops it there; the tap on the button
    // walks it to the clicked point, where its navigation ends (command 9).
    for (const char* line : {"demo: main player 10001 created from the login reply",
                             "demo: main player 10001 joystick held, running: true",
                             "demo: command 9 NavigateReached()",
                             "demo: main player 10001 reached the clicked point at (9.0, 5.0)"})
        EXPECT_TRUE(Has(first.out, line)) << line << "\n" << first.out;
    const std::string released = "demo: main player 10001 joystick released: walked from (3.0, 2.0) to (";
    const size_t at = first.out.find(released);
    ASSERT_NE(at, std::string::npos) << first.out;
    float x = 0, z = 0;
    ASSERT_EQ(std::sscanf(first.out.c_str() + at + released.size(), "%f, %f", &x, &z), 2) << first.out;
    EXPECT_GT(x, 3.5f);
    EXPECT_GT(z, 2.5f);
    // The walker's projected shadow follows it while the camera shakes, fades out and in (each
    // fade reaches the script as command 30) and the scan wave spreads and runs back.
    for (const char* line : {
             "demo: shadow follows walker 10003: true",
             "demo: command 30 onCameraFade(0, 0.4",
             "demo: command 30 onCameraFade(1, 0.4",
             "demo: scan closing",
             "demo summary: camera effects shadow true under the walker",
             "shook true, fades 2, scan wave over 100 true, closed true",
         })
        EXPECT_TRUE(Has(first.out, line)) << line << "\n" << first.out;
    // The page view: 3 views over 10 pages on page 1, the scripted drag to the left snaps to
    // page 2, and the grid's rows fold and unfold.
    for (const char* line : {
             "demo: pages view 3 made (3)",
             "demo: pages ShowPageBar 10 1",
             "demo: pages ShowPageBar 10 2",
             "demo: pages grid rows folded",
             "demo: pages grid rows unfolded",
         })
        EXPECT_TRUE(Has(first.out, line)) << line << "\n" << first.out;
    // The bag: a limit scroll of 100 entries over 7 views and a recycling list through the
    // plug-in, each flung upwards by the runner. A limit view shows every 7th entry, so view 1
    // showing entry 8 is its first re-bind; entry 20 is past what the fling's own 600 units
    // bring into view, so only the lists' inertia after the release reaches it.
    for (const char* line : {
             "demo: bag limit view 7 made (6)",
             "demo: bag limit view 1 shows entry 1\n",
             "demo: bag limit view 7 shows entry 7\n",
             "demo: bag list view 6 made (BagListItem",
             "demo: bag list view 1 shows entry 1\n",
             "demo: bag open",
             "noxclient: fling on \"BagLimit\" by (0.000000, 600.000000)",
             "noxclient: fling on \"BagList\" by (0.000000, 600.000000)",
             "demo: bag limit view 1 shows entry 8\n",
             "demo: bag limit reached entry",
             "demo: bag list reached entry",
         })
        EXPECT_TRUE(Has(first.out, line)) << line << "\n" << first.out;
    // The recycling list makes one cell more than its 360-unit window holds 60-unit cells.
    EXPECT_FALSE(Has(first.out, "demo: bag list view 8 made")) << first.out;
    EXPECT_TRUE(Has(first.out, "over 7 views")) << first.out;

    // Role parts: the mounted player's and the footman's parts each reach the scripts as
    // command 22, and each part hangs where its role's state puts it.
    for (const char* line : {
             "demo: command 22 onPartLoadComplete(10005, 3)",
             "demo: command 22 onPartLoadComplete(10005, 4)",
             "demo: command 22 onPartLoadComplete(10005, 5)",
             "demo: command 22 onPartLoadComplete(10005, 2)",
             "demo: command 22 onPartLoadComplete(10006, 4)",
             "demo: parts rider 10005: saddle holds role_1003, weapon2 holds weapon_5001, hest holds wing_5101",
             "demo: parts footman 10006: weapon holds weapon_5001, weapon2 holds nothing",
         })
        EXPECT_TRUE(Has(first.out, line)) << line << "\n" << first.out;

    // The character screen shows the main player's model in a model view: the image takes the
    // camera's texture when the body has loaded (turned as asked before it came), the runner's
    // drag of 90 px to the left turns it 90 degrees, and closing the screen gives the camera,
    // the body and its weapon back.
    for (const char* line : {
             "demo: character screen open (prefabs/role/role_ui_1001), shown: false, cameras 1 borrowed of 1",
             "demo: character model loaded, the image shows the camera texture, yaw 180.0",
             "noxclient: drag on \"CharacterModel\" by (-90.000000, 0.000000)",
             "demo: character model turned by the drag, yaw 270.0",
             "demo: character screen closed: cameras 0 borrowed of 1, body 0 out, 1 idle, weapon 0 out, 1 idle",
         })
        EXPECT_TRUE(Has(first.out, line)) << line << "\n" << first.out;

    // The scripts' utilities: the chat reply wrapped by the panel's font (the emoticon whole),
    // the name checks, the screenshot in the phone's photo folder (under the data folder on
    // this machine) and the profiler's CSV under "NoxAnalyze/".
    for (const char* line : {
             "demo: chat reply wrapped to 60 px: 好的[微笑]八 | 点见",
             "demo: role name '勇者_01' legal=true",
             "demo: role name 'demo hero' legal=false",
             "demo: timed the utilities with AppAnalyze",
         })
        EXPECT_TRUE(Has(first.out, line)) << line << "\n" << first.out;
    const std::string shotTag = "demo: screenshot ";
    const size_t shot = first.out.find(shotTag);
    ASSERT_NE(shot, std::string::npos) << first.out;
    const std::string shotPath = first.out.substr(shot + shotTag.size(), first.out.find('\n', shot) - shot - shotTag.size());
    EXPECT_EQ(shotPath.rfind((root / "data" / "storage/emulated/0/DCIM/Brisel").string(), 0), 0u) << shotPath;
    EXPECT_TRUE(fs::exists(shotPath)) << shotPath;
    bool csv = false;
    for (const auto& entry : fs::directory_iterator(root / "data" / "NoxAnalyze"))
        csv = csv || entry.path().filename().string().rfind("demo_utils_", 0) == 0;
    EXPECT_TRUE(csv);

    ProcessResult second = Play();
    ASSERT_EQ(second.code, 0) << second.out << second.err;
    EXPECT_TRUE(Has(second.out, "demo summary: stored value demoRuns=2 (last run left 1)")) << second.out;
    EXPECT_TRUE(Has(second.out, "demo summary: connected yes")) << second.out;
}

}  // namespace
}  // namespace noxtest
