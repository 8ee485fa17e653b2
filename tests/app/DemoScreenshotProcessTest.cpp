// The demo in develop mode (acting as a Linux player, which packages the debug configuration):
// a press of the overlay's "Shot" button, scripted in the runner's input, writes a PNG of the
// demo's camera beside the package, which decodes to the camera's picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ClientProcess.h"
#include "platform/engine/assets/ImageDecoder.h"
#include "platform/engine/render/Camera.h"
#include "support/EngineFixture.h"

namespace noxtest {
namespace {

namespace fs = std::filesystem;

TEST(DemoScreenshotProcess, AnInjectedShotWritesTheDemoCameraAsAPng) {
    const fs::path root = MakeTempDir("noxshot");
    // A copy of the package, so the folder beside it is the test's own.
    fs::copy(DemoPackagePath(), root / "package", fs::copy_options::recursive);
    // Frame 100 of the game, which starts after the splash's 2 s.
    std::ofstream(root / "input.json") << R"([{"frame": 100, "button": "Shot"}])";
    ProcessResult r = RunProgram(ClientPath(),
                                 {"--package", (root / "package").string(), "--data", (root / "data").string(), "--platform",
                                  "Linux", "--frames", "200", "--input", (root / "input.json").string()},
                                 root);
    EXPECT_EQ(r.code, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("ConfMgr: 40 rows read from 3 table types"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("noxclient: press of the GUI button \"Shot\""), std::string::npos) << r.out;
    std::vector<fs::path> shots;
    if (fs::is_directory(root / "screenshot"))
        for (const auto& e : fs::directory_iterator(root / "screenshot")) shots.push_back(e.path());
    ASSERT_EQ(shots.size(), 1u) << r.out;
    EXPECT_EQ(shots[0].extension(), ".png");
    const std::string text = ReadText(shots[0]);
    engine::DecodedImage image;
    std::string error;
    ASSERT_TRUE(engine::ImageDecoder::Decode(std::vector<uint8_t>(text.begin(), text.end()), {}, image, error)) << error;
    ASSERT_EQ(image.width, 256);
    ASSERT_EQ(image.height, 256);
    EXPECT_EQ((std::vector<uint8_t>(image.pixels.begin(), image.pixels.begin() + 4)), (std::vector<uint8_t>{0, 0, 96, 255}));
    const size_t empty = (0 * 256 + 8) * 4;  // a cell the scene does not cover: the clear, transparent black
    EXPECT_EQ((std::vector<uint8_t>(image.pixels.begin() + empty, image.pixels.begin() + empty + 4)),
              (std::vector<uint8_t>{0, 0, 0, 0}));
    EXPECT_EQ(r.out.find("SaveToPng:"), std::string::npos) << r.out;  // nothing failed on the way
    std::error_code ec;
    fs::remove_all(root, ec);
}

}  // namespace
}  // namespace noxtest
