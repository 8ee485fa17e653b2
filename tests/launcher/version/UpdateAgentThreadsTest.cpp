// The version request series against the demo update server (tools/nox-update-server), run
// as a process on loopback, with the real HTTP client and scrambler and the simulated clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/data/Json.h"
#include "launcher/version/NoxUpdateAgent.h"
#include "launcher/version/UpdateAgentFixture.h"
#include "net/DemoServerProcess.h"
#include "net/HttpLoadMgr.h"
#include "platform/engine/Application.h"

namespace {
namespace fs = std::filesystem;
using Agent = VelaLauncher::Version::NoxUpdateAgent;
using VelaJson::JsonValue;

std::string UpdateServerPath() { return std::string(NOX_BINARY_DIR) + "/tools/nox-update-server"; }

class UpdateAgentThreads : public noxtest::UpdateAgentTest {
protected:
    UpdateAgentThreads() { httpClient = true; }

    // Starts the server with the options (and a record file); the setting's URL points at it.
    void Serve(std::vector<std::string> args, const std::string& data = "{}") {
        record = root / "record.json";
        const fs::path config = root / "update.json";
        std::ofstream(config) << R"({"encryptKey":"k-secret-1","data":)" << data << "}";
        args.insert(args.end(), {"--record", record.string(), "--config", config.string()});
        server = std::make_unique<nettest::DemoServerProcess>(UpdateServerPath(), args);
        ASSERT_TRUE(server->ok());
        host = "http://127.0.0.1:" + std::to_string(server->port());
        setting.curVersionUrl = host + "/version";
    }
    JsonValue Record() const {
        std::ifstream in(record);
        return VelaJson::Json::Deserialize(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    int64_t RecordCount(const char* key) const {
        const JsonValue r = Record();
        if (r.kind() != JsonValue::Kind::Dict) return -1;
        for (const auto& [name, v] : r.AsDict())
            if (name == key) return v.AsInt();
        return -1;
    }
    bool RunUntilWarnings(size_t n) {
        return RunFramesUntil([&] { return listener.warnings.size() >= n; }, std::chrono::seconds(20));
    }

    std::unique_ptr<nettest::DemoServerProcess> server;
    fs::path record;
    std::string host;
};

TEST_F(UpdateAgentThreads, AFailingSeriesResendsThreeTimesASecondApartThenWarnsAndConfirmingAsksAgain) {
    Serve({"--fail-first", "100"});
    Check();
    // The engine time of each send and of each failed reply; a reply takes real time (and so
    // a varying number of frames), so each re-send is measured from the failure before it.
    std::vector<double> sends = {engine->clock().time()}, failures;
    double warnedAt = -1;
    auto failuresLogged = [&] {
        size_t n = 0;
        for (const auto& e : log) n += e.message.find("version request failed") != std::string::npos;
        return n;
    };
    ASSERT_TRUE(RunFramesUntil(
        [&] {
            const double now = engine->clock().time();
            if (failuresLogged() != failures.size()) failures.push_back(now);
            if (Agent::Instance()->CurReqServer() != static_cast<int>(sends.size())) sends.push_back(now);
            if (!listener.warnings.empty()) warnedAt = now;
            return warnedAt >= 0;
        },
        std::chrono::seconds(20)));
    ASSERT_EQ(sends.size(), 4u);
    ASSERT_EQ(failures.size(), 4u);
    const double frame = 1.0 / 30.0;
    for (size_t i = 1; i < sends.size(); ++i) {
        EXPECT_GE(sends[i] - failures[i - 1], 1.0 - 1e-9) << i;
        EXPECT_LE(sends[i] - failures[i - 1], 1.0 + frame + 1e-6) << i;
    }
    EXPECT_GE(warnedAt - failures[3], 1.0 - 1e-9);  // the fourth failure's re-send is the warning
    EXPECT_LE(warnedAt - failures[3], 1.0 + frame + 1e-6);
    EXPECT_EQ(listener.warnings, (std::vector<std::string>{Agent::kRequestFailedTips}));
    EXPECT_EQ(RecordCount("failed"), 4);

    listener.Confirm();
    EXPECT_EQ(Agent::Instance()->CurReqServer(), 1);
    ASSERT_TRUE(RunFramesUntil([&] { return RecordCount("versionRequests") == 5; }));
}

TEST_F(UpdateAgentThreads, ANullReplyCountsAsAFailureOfTheSeries) {
    Serve({"--answer", "null"});
    Check();
    ASSERT_TRUE(RunUntilWarnings(1));
    EXPECT_EQ(listener.warnings[0], Agent::kRequestFailedTips);
    // Each of the four requests reached the server and unscrambled to the request object.
    const JsonValue r = Record();
    ASSERT_EQ(r.kind(), JsonValue::Kind::Dict);
    EXPECT_EQ(RecordCount("versionRequests"), 4);
    EXPECT_EQ(RecordCount("refused"), 0);
    for (const auto& [name, v] : r.AsDict()) {
        if (name == "requests") {
            ASSERT_EQ(v.AsList().size(), 4u);
            EXPECT_EQ(VelaJson::Json::Serialize(v.AsList()[0]), R"({"channelId":"7","developTag":"dev-1"})");
        }
    }
}

TEST_F(UpdateAgentThreads, AMsgReplyWarnsWithItsTextAndAnUnreadableOneAsksToRetry) {
    struct Case {
        std::vector<std::string> args;
        std::string warning;
    };
    const Case cases[] = {
        {{"--answer", "msg", "--msg", "closed for maintenance"}, std::string(Agent::kReplyMsgTips) + "closed for maintenance"},
        {{"--answer", "garbage"}, Agent::kReplyUnreadableTips},
    };
    for (const Case& c : cases) {
        Serve(c.args);
        listener = {};
        Check();
        ASSERT_TRUE(RunUntilWarnings(1)) << c.warning;
        EXPECT_EQ(listener.warnings[0], c.warning);
        EXPECT_EQ(RecordCount("versionRequests"), 1);
        listener.Confirm();  // a new series
        ASSERT_TRUE(RunUntilWarnings(2)) << c.warning;
        EXPECT_EQ(RecordCount("versionRequests"), 2);
        Agent::Dispose();
    }
}

TEST_F(UpdateAgentThreads, AnOldClientIsForcedAndTheReplyIsTakenIn) {
    Serve({}, R"({"clientVersion":"1.2.3","resourceVersion":"4.5","checkedVersion":"1002003.4005",)"
              R"("is_showloading":"0","download_url":"{host}/files/","internalUpdate":"0"})");
    Check();
    ASSERT_TRUE(RunUntilWarnings(1));
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"onSetLoadingShow(false,进入中请稍候)",
                                                        std::string("onPatchedWarning(") + Agent::kClientTooOldTips + ")"}));
    const Agent& agent = *Agent::Instance();
    EXPECT_TRUE(agent.IsCheck());
    EXPECT_FALSE(agent.IsEnabledUpdate());
    EXPECT_FALSE(agent.IsShowloading());
    EXPECT_EQ(agent.MinClientVer(), 1002003);
    EXPECT_EQ(agent.DstResVer(), 4005);
    EXPECT_EQ(agent.VersionCfg().resourceUrl, host + "/files/res/");
    auto* downloads = VelaCommon::HTTP::HttpLoadMgr::Instance();
    ASSERT_NE(downloads, nullptr);
    EXPECT_EQ(downloads->StoragePath(), setting.storagePath);
    EXPECT_EQ(downloads->BaseURL(), host + "/files/");

