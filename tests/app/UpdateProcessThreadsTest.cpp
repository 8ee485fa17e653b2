// The client from the splash through the launcher's update to the game, against the demo
// update server on loopback (scripts/demo-road.sh, which serves the demo's update content):
// the two-patch chain on a fresh data folder, a second run with nothing to do, the full
// resource archive when the package carries no resource marker, and a forced update that ends
// in the platform installer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>
#include <string>

#include "ClientProcess.h"
#include "core/io/FileUtils.h"
#include "support/EngineFixture.h"

namespace fs = std::filesystem;

namespace noxtest {
namespace {

class UpdateProcessThreads : public ::testing::Test {
protected:
    void SetUp() override { root = MakeTempDir("updaterun"); }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // One run of the demo road with the update server configuration and package given.
    ProcessResult Play(const std::string& config = "server.json", const std::string& package = DemoPackagePath(),
                       const std::vector<std::string>& extra = {}) {
        std::vector<std::string> args = {"NOX_UPDATE_CONFIG=" + config, "NOX_PACKAGE=" + package, "bash",
                                         std::string(NOX_SOURCE_DIR) + "/scripts/demo-road.sh", NOX_BINARY_DIR,
                                         (root / "data").string(), "--seconds", "7"};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunProgram("env", args, root);
    }
    // The launcher's user configuration, decoded.
    std::string UserConfig() const {
        return VelaCommon::Utils::FileUtils::FromBase64String(ReadText(root / "data" / "nox" / "config" / "app.json"));
    }
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
    static size_t Count(const std::string& text, const std::string& part) {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }
    fs::path root;
};

TEST_F(UpdateProcessThreads, AFreshRunInstallsThePatchesAndHandsOverAndASecondRunGoesStraightThrough) {
    const ProcessResult first = Play();
    ASSERT_EQ(first.code, 0) << first.out << first.err;
    for (const char* line : {
             "AppSplash: loading the scene 'launcher'",
             "AppLauncher: installed client 1.0.0, resources 1.0.1",
             "AppLauncher: installed client 1.0.0, resources 1.0.2",
             "LoadingUI: 100%",
             "AppLauncher: update finished at client 1.0.0, resources 1.0.2",
             "demo main.lua loaded: handler registered",
             "demo: patch note news of patch 1.0.2: the storm zone is open",
             "demo summary: connected yes",
         })
        EXPECT_TRUE(Has(first.out, line)) << line << "\n" << first.out;
    EXPECT_GE(Count(first.out, "LoadingUI: "), 2u) << first.out;  // reports close together make one line
    EXPECT_FALSE(Has(first.out, "[Error]")) << first.out;
    // The server saw the list, both patches and the two reports, launch first.
    EXPECT_TRUE(Has(first.out, R"("path":"res/patch_1.0.0_1.0.1.zip","range":"","status":200)")) << first.out;
    EXPECT_TRUE(Has(first.out, R"("path":"res/patch_1.0.1_1.0.2.zip","range":"","status":200)")) << first.out;
    EXPECT_TRUE(Has(first.out, R"("reports":[{"event":"1","channelId":"0",)")) << first.out;
    EXPECT_TRUE(Has(first.out, R"(},{"event":"2","channelId":"0",)")) << first.out;
    EXPECT_TRUE(Has(UserConfig(), R"("resVersion":"1.0.2")")) << UserConfig();

    const ProcessResult second = Play();
    ASSERT_EQ(second.code, 0) << second.out << second.err;
    EXPECT_FALSE(Has(second.out, "AppLauncher: installed")) << second.out;
    EXPECT_TRUE(Has(second.out, R"("served":[])")) << second.out;
    EXPECT_TRUE(Has(second.out, "AppLauncher: update finished at client 1.0.0, resources 1.0.2")) << second.out;
    EXPECT_TRUE(Has(second.out, "demo: patch note news of patch 1.0.2")) << second.out;
}

TEST_F(UpdateProcessThreads, WithoutThePackagedMarkerTheFullArchiveComesFirstThenThePatchChain) {
    const fs::path package = root / "package";
    fs::copy(DemoPackagePath(), package, fs::copy_options::recursive);
    ASSERT_TRUE(fs::remove(package / "assets" / "resources.mainfest"));

    const ProcessResult full = Play("server-base.json", package.string());
    ASSERT_EQ(full.code, 0) << full.out << full.err;
    EXPECT_TRUE(Has(full.out, R"("path":"res/1000000_1000000.zip","range":"","status":200)")) << full.out;
    EXPECT_TRUE(Has(full.out, "AppLauncher: update finished at client 1.0.0, resources 1.0.0")) << full.out;
    EXPECT_TRUE(Has(full.out, "demo: no patch note")) << full.out;
    EXPECT_TRUE(fs::is_regular_file(root / "data" / "nox" / "res" / "resources.mainfest"));

    const ProcessResult patches = Play("server.json", package.string());
    ASSERT_EQ(patches.code, 0) << patches.out << patches.err;
    EXPECT_FALSE(Has(patches.out, "1000000_")) << patches.out;  // the downloaded marker is there now
    EXPECT_TRUE(Has(patches.out, "AppLauncher: installed client 1.0.0, resources 1.0.1")) << patches.out;
    EXPECT_TRUE(Has(patches.out, "AppLauncher: installed client 1.0.0, resources 1.0.2")) << patches.out;
    EXPECT_TRUE(Has(patches.out, "demo: patch note news of patch 1.0.2")) << patches.out;
    EXPECT_TRUE(Has(UserConfig(), R"("resVersion":"1.0.2")")) << UserConfig();
}

TEST_F(UpdateProcessThreads, AForcedUpdateDownloadsThePackageWritesTheFlagAndEndsInTheInstaller) {
    // The platform SDK agent behind the launcher, so the installer call reaches the activity.
    fs::create_directories(root / "data" / "nox" / "config");
    std::ofstream(root / "data" / "nox" / "config" / "platform.json")
        << R"({"channel":"0","deviceId":"","licence":"","sdkTag":"u8sdk","appTag":"demo"})";
    // The warning's confirm button, pressed on the launcher's screen (taps on a hidden box are
    // skipped).
    std::ofstream(root / "input.json") << R"([)"
                                          R"({"frame": 90, "from": "start", "tap": "_velaLoadingUI/Loading/warning/bg/btnGrid/wBtn"},)"
                                          R"({"frame": 120, "from": "start", "tap": "_velaLoadingUI/Loading/warning/bg/btnGrid/wBtn"},)"
                                          R"({"frame": 150, "from": "start", "tap": "_velaLoadingUI/Loading/warning/bg/btnGrid/wBtn"}])";
    const ProcessResult run = Play("server-forced.json", DemoPackagePath(), {"--input", (root / "input.json").string()});
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    const std::string apk = (root / "data" / "nox" / "demo_1.0.1_0_0.apk").string();
    EXPECT_TRUE(Has(run.out, "LoadingUI: warning 您的客户端版本过老,需要下载新的客户端")) << run.out;
    EXPECT_TRUE(Has(run.out, "AppLauncher: installing the application package " + apk)) << run.out;
    EXPECT_TRUE(Has(run.out, "AndroidSDKStandIn: installApk(")) << run.out;
    EXPECT_TRUE(Has(run.out, R"("path":"apk/demo_1.0.1_0_0.apk","range":"","status":200)")) << run.out;
    EXPECT_EQ(ReadText(root / "data" / "nox" / "config" / "install.txt"), apk + ",1.0.1\n");
    EXPECT_EQ(fs::file_size(apk), 262144u);
    EXPECT_FALSE(Has(run.out, "demo main.lua loaded")) << run.out;
}

}  // namespace
}  // namespace noxtest
