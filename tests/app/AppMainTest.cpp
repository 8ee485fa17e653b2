// The game side's entry: the start-up chain from the hand-over to the Lua host, its two
// failure stops, Escape, focus and pause, and the quit chain, in the order they run.
#include "AppMainFixture.h"
#include "app/NoxGameLaucher.h"
#include "core/events/LoadingCmd.h"
#include "core/io/ZipClass.h"
#include "net/HttpClientMgr.h"
#include "platform/engine/Application.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "resources/NoxFSFileWriter.h"
#include "ui/UpdateUI.h"
#include "support/GameSideFixture.h"

namespace noxtest {
namespace {

const std::vector<std::string> kAwakeSteps = {
    "culture en", "VelaEventTrigger.Initilize", "TimerMgr.Initilize", "InputMgr.Initilize",
    "AppEventDispatcher.Initilize", "HttpClientMgr.Initilize", "AppSetting.initilize", "PlatformSetting.initilize", "RuntimeSetting.initilize",
    "VelaLuaCallMgr.Register", "VelaLoadingAgent.Register", "SDKExtend.Initialize", "GVoiceExtend.Initilize", "LoadingAgent.initilize", "AppSetting.SetFrameRate", "WebImgCacheExtend.Initilize", "DontDestroyOnLoad", "Loading_Progress 0",
};
const std::vector<std::string> kStartSteps = {"AppConfig.initilize", "UWATool.initilize", "ScreenConfig.initilize", "NoxLog.Initialize",
                                              "InternalResMgr.Check"};
const std::vector<std::string> kToLua = {
    "FileProxy.Initilize", "PoolMgr.initilizeAsyc", "ConfMgr.Create", "LayerHelper.InitPhysicsManager", "UIExtend.initilize", "NaviHandler.initilize", "AppNet.initilize",
    "AppAudioWidget.initilize", "AppModulus.initilize", "AppClock.Initilize", "EntityMgr.initilize", "LuaMgr.Initilize",
};
const std::vector<std::string> kQuit = {
    "LogUtils.Release", "TweenManager.KillAll", "call onCloseGame", "VelaLuaCallMgr.Release", "LuaCallMgr.Release", "AppSetting.Release", "ConfMgr.Release", "AppClock.Release",
    "AppUIExtend.Release", "NaviHandler.Release", "AppNet.Release", "AppAudioWidget.Release", "AppAudioListenerWidget.Release", "EffectMgr.Release",
    "EntityMgr.Roles.RemoveAll", "StaticEntityMgr.Roles.RemoveAll", "PlayerCameraWidget.Release", "NpcCameraWidget.ReleaseRes", "ShadowWidget.Release", "AppModulus.Release", "PoolMgr.Release", "LoadingAgent.Release", "SDKExtend.Release", "GVoiceExtend.Release", "TimerMgr.Release", "VelaEventTrigger.Release",
    "InputMgr.Release", "AppEventDispatcher.Release", "LuaMgr.Release", "NoxAnalyze.Release", "FileProxy.Release", "UWATool.Release",
};

std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

class AppMainTest : public AppMainFixture {};

TEST_F(AppMainTest, StartUpRunsEveryServiceInOrderUpToTheLuaMainScript) {
    PlaceScripts();
    EXPECT_EQ(VelaTimer::TimerMgr::Instance(), nullptr);
    EXPECT_EQ(VelaEvent::VelaEventTrigger::Instance(), nullptr);
    EXPECT_EQ(VelaInput::InputMgr::Instance(), nullptr);
    EXPECT_EQ(VelaNet::HttpClientMgr::Instance(), nullptr);
    AppMain* main = HandOver();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(steps, kAwakeSteps);  // at creation
    EXPECT_NE(VelaTimer::TimerMgr::Instance(), nullptr);
    EXPECT_NE(VelaEvent::VelaEventTrigger::Instance(), nullptr);
    EXPECT_NE(VelaInput::InputMgr::Instance(), nullptr);
    EXPECT_NE(VelaNet::HttpClientMgr::Client(), nullptr);
    EXPECT_FALSE(main->IsInitComplete);
    EXPECT_TRUE(VelaLuaCallMgr::HasSink());
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    EXPECT_TRUE(main->gameObject()->dontDestroyOnLoad());

    RunToLua();  // Start: the start steps; the archive is there, so the check answers at once, then the tables
    EXPECT_EQ(steps, Concat({kAwakeSteps, kStartSteps, kToLua}));
    EXPECT_TRUE(main->IsInitComplete);
    EXPECT_NE(AppModulus::Instance(), nullptr);
    EXPECT_NE(AppClock::Instance(), nullptr);
    EXPECT_NE(AppNet::Instance(), nullptr);
    EXPECT_NE(NaviHandler::Current(), nullptr);
    ASSERT_NE(LuaMgr::Instance(), nullptr);
    EXPECT_TRUE(VelaFile::FileProxy::HasArchive());
    EXPECT_FALSE(std::filesystem::exists(VelaUtils::PathText::Join(AppPath::ScriptPath, "main.lua")));
    EXPECT_TRUE(LuaCallMgr::luaHandle.IsAlive());  // the main script registered its handler
    ASSERT_EQ(progress.size(), 1u);
    EXPECT_EQ(progress[0].value, 0);
    EXPECT_EQ(progress[0].text, "");
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

// The event queue is the first service made: every later step (the ones that start worker
// threads among them: HTTP client, log back end, extraction) finds it, so a worker's event
// sent during start-up, before the game side has added any listener of its own, is queued and
// delivered at the next drain instead of being dropped.
TEST_F(AppMainTest, TheEventQueueExistsBeforeAnyStepThatMayStartAWorker) {
    PlaceScripts();
    TriggerEvent table;
    std::vector<std::string> delivered;
    table.AddListener("worker", [&](const VelaEvent::TriggerEventArgs& e) {
        delivered.push_back(e.GetData<std::string>(0).value_or("?"));
    });
    std::vector<std::string> withoutQueue;
    std::vector<std::string> sent;
    AppSteps::SetListener([&](std::string_view step) {
        steps.emplace_back(step);
        if (!VelaEvent::VelaEventTrigger::Instance()) withoutQueue.emplace_back(step);
        if (step == "HttpClientMgr.Initilize" || step == "NoxLog.Initialize" || step == "InternalResMgr.Check") {
            const std::string name(step);
            std::thread([&table, name] { table.Dispatch("worker", VelaEvent::EventData{name}); }).join();
            sent.push_back(name);
        }
    });
    ASSERT_NE(HandOver(), nullptr);
    EXPECT_EQ(withoutQueue, std::vector<std::string>{"culture en"});  // only the locale step comes first
    EXPECT_EQ(VelaEvent::VelaEventTrigger::QueuedCount(), 2u);  // the HTTP step's event and progress 0, waiting
    EXPECT_TRUE(delivered.empty());                                   // never inside the dispatch

    RunToLua();  // Start, then the drains
    ASSERT_EQ(steps, Concat({kAwakeSteps, kStartSteps, kToLua}));
    EXPECT_EQ(sent, (std::vector<std::string>{"HttpClientMgr.Initilize", "NoxLog.Initialize", "InternalResMgr.Check"}));
    Frames(1);
    EXPECT_EQ(delivered, sent);
    for (const engine::LogEntry& entry : log)
        EXPECT_EQ(entry.message.find("event queue does not exist"), std::string::npos) << entry.message;
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

TEST_F(AppMainTest, TheStartUpProgressReadsBackAsANumberOfEveryWidth) {
    struct Read {
        std::optional<int64_t> wide;
        std::optional<double> number;
        std::optional<int16_t> narrow;
        std::optional<bool> flag;
    };
    std::vector<Read> reads;
    AppEventDispatcher::Instance()->AddListener(
        LoadingCmd::Loading_Progress, TriggerEventHandler([&](const VelaEvent::TriggerEventArgs& e) {
            reads.push_back({e.GetData<int64_t>(0), e.GetData<double>(0), e.GetData<int16_t>(0), e.GetData<bool>(0)});
        }));
    PlaceScripts();
    ASSERT_NE(HandOver(), nullptr);
    Frames(2);
    ASSERT_EQ(progress.size(), 1u);  // the int32 progress the start-up sends, read as int32
    EXPECT_EQ(progress[0].value, 0);
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].wide, 0);
    EXPECT_EQ(reads[0].number, 0.0);
    EXPECT_EQ(reads[0].narrow, 0);
    EXPECT_EQ(reads[0].flag, std::nullopt);  // a number is no bool: the fallback
}

// An archive extracted by an earlier start that no longer opens (cut short, overwritten) is
// extracted again from the package by the next start's check, so the game side starts with a
// good archive instead of never starting.
class AppMainRepairTest : public AppMainTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(AppMainRepairTest, AnExtractedArchiveThatNoLongerOpensIsExtractedAgainAndTheGameSideStarts) {
    PlaceScripts();
    const std::string archive = VelaUtils::PathText::Join(AppPath::ScriptPath, "scripts.pkg");
    const std::string good = ReadFile(archive);
    ASSERT_GT(good.size(), 16u);
    // The package's internal zip holds the same archive, as the earlier start extracted it.
    const std::filesystem::path staging = root / "staging" / "scripts";
    WriteFile((staging / "scripts.pkg").string(), good);
    std::filesystem::create_directories(root / "package" / "assets");
    VelaZip::ZipClass zip;
    zip.ZipFileFromDirectory({VelaZip::ZipData(staging.string())}, (root / "package" / "assets" / "rreess").string(), 6);

