// The demo's main camera in the running client: made through the entity facade, following the
// main player on the first map and the walker on the demo map, and handed back after the
// story with the main camera's fade, whose completion arrives once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ClientProcess.h"
#include "support/EngineFixture.h"

namespace noxtest {
namespace {

namespace fs = std::filesystem;

TEST(MainCameraProcess, TheCameraFollowsThePlayerThenTheWalkerAndIsHandedBackWithItsFade) {
    const fs::path root = MakeTempDir("noxmaincam");
    ProcessResult r = RunProgram(ClientPath(),
                                 {"--package", DemoPackagePath(), "--data", (root / "data").string(), "--frames", "600"},
                                 root);
    EXPECT_EQ(r.code, 0) << r.out << r.err;
    size_t at = 0;
    for (const char* step : {"demo: main camera follows main player 10009 (mode 1): in view true",
                             "demo: the camera follows walker 10003: true", "demo: story actor 10040 dissolves",
                             "demo: main camera handed back from the story", "demo: command 30 onCameraFade(0, 1.0)",
                             "demo: main camera fade done; switched on again"}) {
        const size_t next = r.out.find(step, at);
        EXPECT_NE(next, std::string::npos) << step << "\n" << r.out;
        if (next != std::string::npos) at = next;
    }
    const std::string done = "demo: main camera fade done";
    EXPECT_EQ(r.out.find(done), r.out.rfind(done)) << r.out;
    EXPECT_EQ(r.out.find("[Error]"), std::string::npos) << r.out;
    std::error_code ec;
    fs::remove_all(root, ec);
}

}  // namespace
}  // namespace noxtest
