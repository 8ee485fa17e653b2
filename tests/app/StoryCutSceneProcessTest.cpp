// The demo's story cut-scene in the running client: two cut-scene actors on the demo map; the
// first gets the weapon model on its bind point, walks, jumps, turns toward the other and
// dissolves, each step's completion arriving once and in order. Then the camera's part: camera
// path 1 is preloaded, the cut-scene camera takes over from the player camera, flies the path
// to its end, and the story's end gives back the player camera and the hero's shadow. Both
// tests read one run of the client.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ClientProcess.h"
#include "support/EngineFixture.h"

namespace noxtest {
namespace {

namespace fs = std::filesystem;

const ProcessResult& StoryRun() {
    static const ProcessResult result = [] {
        const fs::path root = MakeTempDir("noxstory");
        return RunProgram(ClientPath(),
                          {"--package", DemoPackagePath(), "--data", (root / "data").string(), "--frames", "600"}, root);
    }();
    return result;
}

TEST(StoryCutSceneProcess, TheActorIsDressedWalksJumpsTurnsAndDissolvesEachCallbackOnce) {
    const ProcessResult& r = StoryRun();
    EXPECT_EQ(r.code, 0) << r.out << r.err;
    size_t at = r.out.find("demo: story actor 10040 created");
    ASSERT_NE(at, std::string::npos) << r.out;
    for (const char* step : {"demo: story bind done (1)", "demo: story walk done (1)", "demo: story jump done (1)",
                             "demo: story actor 10040 turns toward 10041", "demo: story actor 10040 dissolves"}) {
        const size_t next = r.out.find(step, at);
        EXPECT_NE(next, std::string::npos) << step << "\n" << r.out;
        if (next != std::string::npos) at = next;
    }
    for (const char* twice : {"demo: story bind done (2)", "demo: story walk done (2)", "demo: story jump done (2)"})
        EXPECT_EQ(r.out.find(twice), std::string::npos) << twice;
}

TEST(StoryCutSceneProcess, TheCutSceneCameraFliesThePreloadedPathAndTheEndGivesThePlayerCameraAndShadowBack) {
    const ProcessResult& r = StoryRun();
    EXPECT_EQ(r.code, 0) << r.out << r.err;
    size_t at = r.out.find("demo: story actor 10040 dissolves");
    ASSERT_NE(at, std::string::npos) << r.out;
    for (const char* step : {"demo: story preload done (1)",
                             "demo: story camera on: cut-scene camera true, player camera renders false",
                             "demo: story camera path done (1)",
                             "demo: story ended: player camera renders true, cut-scene camera left false, "
                             "shadow follows 10001 (hero 10001)"}) {
        const size_t next = r.out.find(step, at);
        EXPECT_NE(next, std::string::npos) << step << "\n" << r.out;
        if (next != std::string::npos) at = next;
    }
    for (const char* twice : {"demo: story preload done (2)", "demo: story camera path done (2)"})
        EXPECT_EQ(r.out.find(twice), std::string::npos) << twice;
    EXPECT_EQ(r.out.find("CGPreloadHelper: camera path"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace noxtest