    listener.Confirm();  // the package download starts
    EXPECT_TRUE(listener.Has("onPatchedTips(下载安装包)") || !engine::Application::openedURLs().empty());
}

TEST_F(UpdateAgentThreads, TheForceMatrix) {
    struct Case {
        const char* installed;
        const char* published;
        const char* enforce;
        bool forced;
    };
    const Case cases[] = {
        {"1.0.0", "1.0.1", "0", true},  {"1.0.0", "1.0.1", "1", true}, {"1.0.2", "1.0.1", "0", false},
        {"1.0.2", "1.0.1", "1", true},  {"1.0.1", "1.0.1", "1", false},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.installed) + " / " + c.published + " / " + c.enforce;
        Serve({}, std::string(R"({"clientVersion":")") + c.published + R"(","is_enforce_update":")" + c.enforce + "\"}");
        setting.curClientVersion = setting.insideClientVersion = c.installed;
        listener = {};
        log.clear();
        Check();
        ASSERT_TRUE(RunFramesUntil([&] { return !listener.warnings.empty() || HasLog(engine::LogType::Warning, "no downloaded resources"); },
                                   std::chrono::seconds(10)))
            << what;
        EXPECT_EQ(Agent::Instance()->needForceUpdate(), c.forced) << what;
        EXPECT_EQ(listener.warnings.size(), c.forced ? 1u : 0u) << what;
        Agent::Dispose();
    }
}

}  // namespace
