// The Lua SDK facade and the game's SDK result handler: every forward from Lua to the agent,
// results to the script's handler, the members with logic of their own.
#include <filesystem>
#include <set>

#include "luaapi/LuaClient.h"
#include "luaapi/SDKExtend.h"
#include "luaapi/VelaSDKAgentHandler.h"
#include "sdk/SDKAgentService.h"
#include "support/GameSideFixture.h"
#include "support/RecordingSDKAgent.h"

namespace noxtest {
namespace {

using Service = VelaCommon::SDKAgent::SDKAgentService;

// The agent service and the console writer are static and outlive a test, so both are reset before
// and after each one.
class SDKExtendTest : public GameSideTest {
protected:
    void SetUp() override {
        GameSideTest::SetUp();
        Service::Clear();
        SDKExtend::SetConsoleWriter(nullptr);
        InitServices();
        // The binder is added before a test starts Lua, so that the SDKExtend table is there when
        // the state is set up.
        LuaClient::AddBinder(&SDKExtend::Bind);
    }
    void TearDown() override {
        // A writer may hold references to locals of the test body, as the one in the
        // PrintToConsole test does. Those are gone by now, so it is dropped before anything else
        // is torn down.
        SDKExtend::SetConsoleWriter(nullptr);
        GameSideTest::TearDown();
        Service::Clear();
    }
    // The recording agent active under "u8sdk" with the game's handler, and the Lua host up.
    std::shared_ptr<RecordingSDKAgent> StartWithAgent() {
        auto agent = std::make_shared<RecordingSDKAgent>();
        // Register comes before Initialize, which picks the agent by this tag. The test keeps a
        // pointer to the same object and reads the recorded calls from it.
        Service::Register("u8sdk", agent);
        Service::Initialize("u8sdk", std::make_shared<VelaSDKAgentHandler>());
        StartLua();
        return agent;
    }
    // The platform configuration file, replaced and read again.
    void SetPlatformCfg(const std::string& json) {
        // The loaded settings are dropped before the file changes, so that initilize starts from
        // the new text.
        PlatformSetting::Release();
        WriteFile(VelaUtils::PathText::Join(AppPath::UserCfgPath, "platform.json"), json);
        PlatformSetting::initilize();
    }
    // The application configuration read again from a new packaged copy.
    void SetAppCfg(const std::string& json) {
        AppConfig::Release();
        // A copy in the user folder is deleted, so that the packaged file written next is the one
        // that gets read.
        std::filesystem::remove(VelaUtils::PathText::Join(AppPath::UserCfgPath, "app.json"));
        WriteResource("config/app.json", json);
        AppConfig::initilize();
    }
};

// Each forward: the Lua call, what the agent records, and what Lua gets back (tostring).
struct Forward {
    // The text after "SDKExtend.". The part before the first bracket is also taken as the member's
    // name when coverage is checked.
    const char* call;
    // The agent's own method name, which may differ from the Lua name, with its arguments joined
    // by commas without spaces.
    const char* recorded;
    // "nil" stands for a member that gives nothing back.
    const char* result;
};
// Order matters, as Release takes the agent away and so must stay at the end. GetChannelId and
// GetRealChannelId share one agent method. 9007199254740993 is 2^53 + 1, which a double can't
// hold, so that row shows the argument travels as a 64-bit integer.
const Forward kForwards[] = {
    {"InstallAPK('/sdcard/a.apk')", "installApk(/sdcard/a.apk)", "nil"},
    {"OnAppPause()", "onAppPuase()", "nil"},
    {"OnAppResume()", "onAppResume()", "nil"},
    {"SDKExit()", "SDKExit()", "true"},
    {"GetChannelId()", "getChannelId()", "getChannelId-answer"},
    {"GetRealChannelId()", "getChannelId()", "getChannelId-answer"},
    {"GetSubChannelId()", "getSubChannelId()", "getSubChannelId-answer"},
    {"GetCustomParam()", "getCustomParam()", "getCustomParam-answer"},
    {"GetDeviceID()", "getDeviceID()", "getDeviceID-answer"},
    {"GetCurBatteryPercent()", "getCurBatteryPercent()", "0.25"},
    {"Login('{\"a\":1}')", "login({\"a\":1})", "nil"},
    {"Logout()", "logout()", "nil"},
    {"IsLogined()", "isLogined()", "false"},
    {"GetUserID()", "getUserID()", "getUserID-answer"},
    {"EnterPlatform()", "enterPlatform()", "nil"},
    {"ShowToolBar(3)", "showToolBar(3)", "nil"},
    {"HideToolBar()", "hideToolBar()", "nil"},
    {"AccountSwitch()", "accountSwitch()", "nil"},
    {"AntiAddictionQuery()", "antiAddictionQuery()", "nil"},
    {"RealNameRegister()", "realNameRegister()", "nil"},
    {"SubmitLoginGameRole('role')", "submitLoginGameRole(role)", "nil"},
    {"StartSession()", "startSession()", "nil"},
    {"StopSession()", "stopSession()", "nil"},
    {"LogError('e1', 'info')", "logError(e1,info)", "nil"},
    {"LogEvent('e2', 'info')", "logEvent(e2,info)", "nil"},
    {"SetSessionContinueMillis(9007199254740993)", "setSessionContinueMillis(9007199254740993)", "nil"},
    {"SetCaptureUncaughtException(true)", "setCaptureUncaughtException(true)", "nil"},
    {"LogTimedEventBegin('t')", "logTimedEventBegin(t)", "nil"},
    {"LogTimedEventEnd('t')", "logTimedEventEnd(t)", "nil"},
    {"SetAccount('acc')", "setAccount(acc)", "nil"},
    {"OnUse('use')", "onUse(use)", "nil"},
    {"OnReward('rew')", "onReward(rew)", "nil"},
    {"StartLevel('l')", "startLevel(l)", "nil"},
    {"FinishLevel('l2')", "finishLevel(l2)", "nil"},
    {"FailLevel('l3')", "failLevel(l3)", "nil"},
    {"StartTask('t1')", "startTask(t1)", "nil"},
    {"FinishTask('t2')", "finishTask(t2)", "nil"},
    {"FailTask('t3')", "failTask(t3)", "nil"},
    {"AdRegister('u1')", "adRegister(u1)", "nil"},
    {"AdLogin('u2')", "adLogin(u2)", "nil"},
    {"AdCreateRole('r')", "adCreateRole(r)", "nil"},
    {"StartPush()", "startPush()", "nil"},
    {"ClosePush()", "closePush()", "nil"},
    {"SetAlias('al')", "setAlias(al)", "nil"},
    {"DelAlias('al')", "delAlias(al)", "nil"},
    {"SetTags('tg')", "setTags(tg)", "nil"},
    {"DelTags('tg')", "delTags(tg)", "nil"},
    {"Share('{\"title\":\"分享\"}')", "share({\"title\":\"分享\"})", "nil"},
    {"uploadIcon()", "uploadIcon()", "nil"},
    {"uploadIconWithRoleId('42', 'http://x/i.png')", "uploadIconWithRoleId(42,http://x/i.png)", "nil"},
    {"refreshPhotos('/p')", "refreshPhotos(/p)", "nil"},
    {"openOrCloseDownload('1')", "openOrCloseDownload(1)", "nil"},
    {"getDownloadProportionInfo()", "getDownloadProportionInfo()", "nil"},
    {"getIsSmallPackage()", "getIsSmallPackage()", "nil"},
    {"getAvailMemory()", "getAvailMemory()", "getAvailMemory-answer"},
    {"getNetWorkInfo()", "getNetWorkInfo()", "getNetWorkInfo-answer"},
    {"addCustomerService('http://cs')", "addCustomerService(http://cs)", "nil"},
    {"copyToClipboard('txt')", "copyToClipboard(txt)", "nil"},
    {"hasNotchInScreen()", "hasNotchInScreen()", "true"},
    {"requestPermissions()", "requestPermissions()", "false"},
    {"getTotalSize()", "getTotalSize()", "7"},
    {"requestStoragePermission()", "requestStoragePermission()", "nil"},
    {"requestBindAccount(2, 'b')", "requestBindAccount(2,b)", "nil"},
    {"extend(5, 'x')", "extend(5,x)", "nil"},
    {"isSplitPackages()", "isSplitPackages()", "true"},
    {"openDownloads()", "openDownloads()", "nil"},
    {"closeDownloads()", "closeDownloads()", "nil"},
    {"backgroundDownloadProgressed()", "backgroundDownloadProgressed()", "true"},
    {"getTotalSizes()", "getTotalSizes()", "7"},
    {"SelectGameServer('s1', '一区')", "SelectGameServer(s1,一区)", "nil"},
    {"CreateGameRole('9', 'name')", "CreateGameRole(9,name)", "nil"},
    {"EnterGame('9', 'name', '30')", "EnterGame(9,name,30)", "nil"},
    {"RoleLevelUpgrade('31')", "RoleLevelUpgrade(31)", "nil"},
    {"Feedback('area')", "Feedback(area)", "nil"},
    {"TrackEvent('ev', '{}')", "TrackEvent(ev,{})", "nil"},
    {"Release()", "release()", "nil"},  // last: the agent is gone afterwards
};
// The members that answer themselves (no agent call).
const std::set<std::string> kOwnMembers = {
    "GetSDKTag",        "GetAppTag",        "GetPlatformlicence", "GetStrMd5",
    "GetStrMd5_32D",    "GetUrlEncode",     "GetBase64Decode",    "GetMobilePlatformTag",
    "isMobilePlatform", "GetNetWorkStatus", "GetDeviceModel",     "HttpGetReq",
    "HttpPosReq",       "HttpPosReqJson",   "PrintToConsole",     "IsSupportSDKAgent",
};

TEST_F(SDKExtendTest, EveryForwardReachesTheAgentWithItsArgumentsAndReturnsItsAnswer) {
    auto agent = StartWithAgent();
    std::set<std::string> covered;
    for (const Forward& f : kForwards) {
        SCOPED_TRACE(f.call);
        const size_t before = agent->calls.size();
        // The inner brackets cut the call to exactly one value. A member that returns nothing then
        // yields nil, where a bare tostring(f()) would raise an error for the missing argument.
        EXPECT_EQ(Eval<std::string>(std::string("tostring((SDKExtend.") + f.call + "))").value_or("<error>"), f.result);
        // A forward makes one agent call, no more and no less. The assertion also stops the test
        // before back() could be used on an empty list.
        ASSERT_EQ(agent->calls.size(), before + 1);
        EXPECT_EQ(agent->calls.back(), f.recorded);
        // "ShowToolBar(3)" is stored as "ShowToolBar".
        covered.insert(std::string(f.call).substr(0, std::string(f.call).find('(')));
    }
    // Every name the facade exports is either a forward of the table or one of its own.
    const auto exported = Eval<std::vector<std::string>>(
        "(function() local n = {} for k in pairs(SDKExtend) do n[#n + 1] = k end return n end)()");
    ASSERT_TRUE(exported);
    for (const std::string& name : *exported)
        EXPECT_TRUE(covered.count(name) || kOwnMembers.count(name)) << name << " is exported but not tested";
    // The loop proves that no exported name is unknown. Equal sizes prove the rest: no listed name
    // is absent from the facade, and none stands in both lists. A new member therefore needs a row
    // in kForwards or an entry in kOwnMembers.
    EXPECT_EQ(exported->size(), covered.size() + kOwnMembers.size());
    // The Release row has already run by now, yet the answer is still true: the question is
    // whether a tag is registered, not whether an agent is active.
    EXPECT_EQ(Eval<bool>("SDKExtend.IsSupportSDKAgent('u8sdk')"), true);
    EXPECT_EQ(Eval<bool>("SDKExtend.IsSupportSDKAgent('quisdk')"), false);
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

TEST_F(SDKExtendTest, AnErrorAnAgentRaisesReachesTheLuaCallerAsALuaError) {
    auto agent = StartWithAgent();
    // The recording agent raises an error in the named method; the binding has to turn that C++
    // exception into a Lua error.
    agent->throwOn = "login";
    // pcall gives false and the message. The exact match shows that the message arrives without a
    // script position in front.
    EXPECT_EQ(Eval<std::string>(
                  "(function() local ok, e = pcall(SDKExtend.Login, '{}') return tostring(ok) .. '|' .. e end)()")
                  .value_or(""),
              "false|login failed");
    EXPECT_EQ(Eval<std::string>("SDKExtend.GetUserID()"), "getUserID-answer");  // the agent goes on
    // A wrong argument type is caught in the binding, and the message names the argument by its
    // position.
    EXPECT_NE(Eval<std::string>("select(2, pcall(SDKExtend.ShowToolBar, 'left'))").value_or("").find("bad argument #1"),
              std::string::npos);
}

TEST_F(SDKExtendTest, ResultsReachTheScriptsHandlerAsSuccessOrFailureIds) {
    // Without a text of its own the fixture's default script runs; its handler collects the
    // results that Got() returns.
    StartLua();
    SDKExtend::Initialize(std::make_shared<VelaSDKAgentHandler>());  // no tag configured: the debug agent
    ASSERT_TRUE(Eval<bool>("SDKExtend.Share('{}') == nil"));
    // This handler is not the one given to Initialize, yet its results reach the same script:
    // delivery goes through the Lua host, not through the handler object.
    VelaSDKAgentHandler handler;
    handler.onCallSucceed(3, 7, "{\"k\":\"值\"}");
    handler.onCallFail(4, -2, "");
    // The id comes first, 1000 for success and 1001 for failure, then the type, the code and the
    // text. The first entry is the debug agent's answer to Share; onCallFail(4, -2, "") becomes
    // the last, with its negative code and empty text intact.
    EXPECT_EQ(Got(), (std::vector<std::string>{
                         "1000|integer:1,integer:1,string:", "1000|integer:3,integer:7,string:{\"k\":\"值\"}",
                         "1001|integer:4,integer:-2,string:"}));
}

TEST_F(SDKExtendTest, AResultBeforeTheScriptsHandlerExistsIsDropped) {
    VelaSDKAgentHandler handler;
    // With no host there is no state to call into, and the result must be let go without an error.
    handler.onCallSucceed(1, 1, "");  // no Lua host at all
    StartLua("x = 1");                // a script that registers no handler
    handler.onCallFail(1, 2, "r");
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
    // The state still answers after the undelivered result.
    EXPECT_EQ(Eval<int>("x"), 1);
}

TEST_F(SDKExtendTest, TheHandlersDefaultsComeFromThePlatformConfigurationAndTheBuiltInSdkConfiguration) {
    InitSettings();
    SetPlatformCfg(R"({"channel":"1201","deviceId":"dev-77"})");
    VelaSDKAgentHandler handler;
    EXPECT_EQ(handler.getDefaultChannel(), "1201");
    EXPECT_EQ(handler.getDefaultDeviceID(), "dev-77");
    // A missing file gives empty text and, as the next check shows, no error in the log.
    EXPECT_EQ(handler.getSDKCfg(), "");  // "config/sdk_demo" is not packaged
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
    WriteResource("config/sdk_demo.json", R"({"appId":"42"})");
    // The same handler now finds the file, so the earlier miss was not remembered.
    EXPECT_EQ(handler.getSDKCfg(), R"({"appId":"42"})");
}

TEST_F(SDKExtendTest, TagsFallBackToTheCoreConfiguration) {
    std::string core = kCoreCfgJson;
    // The closing brace of the core JSON gives way to a comma, so that one more key can be
    // appended: {"a":1} becomes {"a":1,"sdkTag":"coresdk"}. This needs a core text that ends in
    // the brace itself, with no line feed after it.
    core.back() = ',';
    InitSettings(core + R"("sdkTag":"coresdk"})");
    const struct {
        // An empty tag counts as not set and lets the core value through; a filled one wins.
        const char* platformCfg;
        const char* sdkTag;
        const char* appTag;
    } cases[] = {
        {R"({"sdkTag":"","appTag":""})", "coresdk", "demo"},
        {R"({"sdkTag":"u8sdk","appTag":"other"})", "u8sdk", "other"},
    };
    // The order of the cases matters beyond the loop: the last one leaves "u8sdk" configured, and
    // the Initialize call below relies on that tag.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platformCfg);
        SetPlatformCfg(c.platformCfg);
        EXPECT_EQ(SDKExtend::GetSDKTag(), c.sdkTag);
        EXPECT_EQ(SDKExtend::GetAppTag(), c.appTag);
    }
    // Initialize reloads the service for the configured tag.
    auto agent = std::make_shared<RecordingSDKAgent>();
    Service::Register("u8sdk", agent);
    SDKExtend::Initialize(std::make_shared<VelaSDKAgentHandler>());
    // The very object registered under the configured tag is now active.
    EXPECT_EQ(Service::GetAgent(), agent);
}

TEST_F(SDKExtendTest, DigestsEncodingsAndDeviceQueries) {
    StartLua();
    // The two digest members differ just in letter case, and both hash the UTF-8 bytes of the
    // text. The URL form leaves letters, digits and ~-._ alone, writes a space as %20 and not as a
    // plus, and encodes byte by byte, so 中 becomes %E4%B8%AD.
    const struct {
        const char* expr;
        const char* expected;
    } cases[] = {
        {"SDKExtend.GetStrMd5('')", "d41d8cd98f00b204e9800998ecf8427e"},
        {"SDKExtend.GetStrMd5('abc')", "900150983cd24fb0d6963f7d28e17f72"},
        {"SDKExtend.GetStrMd5_32D('abc')", "900150983CD24FB0D6963F7D28E17F72"},
        {"SDKExtend.GetStrMd5('中文')", "a7bac2239fcdcb3a067903d8077c4a07"},
        {"SDKExtend.GetStrMd5_32D('中文')", "A7BAC2239FCDCB3A067903D8077C4A07"},
        {"SDKExtend.GetUrlEncode('a b&c=d/中文~-._?')", "a%20b%26c%3Dd%2F%E4%B8%AD%E6%96%87~-._%3F"},
        {"SDKExtend.GetUrlEncode('AZaz09+%')", "AZaz09%2B%25"},
        {"SDKExtend.GetBase64Decode('5Lit5paH')", "中文"},
        {"SDKExtend.GetBase64Decode('/w==')", "\xEF\xBF\xBD"},  // a lone 0xFF byte read as UTF-8
        {"SDKExtend.GetDeviceModel()", "Headless Device"},
        {"tostring(SDKExtend.GetNetWorkStatus())", "2"},
    };
    // "<error>" takes the place of a value when the Lua call fails, so a failure can't pass for an
    // empty answer.
    for (const auto& c : cases) EXPECT_EQ(Eval<std::string>(c.expr).value_or("<error>"), c.expected) << c.expr;
    // This has to stand before the bad Base64 text below, which logs an error on purpose.
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);

