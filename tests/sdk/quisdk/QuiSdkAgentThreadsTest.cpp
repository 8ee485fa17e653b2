// The publisher agent registered under "quisdk" with the SDK agent service, reporting to a
// loopback publisher endpoint through its manager and bridge.
#include <gtest/gtest.h>

#include "platform/engine/CopyBuffer.h"
#include "platform/engine/scene/GameObject.h"
#include "sdk/SDKAgentService.h"
#include "sdk/SDKType.h"
#include "sdk/publisher/SdkSettings.h"
#include "sdk/publisher/PublisherFixture.h"
#include "sdk/quisdk/QUISDKForDefault.h"
#include "sdk/quisdk/QuiSdkAgent.h"
#include "sdk/quisdk/QuiSdkSDKManager.h"
#include "support/RecordingSDKAgent.h"

namespace noxtest {
namespace {

using Service = VelaCommon::SDKAgent::SDKAgentService;

// Each test starts with the agent registered and initialised, drives it mostly through the static
// service, and then reads what the publisher received, what the handler recorded or what the
// engine logged.
class QuiSdkAgentThreadsTest : public PublisherTest {
protected:
    void SetUp() override {
        PublisherTest::SetUp();
        // The returned publisher is not used here. The call stands before Initialize because
        // setting up the agent already reports a "tracking-install" hit.
        Publisher();
        // These two values come back joined as "acc-7,tok-7" from GetCustomParam.
        SetLauncherValue("key_accountId", "acc-7");
        SetLauncherValue("key_token", "tok-7");
        agent = std::make_shared<QUISDK::QuiSdkAgent>();
        handler = std::make_shared<RecordingSDKHandler>();
        // Register has to come first: Initialize is given only the name "quisdk" and the handler,
        // so the agent must already be known to the service.
        Service::Register(VelaCommon::SDKAgent::Enum::SDKType::QUISDK, agent);
        Service::Initialize("quisdk", handler);
    }
    // Waits for at least n events, so a surplus does not fail here; a test that needs an exact
    // count calls Settle() and compares afterwards. Returns false once RunFramesUntil's default
    // bound of five real seconds has passed.
    bool WaitForCustom(const std::string& name, size_t n = 1) {
        return RunFramesUntil([&] { return Publisher().CustomEvents(name).size() >= n; });
    }
    // Gives an unwanted or duplicate report time to arrive before a test asserts that there is
    // none. Five rounds make at least 100 ms of real time for the network and other threads, and
    // 10 engine frames.
    void Settle() {
        for (int i = 0; i < 5; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            Frames(2);
        }
    }

    // Kept beside the service's own access so that tests can reach manager(), isExit() and
    // onCallFail() directly.
    std::shared_ptr<QUISDK::QuiSdkAgent> agent;
    std::shared_ptr<RecordingSDKHandler> handler;
};

TEST_F(QuiSdkAgentThreadsTest, InitSetsUpTheManagerAndTheClientOnce) {
    ASSERT_EQ(Service::GetAgent(), agent);
    auto* object = engine::GameObject::Find(QUISDK::QuiSdkSDKManager::kCallbackObject);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetComponent<QUISDK::QuiSdkSDKManager>(), agent->manager());
    EXPECT_TRUE(agent->manager()->isInit());
    EXPECT_EQ(Quillon::SDKCore::Instance()->GetPackageName(), "com.vantor.pc");
    // A second Initialize returns the existing manager, even with a null argument.
    EXPECT_EQ(QUISDK::QuiSdkSDKManager::Initialize(nullptr), agent->manager());
    ASSERT_TRUE(RunFramesUntil([&] { return Publisher().Count("tracking-install") >= 1; }));
    // The wait above ends at the first hit; only after this pause does a count of exactly one show
    // that no second install was sent.
    Settle();
    EXPECT_EQ(Publisher().Count("tracking-install"), 1u);
}

TEST_F(QuiSdkAgentThreadsTest, CustomParamIsAccountIdCommaToken) {
    EXPECT_EQ(Service::GetCustomParam(), "acc-7,tok-7");
}

TEST_F(QuiSdkAgentThreadsTest, ChannelAndDeviceComeFromTheHandler) {
    EXPECT_EQ(Service::GetChannelId(), "handler-channel");
    EXPECT_EQ(agent->getDeviceID(), "handler-device");
    // With an empty id from the handler the agent falls back to its base class. The qualified
    // Base:: call below bypasses the override to get the expected value.
    handler->deviceId = "";
    EXPECT_EQ(agent->getDeviceID(), agent->Base::getDeviceID());
    Service::copyToClipboard("copied");
    EXPECT_EQ(engine::CopyBuffer::text(), "copied");
}

// The refused calls go first and a valid one last, so the valid report's arrival, followed by
// Settle(), leaves the refused ones time to show up before their absence is checked.
TEST_F(QuiSdkAgentThreadsTest, ReportsCheckTheirTexts) {
    Service::SelectGameServer("", "North");  // nothing
    Service::CreateGameRole("r1", "");       // nothing
    Service::RoleLevelUpgrade("x");          // logged, nothing
    Service::EnterGame("r1", "Ann", "1.5");  // logged, nothing
    Service::RoleLevelUpgrade("12");
    ASSERT_TRUE(WaitForCustom("roleLevelUpgrade"));
    Settle();
    EXPECT_EQ(Publisher().CustomEvents("roleLevelUpgrade").size(), 1u);
    // The level fills the fifth slot, and the four unused slots keep their names with empty
    // values.
    EXPECT_EQ(Publisher().CustomEvents("roleLevelUpgrade")[0].params["data"],
              "{ af_param_1:  af_param_2:  af_param_3:  af_param_4:  af_param_5:12 }");
    EXPECT_TRUE(Publisher().CustomEvents("selectServer").empty());
    EXPECT_TRUE(Publisher().CustomEvents("createRole").empty());
    // The refused EnterGame with level "1.5" must not have produced this hit; the accepted one
    // further down does.
    EXPECT_EQ(Publisher().Count("tracking-open-server"), 0u);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "RoleLevelUpgrade: level \"x\" is not a whole 32-bit number"));
    EXPECT_TRUE(HasLog(engine::LogType::Error, "EnterGame: level \"1.5\" is not a whole 32-bit number"));

    // The server has to be selected before entering: EnterGame is passed only role, name and
    // level, yet its hit carries serverId "s1", remembered from this call.
    Service::SelectGameServer("s1", "North");
    Service::EnterGame("r1", "Ann", "7");
    ASSERT_TRUE(RunFramesUntil([&] { return Publisher().Count("tracking-open-server") >= 1; }));
    EXPECT_EQ(Publisher().HitsOf("tracking-open-server")[0].params["level"], "7");
    EXPECT_EQ(Publisher().HitsOf("tracking-open-server")[0].params["serverId"], "s1");
}

