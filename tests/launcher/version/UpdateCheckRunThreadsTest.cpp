// The version check in the client: noxclient on a copy of the demo package whose packaged
// configuration asks for an update at a nox-update-server on loopback, with the real HTTP
// client and scrambler, from the splash through the launcher's update loading screen, whose
// warning button the runner's scripted input presses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/ClientProcess.h"
#include "net/DemoServerProcess.h"
#include "support/EngineFixture.h"

namespace noxtest {
namespace {
namespace fs = std::filesystem;

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

class UpdateCheckRunThreads : public ::testing::Test {
protected:
    void SetUp() override { root = MakeTempDir("noxupdaterun"); }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // A copy of the demo package whose packaged configuration needs an update from the URL.
    fs::path PackageFor(const std::string& versionUrl) {
        const fs::path package = root / "package";
        fs::copy(DemoPackagePath(), package, fs::copy_options::recursive);
        std::ofstream(package / "Resources" / "config" / "app.json")
            << R"({"language":"zh","log":2,"update_url":")" << versionUrl
            << R"(","clientVersion":"1.0.0","resVersion":"0","needUpdate":true,"encryptKey":"nox-demo-key"})";
        return package;
    }
    std::unique_ptr<nettest::DemoServerProcess> Server(std::vector<std::string> args, const std::string& data = "") {
        if (!data.empty()) {
            const fs::path config = root / "update.json";
            std::ofstream(config) << R"({"data":)" << data << "}";
            args.insert(args.end(), {"--config", config.string()});
        }
        return std::make_unique<nettest::DemoServerProcess>(std::string(NOX_BINARY_DIR) + "/tools/nox-update-server",
                                                            args);
    }
    ProcessResult Run(const fs::path& package, const std::string& frames, const std::string& input = "") {
        std::vector<std::string> args = {"--package", package.string(), "--data", (root / "data").string(), "--frames", frames};
        if (!input.empty()) {
            std::ofstream(root / "input.json") << input;
            args.insert(args.end(), {"--input", (root / "input.json").string()});
        }
        return RunProgram(ClientPath(), args, root);
    }
    fs::path root;
};

TEST_F(UpdateCheckRunThreads, AFailingSeriesWarnsAfterThreeResendsAndConfirmingAsksAgain) {
    auto server = Server({"--fail-first", "1000"});
    ASSERT_TRUE(server->ok());
    const fs::path package = PackageFor("http://127.0.0.1:" + std::to_string(server->port()) + "/version");
    // 14 s: the splash (2 s), a series (sends at 0, 1, 2 and 3 s, the warning at 4 s, later
    // when replies are slow), the button pressed from 8 s on (a press on the hidden box is
    // skipped), at least the start of the next series.
    std::string taps;
    for (int frame = 240; frame <= 360; frame += 30)
        taps += std::string(taps.empty() ? "" : ",") + R"({"frame": )" + std::to_string(frame) +
                R"(, "from": "start", "tap": "_velaLoadingUI/Loading/warning/bg/btnGrid/wBtn"})";
    ProcessResult r = Run(package, "420", "[" + taps + "]");
    ASSERT_EQ(r.code, 0) << r.out << r.err;
    const std::string warning = "LoadingUI: warning 获取资源版本信息错误，请检查网络状况";
    EXPECT_GE(Count(r.out, warning), 1u) << r.out;
    const size_t shown = r.out.find(warning);
    EXPECT_EQ(Count(r.out.substr(0, shown), "version request failed"), 4u) << r.out;
    const size_t confirmed = r.out.find("LoadingUI: confirmed");
    ASSERT_NE(confirmed, std::string::npos) << r.out;
    EXPECT_GE(Count(r.out.substr(confirmed), "version request failed"), 1u) << r.out;
    EXPECT_EQ(r.out.find("demo main.lua loaded"), std::string::npos) << r.out;
}

TEST_F(UpdateCheckRunThreads, AnOldClientGetsTheForcedUpdateWarning) {
    auto server = Server({}, R"({"clientVersion":"1.0.1","resourceVersion":"0"})");
    ASSERT_TRUE(server->ok());
    const fs::path package = PackageFor("http://127.0.0.1:" + std::to_string(server->port()) + "/version");
    ProcessResult r = Run(package, "200");
    ASSERT_EQ(r.code, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("LoadingUI: warning 您的客户端版本过老,需要下载新的客户端"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("[Error]"), std::string::npos) << r.out;
}

TEST_F(UpdateCheckRunThreads, WithoutNeedUpdateTheCheckEndsAtOnceInTheHandOver) {
    // The demo as packaged: needUpdate false, no server; the splash takes 2 s (60 frames).
    ProcessResult r = RunProgram(
        ClientPath(), {"--package", DemoPackagePath(), "--data", (root / "data").string(), "--frames", "90"}, root);
    ASSERT_EQ(r.code, 0) << r.out << r.err;
    const size_t finish = r.out.find("AppLauncher: update finished at client 1.0.0, resources 1.0.0");
    ASSERT_NE(finish, std::string::npos) << r.out;
    EXPECT_NE(r.out.find("demo main.lua loaded", finish), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("version request"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace noxtest
