// The built runner (noxclient) as a process: its command line, and its exit code when the
// demo runs, when the start-up chain stops on a missing script archive and when the Lua main
// script does not load or fails in its first chunk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ClientProcess.h"
#include "support/EngineFixture.h"

namespace fs = std::filesystem;

namespace noxtest {
namespace {

class ProcessFolder : public ::testing::Test {
protected:
    void SetUp() override { root = MakeTempDir("noxclient"); }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path root;
};

using NoxClientOptions = ProcessFolder;

TEST_F(NoxClientOptions, HelpPrintsTheUsageOnStandardOutputAndSucceeds) {
    for (const char* help : {"--help", "-h"}) {
        ProcessResult r = RunProgram(ClientPath(), {help}, root);
        EXPECT_EQ(r.code, 0) << help;
        EXPECT_NE(r.out.find("usage: noxclient --package DIR --data DIR"), std::string::npos) << help << r.out;
        EXPECT_NE(r.out.find("--frames N | --seconds S"), std::string::npos) << help;
        EXPECT_EQ(r.err, "") << help;
    }
}

TEST_F(NoxClientOptions, ABadOptionOrValueIsNamedBeforeTheUsageWithExitCodeTwo) {
    // Scripted input files: a frame before the first, an event of no known kind, bad JSON, a fling
    // without its frame count.
    const auto write = [&](const char* name, const char* text) {
        const std::string path = (root / name).string();
        std::ofstream(path) << text;
        return path;
    };
    const std::string frameZero = write("frame0.json", R"([{"frame": 0, "tap": "Button"}])");
    const std::string noKind = write("nokind.json", R"([{"frame": 3, "tap": "A"}, {"frame": 4, "key": "F13"}])");
    const std::string badSwipe = write("swipe.json", R"([{"frame": 3, "swipe": [10, 10], "by": [5], "frames": 2}])");
    const std::string notJson = write("broken.json", "[{");
    const std::string flingNoFrames = write("fling.json", R"([{"frame": 5, "fling": "BagList", "by": [0, 300]}])");
    const std::string missing = (root / "none.json").string();
    struct Case {
        std::vector<std::string> args;  // after --package and --data
        std::string said;               // the error names this
    };
    const std::vector<Case> cases = {
        {{"--frames", "abc"}, "--frames needs a whole number of frames (0 or more), not \"abc\""},
        {{"--frames", ""}, "--frames needs a whole number of frames (0 or more), not \"\""},
        {{"--frames", "-3"}, "--frames needs a whole number"},
        {{"--frames", "2.5"}, "--frames needs a whole number"},
        {{"--frames", " 7"}, "--frames needs a whole number"},
        {{"--frames", "99999999999999999999999"}, "--frames needs a whole number"},
        {{"--seconds", "nan"}, "--seconds needs a number of seconds (0 or more), not \"nan\""},
        {{"--seconds", "inf"}, "--seconds needs a number of seconds (0 or more), not \"inf\""},
        {{"--seconds", "-1"}, "--seconds needs a number of seconds"},
        {{"--seconds", ""}, "--seconds needs a number of seconds"},
        {{"--seconds", "1e999"}, "--seconds needs a number of seconds"},
        {{"--seconds", "3s"}, "--seconds needs a number of seconds"},
        {{"--platform", "Toaster"}, "--platform: unknown platform \"Toaster\""},
        {{"--fast"}, "unknown option \"--fast\""},
        {{"--frames"}, "--frames needs a value"},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--scene"}, "--scene needs a value"},
        {{"--platform"}, "--platform needs a value"},
        {{"--input"}, "--input needs a value"},
        {{"--input", missing}, "--input: " + missing + ": cannot be read"},
        {{"--input", frameZero}, "--input: " + frameZero + ": event 0: \"frame\" must be a whole number from 1"},
        {{"--input", noKind}, "--input: " + noKind + ": event 1: needs \"tap\""},
        {{"--input", badSwipe}, "--input: " + badSwipe + ": event 0: a swipe needs [x, y], \"by\": [dx, dy]"},
        {{"--input", notJson}, "--input: " + notJson + ": "},
        {{"--input", flingNoFrames}, "--input: " + flingNoFrames + ": event 0: a fling needs \"by\": [dx, dy] and \"frames\" from 1 to 1000"},
    };
    const std::string package = DemoPackagePath(), data = (root / "data").string();
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--package", package, "--data", data};
        args.insert(args.end(), c.args.begin(), c.args.end());
        ProcessResult r = RunProgram(ClientPath(), args, root);
        const std::string label = c.args[0] + (c.args.size() > 1 ? " '" + c.args[1] + "'" : "");
        EXPECT_EQ(r.code, 2) << label;
        const size_t said = r.err.find("noxclient: " + c.said), usage = r.err.find("usage: noxclient");
        EXPECT_NE(said, std::string::npos) << label << ": " << r.err;
        EXPECT_NE(usage, std::string::npos) << label;
        EXPECT_LT(said, usage) << label;
        EXPECT_EQ(r.out, "") << label;
    }
    // Value-taking options at the end name themselves too, the two folders included.
    for (const char* option : {"--package", "--data"}) {
        ProcessResult r = RunProgram(ClientPath(), {option}, root);
        EXPECT_EQ(r.code, 2) << option;
        EXPECT_NE(r.err.find(std::string("noxclient: ") + option + " needs a value"), std::string::npos) << r.err;
    }
    ProcessResult none = RunProgram(ClientPath(), {}, root);
    EXPECT_EQ(none.code, 2);
    EXPECT_NE(none.err.find("noxclient: --package and --data are required"), std::string::npos) << none.err;
}

// Each run gets its own data folder, so the first-run extraction happens in it.
class NoxClientRunThreads : public ProcessFolder {
protected:
    ProcessResult RunClient(const std::string& package, const std::string& data, std::vector<std::string> more = {}) {
        std::vector<std::string> args = {"--package", package, "--data", data};
        args.insert(args.end(), more.begin(), more.end());
        return RunProgram(ClientPath(), args, root);
    }
    // The one packed script archive the first run extracted below data.
    fs::path ExtractedArchive(const fs::path& data) {
        fs::path found;
        int count = 0;
        for (const auto& e : fs::recursive_directory_iterator(data))
            if (e.is_regular_file() && e.path().extension() == ".pkg") found = e.path(), ++count;
        EXPECT_EQ(count, 1);
        return found;
    }
};

TEST_F(NoxClientRunThreads, TheDemoRunsAndExitsZeroAndZeroFramesStillQuitCleanly) {
    ProcessResult r = RunClient(DemoPackagePath(), (root / "data").string(), {"--frames", "300"});
    EXPECT_EQ(r.code, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("demo main.lua loaded: handler registered"), std::string::npos) << r.out;
    // The role the main script describes with a record becomes an entity with its model row.
    EXPECT_NE(r.out.find("demo: role 10001 created (demo hero, model 1001)"), std::string::npos) << r.out;
    // It is made on the demo's map and jumps into its storm zone, whose trigger starts the
    // environment change.
    EXPECT_NE(r.out.find("demo: scene loaded demo_map"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("EnvironmectChange: 'StormZone' entered by 'role_1001': the change runs 90 frames"),
              std::string::npos)
        << r.out;
    // The map's main camera carries a bloom from the scene description: its pass list is
    // logged once, and every temporary texture the passes take goes back.
    const size_t passes = r.out.find("image passes of camera 'Main Camera': Hidden/ImageEffects/FastBloom pass 1 1280x720 -> 640x360");
    EXPECT_NE(passes, std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Hidden/ImageEffects/FastBloom pass 0 1280x720 -> 1280x720", passes), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("image passes of camera", passes + 1), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("temporary render textures borrowed"), std::string::npos) << r.out;
    // It jumps through the tween facade; on landing a damage number floats over it and, its
    // animation over, goes back to its pool.
    EXPECT_NE(r.out.find("demo: role 10001 landed"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("demo: damage number 128 floats over role 10001: true"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("demo: damage number 128 over role 10001 done"), std::string::npos) << r.out;
    // Its billboard (a player's: the record's name among the player's parts) is arranged once,
    // after its part arrived.
    const std::string arranged = "billboard of role 10001 arranged: 10 parts";
    const size_t first = r.out.find(arranged);
    EXPECT_NE(first, std::string::npos) << r.out;
    EXPECT_EQ(r.out.find(arranged, first + 1), std::string::npos) << r.out;
    // On the demo map a walker sent across the wall finds its path, walks it and arrives.
    EXPECT_NE(r.out.find("demo: navigation map demo installed: true"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("demo: walker 10003 arrived"), std::string::npos) << r.out;
    // It walked its found path: the request names the map by the scene, as the map was installed.
    EXPECT_EQ(r.out.find("found no path"), std::string::npos) << r.out;
    // The intro panel's video player prepares the packaged clip, starts it and reaches its end.
    const size_t prepared = r.out.find("demo: intro video prepare completed (45 frames at 30 fps)");
    EXPECT_NE(prepared, std::string::npos) << r.out;
    const size_t started = r.out.find("demo: intro video started", prepared);
    EXPECT_NE(started, std::string::npos) << r.out;
    EXPECT_NE(r.out.find("demo: intro video loop point reached at 1.5 s", started), std::string::npos) << r.out;
    // The demo's bundle manifest and three tables came from the package before the Lua host.
    EXPECT_NE(r.out.find("bundle manifest jar:file://"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("ConfMgr: 40 rows read from 3 table types"), std::string::npos) << r.out;
    // The hero's attack plays the hit effect on the target's bone; it ends by its timer.
    const size_t hit = r.out.find("demo: effect 1 (hit) on role 10002, bone body");
    EXPECT_NE(hit, std::string::npos) << r.out;
    EXPECT_NE(r.out.find("demo: effect 1 (hit) ended", hit), std::string::npos) << r.out;
    // The hero's homing bullet reaches the target.
    EXPECT_NE(r.out.find("demo: bullet 10004 fired at role 10002"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("demo: bullet 10004 reached role 10002: true"), std::string::npos) << r.out;
    // The target is a monster: the landing hit puts it in its hit state.
    EXPECT_NE(r.out.find("demo: role 10002 hit by role 10001, in its hit state: true", hit), std::string::npos) << r.out;
    // Its billboard is the full monster one, its bar templates loaded from the demo's bundles
    // (every pool copied its prefab), and the script sets its blood bar.
    EXPECT_NE(r.out.find("billboard of role 10002 arranged: 9 parts"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("demo: role 10002 blood bar at 0.6"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("has no template to copy"), std::string::npos) << r.out;
    // Before the monster strikes its ground warning is made under it, fed the strike's time and
    // removed, while a line effect joins the hero to it.
    const size_t warned = r.out.find("demo: trap warning 501 created under role 10002");
    EXPECT_NE(warned, std::string::npos) << r.out;
    const size_t fed = r.out.find("demo: trap warning 501 updated to 0.5 s", warned);
    EXPECT_NE(fed, std::string::npos) << r.out;
    EXPECT_NE(r.out.find("demo: trap warning 501 removed, role 10002 strikes", fed), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("demo: effect 3 (line) joins role 10001 to role 10002", warned), std::string::npos) << r.out;
    // The hero measures and places itself through the skill facade, plays an effect on itself
    // and a sound through the effect and sound facades.
    EXPECT_NE(r.out.find("demo: skill facade: role 10001 is 6.0 from role 10002"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("demo: effect 9 (caster) on role 10001"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("demo: skill facade: hit colour flashed on role 10002"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("demo: sound facade play id "), std::string::npos) << r.out;
    // The demo's share on the debug agent came back to its handler as a success, and its
    // summary shows the platform configuration's channel and the device id the Android stand-in gives.
    EXPECT_NE(r.out.find("demo: sdk result 1000 1 1 ''"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("demo summary: sdk channel=0 deviceId=nox-standin-device share=1000,1,1,''"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("noxclient quitting after 300 frames"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("[Error]"), std::string::npos) << r.out;
    ProcessResult zero = RunClient(DemoPackagePath(), (root / "data0").string(), {"--frames", "0"});
    EXPECT_EQ(zero.code, 0) << zero.out << zero.err;
    EXPECT_NE(zero.out.find("noxclient quitting after 0 frames"), std::string::npos) << zero.out;
}

TEST_F(NoxClientRunThreads, TheDemoActingAsAndroidWithTheTagU8sdkLogsInThroughThePlatformAgent) {
    // The platform configuration in the data folder names the platform SDK's tag; the runner
    // acts as Android by default, so the SDK's Android side is its stand-in.
    const auto data = root / "data";
    fs::create_directories(data / "nox" / "config");
    std::ofstream(data / "nox" / "config" / "platform.json")
        << R"({"channel":"5","deviceId":"demo-device","licence":"","sdkTag":"u8sdk","appTag":"demo"})";
    ProcessResult r = RunClient(DemoPackagePath(), data.string(), {"--frames", "300"});
    EXPECT_EQ(r.code, 0) << r.out << r.err;
    // The script's SDKExtend.Login("") reached the stand-in activity and its "OnInlogS" came
    // back to the script's handler as a success of the login.
    EXPECT_NE(r.out.find("demo: sdk result 1000 1 1 '{\"isSuc\":true,"), std::string::npos) << r.out;
    // The channel and device id are the platform SDK's (the stand-in answers the configuration's).
    EXPECT_NE(r.out.find("demo summary: sdk channel=5 deviceId=demo-device"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("[Error]"), std::string::npos) << r.out;
}

TEST_F(NoxClientRunThreads, AMainScriptThatDoesNotLoadOrFailsInItsFirstChunkEndsTheRunWithExitCodeOne) {
    struct Case {
        std::string name, script, luaSays;
    };
    const std::vector<Case> cases = {
        {"syntax", "local broken = = 1\n", "main.lua:1:"},
        {"raises", "print('first line runs')\nerror('the demo gave up at once')\n", "the demo gave up at once"},
    };
    for (const Case& c : cases) {
        const fs::path data = root / ("data-" + c.name);
        // A normal first run extracts the script archive; then it is replaced by a broken one.
        ProcessResult first = RunClient(DemoPackagePath(), data.string(), {"--frames", "300"});
        ASSERT_EQ(first.code, 0) << first.out << first.err;
        const fs::path archive = ExtractedArchive(data);
        ASSERT_FALSE(archive.empty());
        const fs::path source = root / ("src-" + c.name);
        fs::create_directories(source);
        std::ofstream(source / "main.lua") << c.script;
        ProcessResult pack = RunProgram(PackToolPath(), {"pack", source.string(), archive.string()}, root);
        ASSERT_EQ(pack.code, 0) << pack.err;

        ProcessResult r = RunClient(DemoPackagePath(), data.string(), {"--frames", "300"});
        EXPECT_EQ(r.code, 1) << c.name << "\n" << r.out << r.err;
        EXPECT_NE(r.out.find(c.luaSays), std::string::npos) << c.name << "\n" << r.out;
        EXPECT_NE(r.out.find("[Error] noxclient: the Lua main script failed to load or to run; stopping"),
                  std::string::npos)
            << c.name << "\n" << r.out;
        // Stopped at once rather than running the frames out.
        EXPECT_EQ(r.out.find("noxclient quitting after 300 frames"), std::string::npos) << c.name;
    }
}

TEST_F(NoxClientRunThreads, AMissingScriptArchiveStopsTheStartUpAndEndsTheRunWithExitCodeOne) {
    // The demo package without its streaming assets, where the script archive is packed.
    const fs::path package = root / "package";
    fs::copy(DemoPackagePath(), package, fs::copy_options::recursive);
    ASSERT_TRUE(fs::is_directory(package / "assets"));
    fs::remove_all(package / "assets");
    ProcessResult r = RunClient(package.string(), (root / "data").string(), {"--frames", "300"});
    EXPECT_EQ(r.code, 1) << r.out << r.err;
    EXPECT_NE(r.out.find("[Error] reading the packaged resources failed"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("[Error] noxclient: the start-up stopped (file system failed); stopping"), std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find("demo main.lua loaded"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("noxclient quitting after 300 frames"), std::string::npos);
}

}  // namespace
}  // namespace noxtest
