// The platform SDK agent over the Android bridge: listener events as handler results, login and
// logout, the forwards, the answers before init and the second init.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/NativeMessages.h"
#include "sdk/SDKFixture.h"
#include "sdk/SDKType.h"
#include "sdk/lumet/LumetSDKAgent.h"
#include "sdk/lumet/LumetSDKService.h"
#include "support/RecordingActivity.h"

namespace noxtest {
namespace {

using android::JavaValue;
using SDK::VELALUMETSDK::LumetSDKAgent;

// Puts the agent between a recorded Android activity and a recording handler and checks both
// directions. Outward, an agent method becomes a call on the activity, noted as text with argument
// types and values. Inward, a message posted to the SDK's callback object is delivered when a
// frame runs and ends as a handler result. Most tests call the agent directly; the last one goes
// through the service on a platform other than Android. Init has to come first for calls to reach
// the activity, and without it the agent falls back to the base answers.
class LumetSDKAgentTest : public SDKTest {
protected:
    void SetUp() override {
        SDKTest::SetUp();
        agent = std::make_shared<LumetSDKAgent>();
        handler = std::make_shared<RecordingSDKHandler>();
    }
    void Init() {
        agent->init(handler);
        // Drops the calls that init itself made, so the lists compared later hold just the test's
        // own. Answers set with Answer survive a Clear: the table of forwards clears before each
        // row and still gets them.
        activity.Clear();
    }
    static void Post(const std::string& method, const std::string& text) {
        engine::NativeMessages::Post(LumetSDK::LumetSDKService::kCallbackObject, method, text);
    }

