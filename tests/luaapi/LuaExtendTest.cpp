// The application facade through Lua: each forward reaches its service with the script's
// arguments, the computed values (needUpdate, Obj2String, the WirteFile line), the overloads
// picked by argument type, the refused file names, and callbacks whose Lua errors are logged
// without stopping the others.
#include <filesystem>

#include "core/io/FileUtils.h"
#include "core/log/LogUtils.h"
#include "core/timers/TimerUtils.h"
#include "luaapi/LuaExtend.h"
#include "luaapi/LuaHandlers.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/SceneManager.h"
#include "support/GameSideFixture.h"
#include "world/scene/SceneAssetHelper.h"
#include "world/scene/SceneLoadHelper.h"
#include "world/scene/SceneTransitionWidget.h"

namespace noxtest {
namespace {

class LuaExtendTest : public GameSideTest {
protected:
    void SetUp() override {
        GameSideTest::SetUp();
        InitServices();
        InitSettings();
    }
    // The application configuration file the facade reads on first use.
    void WriteAppConfig(const std::string& json) {
        AppConfig::Release();
        WriteFile(VelaUtils::PathText::Join(AppPath::UserCfgPath, "app.json"), json);
    }
    void Run(const std::string& code) { ASSERT_TRUE(L() && LuaBind::LuaState::From(L())->DoString(code)) << code; }
    // The Lua error text of a chunk that must fail, "" when it ran.
    std::string ErrorOf(const std::string& code) {
        const std::string wrapped = "local ok, e = pcall(function() " + code + " end); return ok and '' or tostring(e)";
        return Eval<std::string>("(function() " + wrapped + " end)()").value_or("<no value>");
    }
};

TEST_F(LuaExtendTest, ConfigurationValuesComeFromTheApplicationConfigurationMadeOnFirstUse) {
    WriteAppConfig(R"({"developTag":"dev7","isdevelop":true,"login_url":"http://login","clientVersion":"1.2.3",)"
                   R"("resVersion":"45","encryptKey":"k3y","isAAB":true,"examineUrl":"http://ex"})");
    StartLua("");
    ASSERT_EQ(AppConfig::Instance(), nullptr);
    EXPECT_EQ(Eval<std::string>("LuaExtend.DevelopTag"), "dev7");
    EXPECT_EQ(Eval<bool>("LuaExtend.IsDevelop"), true);
    EXPECT_EQ(Eval<bool>("LuaExtend.IsAAB"), true);
    EXPECT_EQ(Eval<std::string>("LuaExtend.LoginUrl"), "http://login");
    EXPECT_EQ(Eval<std::string>("LuaExtend.Version"), "1.2.3");
    EXPECT_EQ(Eval<std::string>("LuaExtend.resVersion"), "45");
    EXPECT_EQ(Eval<std::string>("LuaExtend.encryptKey"), "k3y");
    EXPECT_EQ(Eval<std::string>("LuaExtend.examineUrl"), "http://ex");
    EXPECT_EQ(Eval<std::string>("LuaExtend.ConfigPath"), AppPath::ConfigPath);
    EXPECT_EQ(Eval<std::string>("LuaExtend.BuildFrom"), AppSetting::BuildFrom());
    EXPECT_NE(AppConfig::Instance(), nullptr);
    // Read-only.
    EXPECT_NE(ErrorOf("LuaExtend.IsDevelop = false"), "");
}

TEST_F(LuaExtendTest, NeedUpdateIsTheStoredFlagWithoutAStartAndTheIntervalTestWithOne) {
    StartLua("");
    const int64_t now = engine::Time::WallClockMilliseconds() / 1000;
    struct Case {
        int64_t t;
        int32_t sh;
        bool flag;
        bool expected;
    } cases[] = {
        {0, 5, true, true},  // no start: the flag, whatever sh says
        {0, 5, false, false},
        {-3, 0, true, true},
        {now - 2 * 3600, 2, true, false},      // exactly sh hours: not yet
        {now - 2 * 3600 - 1, 2, false, true},  // one second more: the flag is ignored
        {now - 10, 0, false, true},
        {now + 100, 0, true, false},
    };
    for (const Case& c : cases) {
        WriteAppConfig("{\"t\":" + std::to_string(c.t) + ",\"sh\":" + std::to_string(c.sh) +
                       ",\"needUpdate\":" + (c.flag ? "true" : "false") + "}");
        EXPECT_EQ(Eval<bool>("LuaExtend.needUpdate"), c.expected) << "t " << c.t << " sh " << c.sh;
    }
}

TEST_F(LuaExtendTest, Obj2StringJoinsTheValuesTextsAndWritesNilAsNull) {
    StartLua("");
    struct Case {
        const char* args;
        const char* expected;
    } cases[] = {
        {"1, nil, 'a'", "1  ,  null  ,  a"}, {"'only'", "only"}, {"", ""}, {"nil", "null"},
        {"true, 2.5", "True  ,  2.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Eval<std::string>(std::string("LuaExtend.Obj2String(") + c.args + ")"), c.expected) << c.args;
}

TEST_F(LuaExtendTest, TimersForwardWithTheirArgumentsAndRemoveTakesATimerIdOrAnEventName) {
    StartLua(R"(
        fired = {}
        ticks = 0
        a = LuaExtend.SetCountDown(0.2, function(id) fired[#fired + 1] = "a" .. id end)
        b = LuaExtend.SetCountDown(0.2, function(id) fired[#fired + 1] = "b" .. id end)
        c = LuaExtend.SetEveryMillSecond(function(id, t) ticks = ticks + 1 end, 100)
        silent = LuaExtend.SetCountDown(0.1)  -- no completion: the timer service sets no timer
        frames = 0
        local function frame() frames = frames + 1 end
        LuaExtend.SetFixTimer(frame)
        LuaExtend.Remove(b)
        heard = 0
        LuaExtend.AddListener("ev", function(e) heard = heard + 1 end)
        LuaExtend.Remove("ev")
        LuaExtend.Dispatch("ev", {1})
        function dropFrames() LuaExtend.RemoveFixTimer(frame) end
    )");
    EXPECT_GT(Eval<int>("a").value_or(-1), 0);
    EXPECT_EQ(Eval<int>("silent"), -1);
    Frames(12);
    EXPECT_EQ(Eval<std::vector<std::string>>("fired"), std::vector<std::string>{"a" + std::to_string(*Eval<int>("a"))});
    EXPECT_GE(Eval<int>("ticks").value_or(0), 2);
    EXPECT_EQ(Eval<int>("heard"), 0);
    const int counted = Eval<int>("frames").value_or(0);
    EXPECT_GE(counted, 11);
    // The per-frame timer is found again by the function given.
    Run("dropFrames()");
    Frames(3);
    EXPECT_EQ(Eval<int>("frames"), counted);
    // GetTime: no argument is the server clock, a date table the timer service's conversion.
    EXPECT_EQ(Eval<int64_t>("LuaExtend.GetTime()"), 0);
    EXPECT_EQ(Eval<double>("LuaExtend.GetTime({year = 2026, month = 1, day = 2, hour = 3, min = 4, sec = 5})"),
              VelaTimer::TimerMgr::GetTime(std::tm{5, 4, 3, 2, 0, 126, 0, 0, 0, 0, nullptr}));
    EXPECT_NE(ErrorOf("LuaExtend.GetTime({year = 2026})"), "");
    EXPECT_NE(ErrorOf("LuaExtend.SetCountDown('soon', print)"), "");
}

TEST_F(LuaExtendTest, EventsRunFromTheQueueAndRemoveListenerFindsTheFunctionGiven) {
    StartLua(R"(
        got = {}
        function onEvent(e) got[#got + 1] = e.EventName .. ":" .. tostring(e:GetData(0)) .. ":" .. e.Length end
        LuaExtend.AddListener("score", onEvent)
        LuaExtend.AddListener("score", onEvent)   -- the same handler: kept once
        LuaExtend.Dispatch("score", {7, "x"})
        inCall = #got
    )");
    EXPECT_EQ(Eval<int>("inCall"), 0);
    Frames(2);
    EXPECT_EQ(Got(), std::vector<std::string>{"score:7:2"});
    Run("LuaExtend.RemoveListener('score', onEvent); LuaExtend.Dispatch('score', {8})");
    Frames(2);
    EXPECT_EQ(Got().size(), 1u);
    EXPECT_EQ(AppEventDispatcher::Instance()->Trigger().ListenerCount("score"), 0u);
}

TEST_F(LuaExtendTest, ALuaErrorInACallbackIsLoggedAndTheOtherCallbacksRun) {
    StartLua(R"(
        after = 0
        LuaExtend.SetCountDown(0.1, function() error("timer broke") end)
        LuaExtend.SetCountDown(0.1, function() after = after + 1 end)
        LuaExtend.AddListener("e", function() error("listener broke") end)
        LuaExtend.AddListener("e", function() after = after + 10 end)
        LuaExtend.Dispatch("e")
    )");
    Frames(8);
    EXPECT_EQ(Eval<int>("after"), 11);
    EXPECT_TRUE(Logged("timer broke"));
    EXPECT_TRUE(Logged("listener broke"));
    bool traced = false;
    for (const auto& e : log)
        traced = traced || (e.message + e.stackTrace).find("stack traceback") != std::string::npos;
    EXPECT_TRUE(traced);
}

TEST_F(LuaExtendTest, StoresForwardAndSaveWritesTheDeviceStore) {
    StartLua(R"(
        LuaExtend.SetUserConfig("LoginConfigIP", "127.0.0.1")
        LuaExtend.SaveUserConfig()
        LuaExtend.SetUserSocialityConfig("42", "hero", "Ada")
        LuaExtend.SaveUserSocialityConfig("42")
        LuaExtend.Refresh("42")
    )");
    EXPECT_EQ(Eval<std::string>("LuaExtend.GetUserConfigByKey('LoginConfigIP')"), "127.0.0.1");
    EXPECT_EQ(Eval<std::string>("LuaExtend.GetUserConfigByKey('missing')"), "");
    EXPECT_EQ(Eval<std::string>("LuaExtend.GetUserSocialityConfig('42', 'hero')"), "Ada");
    EXPECT_EQ(ReadFile(UserAuthConfig::FilePath()), "LoginConfigIP:127.0.0.1,\n");
    // The next run reads what was saved.
    UserAuthConfig::Release();
    UserSocialityConfig::Release();
    EXPECT_EQ(Eval<std::string>("LuaExtend.GetUserConfigByKey('LoginConfigIP')"), "127.0.0.1");
    EXPECT_EQ(Eval<std::string>("LuaExtend.GetUserSocialityConfig('42', 'hero')"), "Ada");
}

TEST_F(LuaExtendTest, WirteFileAppendsStampedLinesUnderTheLogFolder) {
    StartLua(R"(
        LuaExtend.WirteFile("trace.txt", "x")
        LuaExtend.WirteFileNoDate("trace.txt", "plain")
    )");
    const std::string text = ReadFile(VelaUtils::PathText::Join(AppPath::LogPath, "trace.txt"));
    const std::string stamp = LuaExtend::Stamp(VelaTimer::TimerUtils::GetNowTime());
    ASSERT_EQ(stamp.size(), 19u);
    EXPECT_EQ(text, stamp + "[Info]:x\nplain\n");
    EXPECT_EQ(LuaExtend::Stamp(86400000.0 + 3723000.0), "1970-01-02 01:02:03");
}

TEST_F(LuaExtendTest, FileNamesThatLeaveTheirFolderAreRefused) {
    WriteFile(VelaUtils::PathText::Join(AppPath::RootPath, "secret.txt"), "secret");
    WriteFile(VelaUtils::PathText::Join(AppPath::UserCfgPath, "server.json"), "{}");
    WriteFile(VelaUtils::PathText::Join(AppPath::RootPath, "notes/a.txt"), "notes");
    StartLua("");
    EXPECT_EQ(Eval<std::string>("LuaExtend.LoadAppCfgFile('server.json')"), "{}");
    EXPECT_EQ(Eval<std::string>("LuaExtend.LoadFile('notes/a.txt')"), "notes");
    EXPECT_EQ(Eval<std::string>("LuaExtend.LoadAppCfgFile('missing.json')"), "");
    for (const char* read : {"LuaExtend.LoadAppCfgFile('../secret.txt')", "LuaExtend.LoadFile('/etc/passwd')",
                             "LuaExtend.LoadFile('notes/../../secret.txt')", "LuaExtend.LoadFile('a\\0b')",
                             "LuaExtend.LoadShareFile('../x')", "LuaExtend.LoadFile('')"})
        EXPECT_EQ(Eval<std::string>(read), "") << read;
    EXPECT_NE(ErrorOf("LuaExtend.WirteFile('../escape.txt', 'x')"), "");
    EXPECT_NE(ErrorOf("LuaExtend.WirteFileNoDate('C:/escape.txt', 'x')"), "");
    EXPECT_FALSE(std::filesystem::exists(VelaUtils::PathText::Join(AppPath::RootPath, "escape.txt")));
    EXPECT_TRUE(Logged("LoadFile: file name '/etc/passwd' refused: it is absolute"));
    EXPECT_TRUE(Logged("LoadFile: file name 'a?b' refused: it holds a NUL byte"));
    // A log folder that is not there: the write's failure reaches the script.
    std::filesystem::remove_all(AppPath::LogPath);
    EXPECT_NE(ErrorOf("LuaExtend.WirteFile('trace.txt', 'x')").find("cannot open"), std::string::npos);
}

TEST_F(LuaExtendTest, LoadShareFileWritesTheSharedTextureOnceAsAJpeg) {
    WriteResource("share/logo.tex", R"({"width": 8, "height": 4})");
    StartLua("");
    EXPECT_EQ(Eval<std::string>("LuaExtend.LoadShareFile('missing')"), "");
    EXPECT_FALSE(std::filesystem::exists(VelaUtils::PathText::Join(AppPath::ResPath, "share")));
    const std::string path = VelaUtils::PathText::Join(AppPath::ResPath, "share/logo.jpg");
    EXPECT_EQ(Eval<std::string>("LuaExtend.LoadShareFile('logo')"), path);
    const std::string jpeg = ReadFile(path);
    ASSERT_GE(jpeg.size(), 4u);
    EXPECT_EQ(jpeg.substr(0, 2), "\xFF\xD8");
    WriteFile(path, "kept");
    EXPECT_EQ(Eval<std::string>("LuaExtend.LoadShareFile('logo')"), path);
    EXPECT_EQ(ReadFile(path), "kept");
}

TEST_F(LuaExtendTest, ClockDeviceAndQualityForwards) {
    StartLua(R"(
        LuaExtend.OpenURL("")
        LuaExtend.OpenURL(nil)
        LuaExtend.OpenURL("https://example.org/help")
        LuaExtend.SetLodBias(0.5)
        LuaExtend.SetQuality(2)
    )");
    EXPECT_EQ(engine::Application::openedURLs(), std::vector<std::string>{"https://example.org/help"});
    EXPECT_FLOAT_EQ(engine::QualitySettings::lodBias(), 0.5f);
    EXPECT_EQ(ScreenConfig::quality, 2);
    EXPECT_EQ(Eval<bool>("LuaExtend.IsAndroidSim()"), false);
    AppClock::Initilize();
    Run("LuaExtend.SetInitServerTime(1767225600123)");
    EXPECT_EQ(Eval<double>("LuaExtend.GetServerTime()"), 0.0);
    EXPECT_GE(Eval<int64_t>("LuaExtend.GetTime()").value_or(0), 1767225600123);
    // Format texts through the format helper.
    EXPECT_EQ(Eval<std::string>("LuaExtend.GetFormat('{a} and {b}', {'{a}', 'x', '{b}', 'y'})"), "x and y");
    EXPECT_EQ(Eval<std::string>("LuaExtend.ParseStrToJson('{\"port\": 4567}'):Get('port'):ToInt()"),
              std::nullopt);  // a number, not a text
    EXPECT_EQ(Eval<int>("LuaExtend.ParseStrToJson('{\"port\": 4567}'):Get('port'):ToInt()"), 4567);
    EXPECT_EQ(Eval<bool>("LuaExtend.ParseStrToJson('{bad') == nil"), true);
}

}  // namespace
}  // namespace noxtest

namespace noxtest {
namespace {

TEST_F(LuaExtendTest, KeyListenersAreTheSameHandlerForTheSameFunction) {
    VelaInput::InputMgr::Initilize();
    StartLua(R"(
        keys = {}
        function onDown(k) keys[#keys + 1] = "down " .. k end
        function onUp(k) keys[#keys + 1] = "up " .. k end
        LuaExtend.AddKeyDownListener(onDown)
        LuaExtend.AddKeyUpListener(onUp)
    )");
    const int64_t f = engine::Time::frameCount() + 1;
    engine->input().PressKey(engine::KeyCode::A, f);
    engine->input().ReleaseKey(engine::KeyCode::A, f + 1);
    Frames(2);
    const std::string a = std::to_string(static_cast<int>(engine::KeyCode::A));
    EXPECT_EQ(Eval<std::vector<std::string>>("keys"), (std::vector<std::string>{"down " + a, "up " + a}));
    Run("LuaExtend.RemoveKeyDownListener(onDown); LuaExtend.RemoveKeyUpListener(function() end)");
    engine->input().PressKey(engine::KeyCode::A, f + 2);
    engine->input().ReleaseKey(engine::KeyCode::A, f + 3);
    Frames(2);
    EXPECT_EQ(Eval<std::vector<std::string>>("keys"),
              (std::vector<std::string>{"down " + a, "up " + a, "up " + a}));  // a new function removes nothing
    EXPECT_EQ(Eval<bool>("LuaExtend.IsClickUI()"), false);
}

TEST_F(LuaExtendTest, ScenesLoadByNameAndTheTransitionCallsBack) {
    StartLua(R"(
        done = 0
        LuaExtend.LoadSceneAni(function() done = done + 1 end)   -- no player camera: at once
        atOnce = done
        LuaExtend.LoadSceneByName("../up")
        LuaExtend.LoadSceneByName("map_1")
    )");
    EXPECT_EQ(Eval<int>("atOnce"), 1);
    EXPECT_TRUE(Logged("SceneAssetHelper: map name \"../up\" is not a single file name; nothing is loaded"));
    // The load chain asks the bundle services for the map's bundle; none run here.
    EXPECT_TRUE(Logged("SceneLoadHelper: map \"map_1\" not loaded: the bundle services are not running"));
    EXPECT_EQ(SceneAssetHelper::Instance()->SceneName(), "map_1");
    SceneAssetHelper::Release();
    SceneLoadHelper::Release();
}

TEST_F(LuaExtendTest, HandlersKeptForAStateGoWithIt) {
    StartLua("LuaExtend.AddListener('a', print); LuaExtend.SetFixTimer(print)");
    EXPECT_EQ(LuaHandlers::KeptCount(), 2u);
    LuaMgr::Release();
    Frames(1);  // the host goes at the end of the frame, and its state with it
    EXPECT_EQ(LuaHandlers::KeptCount(), 0u);
}

}  // namespace
}  // namespace noxtest
