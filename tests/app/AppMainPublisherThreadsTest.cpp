// A client run with the publisher agent registered under "quisdk" and configured as the SDK
// tag, against a loopback publisher endpoint that checks every signature: the first start
// reports the install and "first_open", the heartbeat goes on across a scene load, and the
// scripts' server, role and level-up reports reach the endpoint through SDKExtend.
#include "AppMainFixture.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/scene/SceneManager.h"
#include "sdk/SDKAgentService.h"
#include "sdk/publisher/PublisherFixture.h"
#include "sdk/quisdk/QuiSdkAgent.h"

namespace noxtest {
namespace {

using Service = VelaCommon::SDKAgent::SDKAgentService;

class AppMainPublisherThreadsTest : public AppMainFixture {
protected:
    // Set in the constructor, so the platform is already in place when SetUp runs the base
    // fixture's SetUp.
    AppMainPublisherThreadsTest() { platform = engine::RuntimePlatform::WindowsPlayer; }
    void SetUp() override {
        // The agent registry, SDK core, heartbeat and settings are reached through statics and
        // outlive a test, so they are cleared on both sides of each one. Configuring and
        // registering must come after this call, which would wipe them.
        Reset();
        AppMainFixture::SetUp();
        Quillon::SdkSettings::Configure(publisher.Url(), kTestApiKey);
        WriteResource("config/platform_demo.json", R"({"channel":"7","sdkTag":"quisdk"})");
        Service::Register("quisdk", std::make_shared<QUISDK::QuiSdkAgent>());
    }
    void TearDown() override {
        // The game side goes down first, while its agent and settings still exist; only then are
        // they cleared.
        AppMainFixture::TearDown();
        Reset();
    }
    static void Reset() {
        Service::Clear();
        Quillon::SDKCore::Clear();
        Quillon::OnlineHeartbeat::Instance()->Clear();
        Quillon::AndroidUtil::ClearCaches();
        Quillon::SdkSettings::Reset();
    }
    bool WaitFor(const std::function<bool()>& done) { return RunFramesUntil(done); }

    // As a member, the endpoint has its URL before SetUp and lives until after TearDown.
    FakePublisher publisher;
};

TEST_F(AppMainPublisherThreadsTest, StartHeartbeatAndScriptReportsReachTheEndpoint) {
    PlaceScripts();
    HandOver();
    RunToLua();
    // The cast gives null for a missing agent or one of another type, so this proves that the
    // configured tag selected the registered agent.
    ASSERT_NE(std::dynamic_pointer_cast<QUISDK::QuiSdkAgent>(Service::GetAgent()), nullptr);

    // The counts are compared with ==, so a duplicate arriving before the poll sees the first
    // report keeps the condition false.
    ASSERT_TRUE(WaitFor([&] { return publisher.Count("tracking-install") == 1 && publisher.CustomEvents("first_open").size() == 1; }));
    ASSERT_TRUE(WaitFor([] { return engine::PlayerPrefs::GetInt("isInstall", 0) == 1; }));
    ASSERT_TRUE(WaitFor([&] { return publisher.Count("online") == 1; }));

    // The order matters, because later reports carry earlier values: the role report's serverId is
    // the "s1" given here, and the level event lists server, role and level together.
    ASSERT_EQ(Eval<bool>("SDKExtend.SelectGameServer('s1', 'North') == nil"), true);
    ASSERT_EQ(Eval<bool>("SDKExtend.CreateGameRole('r1', 'Ann') == nil"), true);
    ASSERT_EQ(Eval<bool>("SDKExtend.RoleLevelUpgrade('40') == nil"), true);
    // One upgrade to 40 sends two events, a general one and one with the level in its name.
    ASSERT_TRUE(WaitFor([&] {
        return publisher.Count("tracking-server") == 1 && publisher.Count("tracking-role") == 1 &&
               publisher.CustomEvents("roleLevelUpgrade").size() == 1 && publisher.CustomEvents("roleLevel40").size() == 1;
    }));
    EXPECT_EQ(publisher.HitsOf("tracking-role")[0].params["serverId"], "s1");
    EXPECT_EQ(publisher.CustomEvents("roleLevel40")[0].params["data"],
              "{ af_param_1:s1  af_param_2:North  af_param_3:r1  af_param_4:Ann  af_param_5:40 }");

    engine::SceneManager::RegisterScene("map2", R"({"objects":[{"name":"Ground"}]})");
    engine::SceneManager::LoadScene("map2");
    Frames(3);
    // Moving the simulated clock avoids a real wait for the next beat. The check is for at least
    // 2, leaving open how many beats the jump brings.
    engine->clock().AdvanceSimulated(125);
    EXPECT_TRUE(WaitFor([&] { return publisher.Count("online") >= 2; }));
    EXPECT_EQ(publisher.badRequests(), 0);
}

TEST_F(AppMainPublisherThreadsTest, ALaterStartReportsTheOpenOnly) {
    engine::PlayerPrefs::SetInt("isInstall", 1);  // what the first start stored
    PlaceScripts();
    HandOver();
    RunToLua();
    ASSERT_TRUE(WaitFor([&] { return publisher.Count("tracking-open") == 1 && publisher.Count("online") == 1; }));
    // An absence cannot be waited for, so about 100 ms of real time and ten frames give a stray
    // install report the chance to arrive.
    for (int i = 0; i < 5; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        Frames(2);
    }
    EXPECT_EQ(publisher.Count("tracking-install"), 0u);
    EXPECT_TRUE(publisher.CustomEvents("first_open").empty());
}

}  // namespace
}  // namespace noxtest
