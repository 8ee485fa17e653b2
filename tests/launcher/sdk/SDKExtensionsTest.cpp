#include "launcher/sdk/SDKExtensions.h"

#include <memory>
#include <string>

#include "app/AndroidSDKStandIn.h"
#include "launcher/sdk/LauncherSDKFixture.h"
#include "launcher/sdk/VelaSDKAgentHandler.h"
#include "platform/engine/Application.h"
#include "support/RecordingSDKAgent.h"

namespace {
using VelaCommon::SDKAgent::SDKAgentService;
using VelaCommon::SDKAgent::SDKAgentTools;
using VelaLauncher::SDK::SDKExtensions;
using VelaLauncher::SDK::VelaSDKAgentHandler;

class SDKExtensionsTest : public noxtest::LauncherSDKTest {
protected:
    void SetUp() override {
        LauncherSDKTest::SetUp();
        Package();  // core sdkTag "core-sdk", appTag "demo"; platform channel "7", device "dev-1", sdkTag ""
        ASSERT_TRUE(StartLauncher());
    }
};

TEST_F(SDKExtensionsTest, TagsFallBackToTheCoreConfigurationWhenThePlatformOnesAreEmpty) {
    EXPECT_EQ(SDKExtensions::GetSDKTag(), "core-sdk");
    EXPECT_EQ(SDKExtensions::GetAppTag(), "demo");

    WriteFile(UserFile("platform.json"), R"({"sdkTag":"plat-sdk","appTag":"plat-app"})");
    VelaLauncher::Setting::PlatformSetting::Reload();
    EXPECT_EQ(SDKExtensions::GetSDKTag(), "plat-sdk");
    EXPECT_EQ(SDKExtensions::GetAppTag(), "plat-app");

    WriteFile(UserFile("platform.json"), R"({"channel":"7"})");
    VelaLauncher::Setting::PlatformSetting::Reload();
    EXPECT_EQ(SDKExtensions::GetSDKTag(), "core-sdk");
    EXPECT_EQ(SDKExtensions::GetAppTag(), "demo");
}

// The platform configuration names no sdkTag, so the agent of the core configuration's tag
// starts, with the launcher's handler, and the launcher's tool answers the device queries.
TEST_F(SDKExtensionsTest, InitializeStartsTheAgentOfTheTagWithTheLauncherHandlerAndTool) {
    AndroidSDKStandIn::Install();
    auto agent = std::make_shared<noxtest::RecordingSDKAgent>();
    SDKAgentService::Register("core-sdk", agent);
    SDKExtensions::Initialize();

    ASSERT_EQ(agent->inits.size(), 1u);
    auto* handler = dynamic_cast<VelaSDKAgentHandler*>(agent->inits[0].get());
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->getDefaultChannel(), "7");
    EXPECT_EQ(handler->getDefaultDeviceID(), "dev-1");
    EXPECT_EQ(handler->getSDKCfg(), "");
    EXPECT_EQ(SDKAgentTools::GetCpuInfo(), "arm64-v8a 8 cores");
    EXPECT_FLOAT_EQ(SDKAgentTools::GetCurBatteryPercent(), 0.8f);

    // A second Initialize keeps the active agent; Reload starts it again with a new handler.
    SDKExtensions::Initialize();
    EXPECT_EQ(agent->inits.size(), 1u);
    SDKExtensions::Reload();
    ASSERT_EQ(agent->inits.size(), 2u);
    EXPECT_NE(agent->inits[1], agent->inits[0]);
    EXPECT_NE(dynamic_cast<VelaSDKAgentHandler*>(agent->inits[1].get()), nullptr);
}

TEST_F(SDKExtensionsTest, AnEmptySubChannelGivesZeroAndTheChannelId) {
    struct Case {
        std::string sub, channelId, subChannelId;
    };
    const Case cases[] = {{"", "7", "0"}, {"42", "42", "42"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("sub-channel '" + c.sub + "'");
        AndroidSDKStandIn::Answers answers;
        answers.subChannelId = c.sub;
        AndroidSDKStandIn::Install(answers);
        SDKAgentService::Clear();
        SDKExtensions::Initialize();  // no agent under "core-sdk": the debug agent
        EXPECT_EQ(SDKExtensions::GetSubChannelId(), c.subChannelId);
        EXPECT_EQ(SDKExtensions::GetChannelId(), c.channelId);
        EXPECT_EQ(SDKExtensions::GetRealChannelId(), "7");
    }
}

TEST_F(SDKExtensionsTest, DeviceQueriesGoThroughTheService) {
    AndroidSDKStandIn& standIn = AndroidSDKStandIn::Install();
    SDKExtensions::Initialize();
    EXPECT_EQ(SDKExtensions::GetDeviceID(), "dev-1");
    SDKExtensions::InstallApk("/data/update.apk");
    EXPECT_EQ(standIn.Count("installApk"), 1);
    EXPECT_EQ(SDKExtensions::GetDeviceModel(), engine::SystemInfo::deviceModel());
}

TEST_F(SDKExtensionsTest, TheLauncherHandlersResultsDoNothing) {
    AndroidSDKStandIn& standIn = AndroidSDKStandIn::Install();
    auto agent = std::make_shared<noxtest::RecordingSDKAgent>();
    SDKAgentService::Register("core-sdk", agent);
    SDKExtensions::Initialize();
    log.clear();
    agent->calls.clear();
    const size_t asked = standIn.asked().size();
    agent->inits[0]->onCallSucceed(1, 1, R"({"code":"0"})");
    agent->inits[0]->onCallFail(1, 2, "");
    Frames(2);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(standIn.asked().size(), asked);
    EXPECT_TRUE(agent->calls.empty());
}

}  // namespace
