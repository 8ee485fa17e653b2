// The SDK facade in the start-up and quit chains: started with the game's handler for the
// configured tag, asked for the log channel, told of pause and regained focus, released at quit;
// and an SDK result reaching the main script's handler.
#include <algorithm>

#include "AppMainFixture.h"
#include "luaapi/VelaSDKAgentHandler.h"
#include "sdk/SDKAgentService.h"
#include "support/RecordingSDKAgent.h"

namespace noxtest {
namespace {

using Service = VelaCommon::SDKAgent::SDKAgentService;

class AppMainSDKTest : public AppMainFixture {
protected:
    void SetUp() override {
        Service::Clear();
        AppMainFixture::SetUp();
    }
    void TearDown() override {
        AppMainFixture::TearDown();
        Service::Clear();
    }
};

TEST_F(AppMainSDKTest, TheFacadeStartsWithTheGamesHandlerAndHearsPauseResumeAndQuit) {
    WriteResource("config/platform_demo.json", R"({"channel":"7","sdkTag":"u8sdk"})");
    auto agent = std::make_shared<RecordingSDKAgent>();
    Service::Register("u8sdk", agent);
    PlaceScripts();
    HandOver();
    ASSERT_EQ(agent->inits.size(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<VelaSDKAgentHandler>(agent->inits[0]), nullptr);
    RunToLua();
    // The loading screen (its template's folder) and the log back end took the channel from the
    // facade.
    EXPECT_EQ(std::count(agent->calls.begin(), agent->calls.end(), "getChannelId()"), 2);

    agent->calls.clear();
    engine->SetFocus(false);
    engine->SetPause(false);
    engine->SetPause(true);
    engine->SetFocus(true);
    EXPECT_EQ(agent->calls, (std::vector<std::string>{"onAppPuase()", "onAppResume()"}));

    agent->calls.clear();
    AppMain::Release();
    EXPECT_EQ(agent->calls, std::vector<std::string>{"release()"});
    EXPECT_EQ(Service::GetChannelId(), "999999");  // no agent after quit
}

TEST_F(AppMainSDKTest, AShareOnTheDebugAgentReachesTheMainScriptAsSuccess) {
    PlaceScripts();
    HandOver();
    RunToLua();
    EXPECT_EQ(Eval<std::string>("SDKExtend.GetChannelId()"), "7");  // the platform configuration's
    ASSERT_TRUE(Eval<bool>("SDKExtend.Share('{}') == nil"));
    EXPECT_EQ(Got(), std::vector<std::string>{"1000|integer:1,integer:1,string:"});
}

}  // namespace
}  // namespace noxtest