    // Text that can't be decoded gives an empty string and a log line, not a Lua error.
    EXPECT_EQ(Eval<std::string>("SDKExtend.GetBase64Decode('not base64!')"), "");
    EXPECT_TRUE(HasLog(engine::LogType::Error, "is not Base64"));
    engine->device().reachability = engine::NetworkReachability::NotReachable;
    // The table above saw 2 on this same device, so the state is read anew at the call.
    EXPECT_EQ(SDKExtend::GetNetWorkStatus(), 0);
}

TEST_F(SDKExtendTest, PlatformTagAndMobileFlag) {
    using P = engine::RuntimePlatform;
    // The flag can't be worked out from the tag: WindowsPlayer has the tag "pc" and counts as
    // mobile, while LinuxPlayer and the editors have the same tag and do not.
    const struct {
        P platform;
        const char* tag;
        bool mobile;
    } cases[] = {
        {P::Android, "android", true},   {P::IPhonePlayer, "ios", true}, {P::WindowsPlayer, "pc", true},
        {P::WindowsEditor, "pc", false}, {P::OSXEditor, "pc", false},    {P::LinuxPlayer, "pc", false},
    };
    for (const auto& c : cases) {
        // The platform changes on the running engine, so both members must look it up per call and
        // keep no earlier answer.
        engine->device().platform = c.platform;
        EXPECT_EQ(SDKExtend::GetMobilePlatformTag(), c.tag) << engine::RuntimePlatformName(c.platform);
        EXPECT_EQ(SDKExtend::isMobilePlatform(), c.mobile) << engine::RuntimePlatformName(c.platform);
    }
}

TEST_F(SDKExtendTest, PrintToConsoleWritesOnlyInDevelopMode) {
    InitSettings();
    std::vector<std::string> lines;
    // The writer stands in for the real console and collects into a local vector by reference, so
    // it must not be called once this test has ended; TearDown removes it.
    SDKExtend::SetConsoleWriter([&](const std::string& line) { lines.push_back(line); });
    StartLua();
    // The switched-off round comes first and must add nothing, which leaves the single line of the
    // second round.
    for (bool develop : {false, true}) {
        // The Lua host keeps running between the rounds, so the flag has to be read when the
        // member is called and not when it is bound.
        SetAppCfg(develop ? R"({"isdevelop":true})" : R"({"isdevelop":false})");
        ASSERT_TRUE(Eval<bool>("SDKExtend.PrintToConsole(1, nil, 'a', true) == nil"));
    }
    // Arguments are joined by a comma with two spaces on either side; nil is written as "null" and
    // true as "True". The nil in the middle keeps its place and does not cut the list short.
    EXPECT_EQ(lines, std::vector<std::string>{"1  ,  null  ,  a  ,  True"});
}

}  // namespace
}  // namespace noxtest