    // Declared before the agent, so it is built first and destroyed last; the agent never outlives
    // the activity it calls.
    RecordingActivity activity;
    std::shared_ptr<LumetSDKAgent> agent;
    std::shared_ptr<RecordingSDKHandler> handler;
};

TEST_F(LumetSDKAgentTest, EachPlatformMessageReachesTheHandlerAsActionCodeAndTheJsonUnchanged) {
    Init();
    const std::string json = R"({"userID":"1","name":"玩家"})";
    // The expected texts stop after the second comma, where the message text follows. "OnPush"
    // with the json gives "succeed|3,1," plus that json, so a reparsed or reformatted text would
    // fail.
    const std::vector<std::pair<const char*, const char*>> table = {
        {"OnInitSuc", "succeed|1,0,"}, {"OnInlogS", "succeed|1,1,"}, {"OnSwitchLogin", "succeed|1,2,"},
        {"OnOutlog", "succeed|1,3,"},  {"OnPush", "succeed|3,1,"},   {"OnPluginSuc", "succeed|4,4,"}};
    std::vector<std::string> expected;
    for (const auto& [message, result] : table) {
        Post(message, json);
        expected.push_back(result + json);
    }
    // The six messages wait in the queue until a frame runs. One frame delivers them all, in the
    // order they were posted.
    Frames(1);
    EXPECT_EQ(handler->results, expected);
    // The agent's onCallFail reaches the handler; the interface's onCallSucced stays empty.
    agent->onCallFail(1, 1, "f");
    agent->onCallSucced(1, 1, "s");
    EXPECT_EQ(handler->results.back(), "fail|1,1,f");
    // Six results came from the messages and one from onCallFail, seven in all; a result from
    // onCallSucced would make eight.
    EXPECT_EQ(handler->results.size(), expected.size() + 1);
}

TEST_F(LumetSDKAgentTest, LoginWithoutTextIsTheStandardLoginAndAnyTextTheCustomOne) {
    Init();
    agent->login("");
    agent->login("{\"uid\":\"9\"}");
    // A single space counts as text. The choice depends on the string being empty, not blank, and
    // the space is passed on untrimmed.
    agent->login(" ");
    EXPECT_EQ(activity.Calls(), (std::vector<std::string>{"login()", "loginCustom(String:\"{\"uid\":\"9\"}\")",
                                                          "loginCustom(String:\" \")"}));
}

TEST_F(LumetSDKAgentTest, LogoutUsesTheSDKsOwnLogoutWhenItHasOneAndOtherwiseReportsAtOnce) {
    Init();
    activity.Answer("isSupportLogout", JavaValue::Boolean(true));
    agent->logout();
    EXPECT_EQ(activity.Calls(), (std::vector<std::string>{"isSupportLogout()", "logout()"}));
    EXPECT_TRUE(handler->results.empty());  // the SDK reports later, as OnOutlog

    activity.Clear();
    activity.Answer("isSupportLogout", JavaValue::Boolean(false));
    agent->logout();
    // The agent asks first and, on a false answer, does not call logout. It makes up the result
    // itself, with the same action and code, 1 and 3, that OnOutlog gives, so the handler hears of
    // a logout either way.
    EXPECT_EQ(activity.Calls(), (std::vector<std::string>{"isSupportLogout()"}));
    EXPECT_EQ(handler->results, (std::vector<std::string>{"succeed|1,3,{\"code\":\"1\"}"}));

    // A handler that fails on the way is caught and logged.
    class Throwing : public RecordingSDKHandler {
        void onCallSucceed(int32_t, int32_t, const std::string&) override { throw std::runtime_error("handler down"); }
    };
    // The handler is swapped without another init. The activity still answers false, so logout
    // reports on the spot and the exception rises inside that call, where the agent has to catch
    // it.
    agent->setSDKHandler(std::make_shared<Throwing>());
    EXPECT_NO_THROW(agent->logout());
    EXPECT_TRUE(HasLog(engine::LogType::Error, "logout error:handler down"));
}

TEST_F(LumetSDKAgentTest, BeforeInitEveryOperationAnswersTheBaseDefaultAndCallsNothing) {
    auto tool = std::make_shared<FixedSDKTool>();
    Tools::Register(tool);
    // Gives the agent a handler but no bridge, which separates the two: queries give the base
    // values, partly from the tool, while logout can still report.
    agent->setSDKHandler(handler);
    EXPECT_EQ(agent->getChannelId(), "999999");
    EXPECT_EQ(agent->getDeviceID(), "tool-device");
    EXPECT_EQ(agent->getCurBatteryPercent(), 0.5f);
    EXPECT_EQ(agent->getAvailMemory(), "1024");
    EXPECT_EQ(agent->getNetWorkInfo(), "0");
    EXPECT_TRUE(agent->requestPermissions());
    EXPECT_TRUE(agent->isLogined());
    // The terms are joined with "or", so a single true answer fails the check; when it passes, all
    // four were asked.
    EXPECT_FALSE(agent->SDKExit() || agent->hasNotchInScreen() || agent->isSplitPackages() ||
                 agent->backgroundDownloadProgressed());
    EXPECT_EQ(agent->getTotalSizes(), 0);
    agent->login("");
    agent->share("{}");
    agent->onAppPuase();
    agent->onAppResume();
    agent->submitLoginGameRole("{}");
    agent->refreshPhotos("/x.png");
    agent->logout();  // no SDK to log out: reported at once
    // One result in total: login and share add none before init, not even a failure.
    EXPECT_EQ(handler->results, (std::vector<std::string>{"succeed|1,3,{\"code\":\"1\"}"}));
    EXPECT_TRUE(activity.AllCalls().empty());
    EXPECT_EQ(agent->bridge(), nullptr);
}

TEST_F(LumetSDKAgentTest, ASecondInitKeepsTheBridgeAndReplacesTheHandler) {
    Init();
    auto bridge = agent->bridge();
    ASSERT_NE(bridge, nullptr);
    auto second = std::make_shared<RecordingSDKHandler>();
    // The bridge is kept, yet messages arriving through it must go to the new handler, so the
    // agent cannot bind the first handler into the bridge for good.
    agent->init(second);
    EXPECT_EQ(agent->bridge(), bridge);
    EXPECT_EQ(agent->handler(), second);
    Post("OnInlogS", "{}");
    Frames(1);
    EXPECT_TRUE(handler->results.empty());
    EXPECT_EQ(second->results, (std::vector<std::string>{"succeed|1,1,{}"}));
}

TEST_F(LumetSDKAgentTest, TheForwardsReachTheirAndroidMethods) {
    Init();
    activity.Answer("getChannelID", JavaValue::String("42"));
    activity.Answer("getDeviceID", JavaValue::String("dev-1"));
    // Android answers in percent and the agent gives a fraction: 55 becomes 0.55. Both sides go
    // through std::to_string, so they are compared as six-decimal text.
    activity.Answer("getCurBatteryPercent", JavaValue::Float(55));
    activity.Answer("getNetWorkInfo", JavaValue::String("1"));
    activity.Answer("getAvailMemory", JavaValue::String("300"));
    // The text "1" comes out of requestPermissions as false, while the base agent answers true
    // before init.
    activity.Answer("requestPermissions", JavaValue::String("1"));
    activity.Answer("hasNotchInScreen", JavaValue::Boolean(true));
    activity.Answer("isSupportExit", JavaValue::Boolean(true));
    struct Row {
        std::function<std::string()> call;
        const char* android;
        std::string result;
    };
    // Adapts a method without a result to the row's string type, with "-" as the marker. The inner
    // lambda copies f, because the parameter is gone by the time the row runs.
    auto none = [](std::function<void()> f) {
        return [f] {
            f();
            return std::string("-");
        };
    };
    auto& a = *agent;
    // Some calls change on the way. The number given to showToolBar is dropped, so 2 and 0 look
    // alike; onAppPuase and onAppResume become stopSession and startSession; setResExtracting
    // travels through extend as the text "true".
    const std::vector<Row> rows = {
        {[&] { return a.getChannelId(); }, "getChannelID()", "42"},
        {[&] { return a.getDeviceID(); }, "getDeviceID()", "dev-1"},
        {[&] { return std::to_string(a.getCurBatteryPercent()); }, "getCurBatteryPercent()", std::to_string(0.55f)},
        {[&] { return a.getNetWorkInfo(); }, "getNetWorkInfo()", "1"},
        {[&] { return a.getAvailMemory(); }, "getAvailMemory()", "300"},
        {[&] { return std::string(a.requestPermissions() ? "true" : "false"); }, "requestPermissions()", "false"},
        {[&] { return std::string(a.hasNotchInScreen() ? "true" : "false"); }, "hasNotchInScreen()", "true"},
        {none([&] { a.showToolBar(2); }), "showToolBar()", "-"},
        {none([&] { a.showToolBar(0); }), "showToolBar()", "-"},
        {none([&] { a.hideToolBar(); }), "hideToolBar()", "-"},
        {none([&] { a.enterPlatform(); }), "enterPlatform()", "-"},
        {none([&] { a.onAppPuase(); }), "stopSession()", "-"},
        {none([&] { a.onAppResume(); }), "startSession()", "-"},
        {none([&] { a.submitLoginGameRole("{\"r\":1}"); }), "submitExtraData(String:\"{\"r\":1}\")", "-"},
        {none([&] { a.logError("e", "i"); }), "logError(String:\"e\", String:\"i\")", "-"},
        {none([&] { a.logEvent("e", "i"); }), "logEvent(String:\"e\", String:\"i\")", "-"},
        {none([&] { a.setSessionContinueMillis(5); }), "setSessionContinueMillis(Long:5)", "-"},
        {none([&] { a.setCaptureUncaughtException(false); }), "setCaptureUncaughtException(Boolean:false)", "-"},
        {none([&] { a.logTimedEventBegin("t"); }), "logTimedEventBegin(String:\"t\")", "-"},
        {none([&] { a.logTimedEventEnd("t"); }), "logTimedEventEnd(String:\"t\")", "-"},
        {none([&] { a.setAccount("x"); }), "setAccount(String:\"x\")", "-"},
        {none([&] { a.onPurchase("x"); }), "onPurchase(String:\"x\")", "-"},
        {none([&] { a.onUse("x"); }), "onUse(String:\"x\")", "-"},
        {none([&] { a.onReward("x"); }), "onReward(String:\"x\")", "-"},
        {none([&] { a.startLevel("x"); }), "startLevel(String:\"x\")", "-"},
        {none([&] { a.finishLevel("x"); }), "finishLevel(String:\"x\")", "-"},
        {none([&] { a.failLevel("x"); }), "failLevel(String:\"x\")", "-"},
        {none([&] { a.startTask("x"); }), "startTask(String:\"x\")", "-"},
        {none([&] { a.finishTask("x"); }), "finishTask(String:\"x\")", "-"},
        {none([&] { a.failTask("x"); }), "failTask(String:\"x\")", "-"},
        {none([&] { a.adRegister("x"); }), "adRegister(String:\"x\")", "-"},
        {none([&] { a.adLogin("x"); }), "adLogin(String:\"x\")", "-"},
        {none([&] { a.adCreateRole("x"); }), "adCreateRole(String:\"x\")", "-"},
        {none([&] { a.startPush(); }), "startPush()", "-"},
        {none([&] { a.closePush(); }), "closePush()", "-"},
        {none([&] { a.setAlias("x"); }), "setAlias(String:\"x\")", "-"},
        {none([&] { a.delAlias("x"); }), "delAlias(String:\"x\")", "-"},
        {none([&] { a.setTags("x"); }), "setTags(String:\"x\")", "-"},
        {none([&] { a.delTags("x"); }), "delTags(String:\"x\")", "-"},
        {none([&] { a.share("x"); }), "share(String:\"x\")", "-"},
        {none([&] { a.uploadIcon(); }), "setAvatar()", "-"},
        {none([&] { a.uploadIconWithRoleId("r", "u"); }), "setAvatarWithRoleId(String:\"r\", String:\"u\")", "-"},
        {none([&] { a.openOrCloseDownload("0"); }), "openOrCloseDownload(String:\"0\")", "-"},
        {none([&] { a.getDownloadProportionInfo(); }), "getDownloadProportionInfo()", "-"},
        {none([&] { a.getIsSmallPackage(); }), "isSmallPkg()", "-"},
        {none([&] { a.addCustomerService("u"); }), "addCustomerService(String:\"u\")", "-"},
        {none([&] { a.copyToClipboard("c"); }), "copyTextToClipboard(String:\"c\")", "-"},
        {none([&] { a.setResExtracting(true); }), "extend(Integer:0, String:\"true\")", "-"},
        {none([&] { a.requestStoragePermission(); }), "requestStoragePermission()", "-"},
        {none([&] { a.requestBindAccount(0, "b"); }), "extend(Integer:0, String:\"b\")", "-"},
        {none([&] { a.extend(3, "http://u"); }), "extend(Integer:3, String:\"http://u\")", "-"},
    };
    for (const Row& row : rows) {
        // The row's call runs inside the next check, so the clear must come before it and the list
        // must be read after it.
        activity.Clear();
        EXPECT_EQ(row.call(), row.result) << row.android;
        // The whole list is compared, so a second call on the activity fails the row just as a
        // missing one does.
        EXPECT_EQ(activity.Calls(), std::vector<std::string>{row.android});
    }
    // SDKExit asks first, then exits.
    activity.Clear();
    // Kept out of the table because it makes two calls, and a row allows one. The true answer for
    // isSupportExit was set at the top of the test.
    EXPECT_TRUE(a.SDKExit());
    EXPECT_EQ(activity.Calls(), (std::vector<std::string>{"isSupportExit()", "exit()"}));
    // What the agent leaves to the base calls nothing.
    activity.Clear();
    EXPECT_TRUE(a.isLogined());
    EXPECT_EQ(a.getUserID(), "");
    EXPECT_EQ(a.getTotalSize(), 0);
    a.SelectGameServer("1", "s");
    EXPECT_TRUE(activity.Calls().empty());
}

TEST_F(LumetSDKAgentTest, RegisteredUnderU8sdkItServesOnTheFourPlatformsWithTheStubOffAndroid) {
    // The agent was already built in SetUp, so the platform cannot be settled in its constructor;
    // it has to be set before Initialize, which runs the agent's init.
    ActAs(engine::RuntimePlatform::WindowsPlayer);
    Service::Register(VelaCommon::SDKAgent::Enum::SDKType::U8SDK, agent);
    EXPECT_EQ(Service::Initialize("u8sdk", handler), agent);
    // Five nines are the stub's answer. The base agent and the service without an agent both give
    // six, so this value shows that the stub was reached.
    EXPECT_EQ(Service::GetChannelId(), "99999");
    EXPECT_EQ(Service::GetCurBatteryPercent(), 1.0f);
    EXPECT_EQ(Service::getNetWorkInfo(), "0");
    EXPECT_EQ(Service::getAvailMemory(), "-1");
    EXPECT_FALSE(Service::SDKExit());
    EXPECT_EQ(Service::getTotalSizes(), 0);
    Service::Logout();  // the stub has no logout of its own
    // The stub takes the same path as an SDK without a logout: the result is reported during the
    // call, with no frame needed.
    EXPECT_EQ(handler->results, (std::vector<std::string>{"succeed|1,3,{\"code\":\"1\"}"}));
    EXPECT_TRUE(activity.AllCalls().empty());
}

}  // namespace
}  // namespace noxtest