TEST_F(QuiSdkAgentThreadsTest, TrackEventSendsTheOneEntryMap) {
    Service::TrackEvent("opened_bag", "slot=3");
    // An empty event name sends nothing, which the last check of this test confirms after the
    // pause.
    Service::TrackEvent("", "ignored");
    ASSERT_TRUE(WaitForCustom("opened_bag"));
    Settle();
    EXPECT_EQ(Publisher().CustomEvents("opened_bag")[0].params["data"], "{ opened_bag:slot=3 }");
    EXPECT_TRUE(Publisher().CustomEvents("").empty());
}

// Logging out marks the agent as exited and asks the engine to quit, but reports no result to the
// handler.
TEST_F(QuiSdkAgentThreadsTest, LogoutQuitsWithoutTheHandler) {
    Service::Logout();
    EXPECT_TRUE(agent->isExit());
    EXPECT_TRUE(engine->quitRequested());
    EXPECT_TRUE(handler->results.empty());
    // Shows that the handler is still connected, so the empty results above mean that Logout
    // stayed silent: the codes 1 and 2 and the text "r" arrive as "fail|1,2,r".
    agent->onCallFail(1, 2, "r");
    EXPECT_EQ(handler->results, (std::vector<std::string>{"fail|1,2,r"}));
}

TEST_F(QuiSdkAgentThreadsTest, SettingsComeFromTheSDKConfiguration) {
    FakePublisher other;
    // Drops the fixture's agent and the settings already in force, so that the endpoint checked
    // below can only come from the second agent's configuration.
    Service::Clear();
    Quillon::SdkSettings::Reset();
    auto second = std::make_shared<QUISDK::QuiSdkAgent>();
    auto configured = std::make_shared<RecordingSDKHandler>();
    // The raw string pieces join into one JSON object holding the second publisher's address and
    // the test key.
    configured->sdkCfg = R"({"quillonEndpoint":")" + other.Url() + R"(","quillonApiKey":")" + kTestApiKey + R"("})";
    // Initialised directly rather than through the service, so the event below is also sent on the
    // agent itself.
    second->init(configured);
    EXPECT_EQ(Quillon::SdkSettings::Endpoint(), other.Url());
    second->TrackEvent("configured", "yes");
    ASSERT_TRUE(RunFramesUntil([&] { return other.CustomEvents("configured").size() == 1; }));
    EXPECT_EQ(other.badRequests(), 0);

    // Both refused texts return false and leave the endpoint as it was, while an empty text counts
    // as success.
    EXPECT_FALSE(Quillon::SdkSettings::ConfigureFromJson(R"({"quillonEndpoint":"http://publisher.example"})"));
    EXPECT_FALSE(Quillon::SdkSettings::ConfigureFromJson("not json"));
    EXPECT_EQ(Quillon::SdkSettings::Endpoint(), other.Url());
    EXPECT_TRUE(Quillon::SdkSettings::ConfigureFromJson(""));
}

// Needs no fixture: the object is built on its own, without an engine, a handler or a publisher.
TEST(QUISDKForDefaultAnswers, ShareThePlatformStubsFixedAnswers) {
    QUISDK::Platform::QUISDKForDefault sdk;
    EXPECT_EQ(sdk.GetChannelID(), "99999");
    EXPECT_EQ(sdk.getDeviceID(), "");
    EXPECT_EQ(sdk.GetCustomParam(), "");
    EXPECT_EQ(sdk.GetBatteryLevel(), 1.0f);
    EXPECT_EQ(sdk.getNetWorkInfo(), "0");
    EXPECT_EQ(sdk.getAvailMemory(), "-1");
    EXPECT_TRUE(sdk.requestPermissions());
    EXPECT_FALSE(sdk.Logout());
    EXPECT_FALSE(sdk.IsSupportExit());
    EXPECT_EQ(sdk.getTotalSizes(), 0);
}

}  // namespace
}  // namespace noxtest
