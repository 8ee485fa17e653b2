// The launcher's settings in the client, as a new user starts it on the demo package.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/ClientProcess.h"
#include "core/text/Base64.h"
#include "support/EngineFixture.h"

namespace noxtest {
namespace {
namespace fs = std::filesystem;

class LauncherRunThreads : public ::testing::Test {
protected:
    void SetUp() override { root = MakeTempDir("noxlauncher"); }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    ProcessResult RunClient(const fs::path& package, const fs::path& data) {
        return RunProgram(ClientPath(), {"--package", package.string(), "--data", data.string(), "--frames", "90"},
                          root);
    }
    fs::path root;
};

// From an empty data folder the user configuration (Base64 of the packaged JSON, a line end)
// and the platform file (the packaged JSON) appear; a second start reads them back unchanged.
TEST_F(LauncherRunThreads, TheDemoMakesTheUserFilesOnFirstStartAndKeepsThemOnTheNext) {
    const fs::path data = root / "data";
    ProcessResult first = RunClient(DemoPackagePath(), data);
    ASSERT_EQ(first.code, 0) << first.out << first.err;
    EXPECT_EQ(first.out.find("[Error]"), std::string::npos) << first.out;

    const fs::path packaged = fs::path(DemoPackagePath()) / "Resources" / "config";
    const fs::path user = data / "nox" / "config";
    const std::string app = ReadText(user / "app.json"), platform = ReadText(user / "platform.json");
    EXPECT_EQ(app, VelaUtils::Base64::Encode(ReadText(packaged / "app.json")) + "\n");
    EXPECT_EQ(platform, ReadText(packaged / "platform_demo.json") + "\n");

    ProcessResult second = RunClient(DemoPackagePath(), data);
    ASSERT_EQ(second.code, 0) << second.out << second.err;
    EXPECT_EQ(ReadText(user / "app.json"), app);
    EXPECT_EQ(ReadText(user / "platform.json"), platform);
}

TEST_F(LauncherRunThreads, WithoutTheCoreConfigurationTheStartFailsWithExitCodeOne) {
    const fs::path package = root / "package";
    fs::copy(DemoPackagePath(), package, fs::copy_options::recursive);
    ASSERT_TRUE(fs::remove(package / "Resources" / "Cfg" / "CoreCfg.json"));
    const fs::path data = root / "data";
    ProcessResult r = RunClient(package, data);
    EXPECT_EQ(r.code, 1) << r.out << r.err;
    EXPECT_NE(r.out.find("[Error] CoreCfg is not find"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("noxclient: the launcher's start failed; stopping"), std::string::npos) << r.out;
    EXPECT_FALSE(fs::exists(data / "nox"));
    EXPECT_EQ(r.out.find("demo main.lua loaded"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace noxtest