    const std::string how = GetParam();
    WriteFile(archive, how == "truncated" ? good.substr(0, good.size() / 2) : std::string(good.size(), 'x'));
    AppMain* main = HandOver();
    ASSERT_NE(main, nullptr);
    bool screenShown = false;
    ASSERT_TRUE(RunFramesUntil([&] {
        screenShown = screenShown || UpdateUI::Instance();
        return LuaMgr::Instance() != nullptr;
    }));
    EXPECT_TRUE(main->IsInitComplete);
    EXPECT_EQ(steps, Concat({kAwakeSteps, kStartSteps, kToLua}));
    EXPECT_EQ(ReadFile(archive), good);
    EXPECT_TRUE(VelaFile::FileProxy::HasArchive());
    ASSERT_NE(LuaMgr::Instance(), nullptr);
    EXPECT_TRUE(LuaCallMgr::luaHandle.IsAlive());  // the main script came out of the archive
    EXPECT_TRUE(Logged("does not open; extracting it again"));
    // The extraction showed the first-run screen, which went when it ended.
    EXPECT_TRUE(screenShown);
    EXPECT_EQ(UpdateUI::Instance(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(BrokenCopies, AppMainRepairTest, ::testing::Values("truncated", "garbage"));

TEST_F(AppMainTest, QuitReleasesEverythingInOrderAfterLuaHearsCommand28) {
    PlaceScripts();
    HandOver();
    RunToLua();
    auto running = tween::Tweens::Value(0, 1, 10, [](float) {});
    steps.clear();
    engine->Shutdown();  // application quit
    EXPECT_EQ(steps, kQuit);
    EXPECT_FALSE(running->IsActive());  // killed where it was, not completed
    EXPECT_FALSE(running->IsComplete());
    EXPECT_FALSE(VelaLuaCallMgr::HasSink());
    EXPECT_FALSE(LuaCallMgr::luaHandle.IsAlive());
    EXPECT_EQ(AppSetting::Instance(), nullptr);
    EXPECT_EQ(AppClock::Instance(), nullptr);
    EXPECT_EQ(AppModulus::Instance(), nullptr);
    EXPECT_EQ(AppNet::Instance(), nullptr);
    EXPECT_EQ(LuaMgr::Instance(), nullptr);
    EXPECT_FALSE(VelaFile::FileProxy::HasArchive());
}

TEST_F(AppMainTest, TheScriptsSeeThePointerListeners) {
    PlaceScripts();
    HandOver();
    RunToLua();
    EXPECT_EQ(Eval<bool>("VelaUI.EventListener.Get ~= nil and VelaUI.DragEventListener.Get ~= nil and "
                         "VelaUI.LongPressEventListener.Get ~= nil and VelaUI.LongJustPressEventListener.Get ~= nil"),
              true);
}

TEST_F(AppMainTest, LuaReceivesCloseGameWhileTheBridgeStillExistsAndTheChainRunsOnce) {
    PlaceScripts();
    HandOver();
    RunToLua();
    ASSERT_TRUE(Eval<bool>(R"((function()
        LuaCallMgr.RegisterHandle(function(id, ...) print("lua got " .. id) end)
        return true end)())"));
    steps.clear();
    AppMain::Release();
    AppMain::Release();
    EXPECT_EQ(steps, kQuit);
    EXPECT_EQ(AppMain::Instance(), nullptr);
    EXPECT_TRUE(Logged("lua got 28"));
}

TEST_F(AppMainTest, EscapeSendsCommand33AndFocusAndPausePassOnOnlyWhenTrue) {
    PlaceScripts();
    HandOver();
    RunToLua();
    engine->input().TapKey(engine::KeyCode::Escape);
    Frames(1);
    EXPECT_EQ(Got(), std::vector<std::string>{"33|"});
    Frames(1);  // not down any more
    EXPECT_EQ(Got().size(), 1u);

    AppNet* net = AppNet::Instance();
    ASSERT_NE(net, nullptr);
    engine->SetFocus(false);
    engine->SetPause(false);
    EXPECT_FALSE(net->IsAppPause());
    engine->SetPause(true);
    EXPECT_TRUE(net->IsAppPause());
    engine->SetPause(false);  // nothing passed on
    EXPECT_TRUE(net->IsAppPause());
    engine->SetFocus(true);
    EXPECT_FALSE(net->IsAppPause());
}

TEST_F(AppMainTest, AFailedFileSystemCheckStopsWithTheRedMessageAndEscapeIsDropped) {
    // Android, no archive on disk and no packaged resources to extract.
    HandOver();
    Frames(4);
    EXPECT_EQ(steps, Concat({kAwakeSteps, kStartSteps, {"file system failed"}}));
    ASSERT_EQ(progress.size(), 2u);
    EXPECT_EQ(progress[1].value, 1);
    EXPECT_EQ(progress[1].text, "<color=#e20003ff>初始化文件系统失败,请重启哦~~</color>");
    EXPECT_FALSE(AppMain::Instance()->IsInitComplete);
    EXPECT_EQ(AppModulus::Instance(), nullptr);
    EXPECT_EQ(LuaMgr::Instance(), nullptr);

    // Escape before any handler exists: the call is made and dropped.
    int errors = CountLog(engine::LogType::Error);
    engine->input().TapKey(engine::KeyCode::Escape);
    Frames(1);
    EXPECT_EQ(CountLog(engine::LogType::Error), errors);
}

// No bundle manifest in the package: the pool step fails, with the three-tilde message, and no
// table or Lua step follows.
TEST_F(AppMainTest, AMissingBundleManifestFailsThePoolStep) {
    std::filesystem::remove(root / "package" / "assets" / "res.mainfest");
    PlaceScripts();
    HandOver();
    Frames(4);
    EXPECT_EQ(steps, Concat({kAwakeSteps, kStartSteps, {"FileProxy.Initilize", "PoolMgr.initilizeAsyc", "pools failed"}}));
    ASSERT_EQ(progress.size(), 2u);
    EXPECT_EQ(progress[1].text, "<color=#e20003ff>初始化文件系统失败,请重启哦~~~</color>");
    EXPECT_EQ(LuaMgr::Instance(), nullptr);
}

TEST_F(AppMainTest, AFailedPoolStartStopsWithTheThreeTildeMessage) {
    AppMain* main = HandOver();
    main->onInitComplete(false);
    EXPECT_EQ(steps.back(), "pools failed");
    Frames(1);
    ASSERT_GE(progress.size(), 2u);
    EXPECT_EQ(progress[1].value, 1);
    EXPECT_EQ(progress[1].text, "<color=#e20003ff>初始化文件系统失败,请重启哦~~~</color>");
    EXPECT_FALSE(main->IsInitComplete);
    EXPECT_EQ(LuaMgr::Instance(), nullptr);
}

}  // namespace
}  // namespace noxtest
