// The runner's stand-in of the platform SDK's Android side, driven end to end: the game started
// with the SDK tag "u8sdk" on Android logs in through the platform agent and its result comes
// back to the main script as 1000; the stand-in answers the device tool's methods too.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AppMainFixture.h"
#include "app/AndroidSDKStandIn.h"
#include "platform/android/JavaClass.h"
#include "platform/android/JavaRuntime.h"
#include "platform/engine/NativeMessages.h"
#include "sdk/SDKAgentService.h"
#include "sdk/lumet/LumetSDKAgent.h"

namespace noxtest {
namespace {

using Service = VelaCommon::SDKAgent::SDKAgentService;
using android::JavaValue;

class AndroidSDKStandInTest : public AppMainFixture {
protected:
    void SetUp() override {
        Service::Clear();
        android::JavaRuntime::Reset();
        AppMainFixture::SetUp();
    }
    void TearDown() override {
        AppMainFixture::TearDown();
        AndroidSDKStandIn::Uninstall();
        android::JavaRuntime::Reset();
        Service::Clear();
    }
    // The game started on Android with the platform agent under "u8sdk" and the stand-in.
    AndroidSDKStandIn& StartGame() {
        WriteResource("config/platform_demo.json", R"({"channel":"7","deviceId":"dev-7","sdkTag":"u8sdk"})");
        Service::Register("u8sdk", std::make_shared<SDK::VELALUMETSDK::LumetSDKAgent>());
        AndroidSDKStandIn& standIn = AndroidSDKStandIn::Install();
        PlaceScripts();
        HandOver();
        RunToLua();
        return standIn;
    }
    std::vector<std::string> Matching(const std::string& prefix) {
        std::vector<std::string> out;
        for (const std::string& g : Got())
            if (g.rfind(prefix, 0) == 0) out.push_back(g);
        return out;
    }
};

TEST_F(AndroidSDKStandInTest, ALoginFromTheScriptReachesTheActivityAndItsResultComesBackAsSuccess) {
    AndroidSDKStandIn& standIn = StartGame();
    ASSERT_NE(LuaMgr::Instance(), nullptr);
    EXPECT_TRUE(standIn.initSent());
    EXPECT_EQ(Eval<std::string>("SDKExtend.GetChannelId()"), "7");  // the configuration's, through the activity

    ASSERT_TRUE(Eval<bool>("SDKExtend.Login('') == nil"));
    EXPECT_EQ(standIn.Count("login"), 1);
    EXPECT_TRUE(Matching("1000|").empty());  // the answer comes a frame later
    Frames(1);
    const std::string login =
        "1000|integer:1,integer:1,string:{\"isSuc\":true,\"isSwitchAccount\":false,\"userID\":\"10001\","
        "\"sdkUserID\":\"standin-10001\",\"username\":\"demo\",\"sdkUsername\":\"demo\",\"token\":\"standin-token-"
        "10001\"}";
    EXPECT_EQ(Matching("1000|integer:1,integer:1,"), std::vector<std::string>{login});

    ASSERT_TRUE(Eval<bool>("SDKExtend.Login('{\"uid\":\"5\"}') == nil"));
    ASSERT_TRUE(Eval<bool>("SDKExtend.Logout() == nil"));
    Frames(1);
    EXPECT_EQ(Matching("1000|integer:1,integer:1,").size(), 2u);
    EXPECT_EQ(Matching("1000|integer:1,integer:3,"),
              std::vector<std::string>{"1000|integer:1,integer:3,string:{\"code\":\"1\"}"});
    const std::vector<std::string> asked = standIn.asked();
    EXPECT_NE(std::find(asked.begin(), asked.end(), "loginCustom(String:\"{\"uid\":\"5\"}\")"), asked.end());
    EXPECT_NE(std::find(asked.begin(), asked.end(), "logout()"), asked.end());

    // OnInitSuc went once, however long the game runs.
    Frames(5);
    EXPECT_LE(Matching("1000|integer:1,integer:0,").size(), 1u);
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

TEST_F(AndroidSDKStandInTest, EachPlatformMessageReachesTheScriptAsSuccessWithItsActionCodeAndText) {
    StartGame();
    ASSERT_NE(LuaMgr::Instance(), nullptr);
    Frames(2);  // "OnInitSuc" has come and gone
    const std::string json = R"({"k":"中文"})";
    const std::vector<std::pair<const char*, const char*>> table = {
        {"OnInitSuc", "1,integer:0"}, {"OnInlogS", "1,integer:1"}, {"OnSwitchLogin", "1,integer:2"},
        {"OnOutlog", "1,integer:3"},  {"OnPush", "3,integer:1"},   {"OnPluginSuc", "4,integer:4"}};
    std::vector<std::string> expected = Got();
    for (const auto& [message, codes] : table) {
        engine::NativeMessages::Post("(lumetsdk_callback)", message, json);
        expected.push_back(std::string("1000|integer:") + codes + ",string:" + json);
    }
    Frames(1);
    EXPECT_EQ(Got(), expected);
}

TEST_F(AndroidSDKStandInTest, TheActivityAnswersTheDeviceToolsMethodsAndRecordsWhatItWasAsked) {
    AndroidSDKStandIn::Answers answers;
    answers.subChannelId = "sub-3";
    answers.deviceId = "dev-x";
    answers.batteryPercent = 64;
    AndroidSDKStandIn& standIn = AndroidSDKStandIn::Install(answers);
    android::JavaClass player(android::JavaRuntime::kPlayerClass);
    android::JavaObject activity = player.GetStaticObject(android::JavaRuntime::kCurrentActivity);
    player.Dispose();
    EXPECT_EQ(activity.className(), AndroidSDKStandIn::kActivityClass);
    EXPECT_EQ(activity.Call<std::string>("getDeviceID"), "dev-x");
    EXPECT_EQ(activity.Call<std::string>("GetSubChannelId"), "sub-3");
    EXPECT_EQ(activity.Call<std::string>("getCpuInfo"), "arm64-v8a 8 cores");
    EXPECT_EQ(activity.Call<std::string>("getAvailMemory"), "2048");
    EXPECT_FLOAT_EQ(activity.Call<float>("getCurBatteryPercent"), 64.0f);
    activity.Call<void>("installApk", {JavaValue::String("/sdcard/new.apk")});
    activity.Call<void>("logEvent", {JavaValue::String("1"), JavaValue::String("{\"speed\":3}")});
    EXPECT_EQ(standIn.asked(),
              (std::vector<std::string>{"getDeviceID()", "GetSubChannelId()", "getCpuInfo()", "getAvailMemory()",
                                        "getCurBatteryPercent()", "installApk(String:\"/sdcard/new.apk\")",
                                        "logEvent(String:\"1\", String:\"{\"speed\":3}\")"}));
    // Uninstalled, the player class is gone from the Java side.
    AndroidSDKStandIn::Uninstall();
    EXPECT_EQ(AndroidSDKStandIn::Instance(), nullptr);
    EXPECT_THROW(android::JavaClass(android::JavaRuntime::kPlayerClass).GetStaticValue("currentActivity"),
                 android::JavaException);
}

}  // namespace
}  // namespace noxtest
