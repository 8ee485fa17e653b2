// The start-up chain, step by step; the quit chain is the table in QuitChain. The order is
// fixed here; what a step does while a later service does not exist yet is that service's
// business.
//
//   Awake (the awake steps): culture, time stamp and instance, the framework services (event
//     queue, timers, input, app dispatcher, HTTP client), settings, upcall sink, loading
//     listener, SDK, voice, loading screen, frame rate, shaders, web-image cache, keep across
//     loads, loading progress 0.
//   Start (the start steps, FristStartCheck): application configuration, profiler plug-in,
//     screen, logging, develop tools, then the extraction check of the script archive.
//   onInitNoxFS -> file proxy opens the archive -> pools (bundle manifest) -> onInitComplete ->
//   tables ->
//   onConfigComplete: physics layers, modules, server clock, entities, Lua host.
//   onQuit: the quit chain (QuitChain): logging, tweens, Lua command 28, then every service
//     released in its order.
#include "app/AppMain.h"

#include <clocale>
#include <locale>
#include <memory>

#include "app/AppModulus.h"
#include "app/AppSteps.h"
#include "app/NoxGameLaucher.h"
#include "app/QuitChain.h"
#include "core/config/AppConfig.h"
#include "core/config/AppPath.h"
#include "core/config/AppSetting.h"
#include "core/config/PlatformSetting.h"
#include "core/config/RuntimeSetting.h"
#include "core/config/ScreenConfig.h"
#include "core/debug/DebugTool.h"
#include "core/debug/TraceFrame.h"
#include "core/debug/UIMonitor.h"
#include "core/debug/UWATool.h"
#include "core/events/LoadingCmd.h"
#include "core/events/VelaEventTrigger.h"
#include "core/loading/InitGameLoadingHandler.h"
#include "core/loading/LoadingAgent.h"
#include "core/loading/VelaLoadingAgent.h"
#include "core/input/InputMgr.h"
#include "core/log/LogUtils.h"
#include "core/log/NoxLog.h"
#include "core/log/UpLogToBackground.h"
#include "core/lua/VelaLuaCallMgr.h"
#include "core/scene/LayerHelper.h"
#include "core/text/PathText.h"
#include "core/timers/AppClock.h"
#include "core/timers/TimerMgr.h"
#include "entities/EntityBinding.h"
#include "world/WorldBinding.h"
#include "entities/registry/EntityMgr.h"
#include "luaapi/AppAnalyze.h"
#include "luaapi/AppUIExtend.h"
#include "luaapi/LuaClient.h"
#include "luaapi/LuaExtend.h"
#include "luaapi/LuaMgr.h"
#include "luaapi/SDKExtend.h"
#include "luaapi/EntityExtend.h"
#include "luaapi/TweenLua.h"
#include "luaapi/VelaLuaCall.h"
#include "luaapi/VelaSDKAgentHandler.h"
#include "net/AppEventDispatcher.h"
#include "net/HttpClientMgr.h"
#include "net/HttpUtils.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/lua/EngineTypes.h"
#include "resources/FileProxy.h"
#include "resources/InternalResMgr.h"
#include "resources/pools/PoolMgr.h"
#include "resources/tables/ConfMgr.h"
#include "sdk/SDKAgentService.h"
#include "ui/UILuaTypes.h"
#include "ui/UpdateUI.h"

engine::Ref<AppMain> AppMain::instance_;

void AppMain::Release() {
    if (AppMain* main = instance_.get()) main->onQuit();
    instance_ = {};
}

void AppMain::dispatchProgress(int32_t progress, const std::string& text) {
    // Through the scripts' dispatch facade (LuaExtend), onto AppEventDispatcher. The facade
    // would make a dispatcher on first use; one released at quit is not made again here.
    if (!AppEventDispatcher::Instance()) {
        engine::Debug::LogError("AppMain: loading progress " + std::to_string(progress) +
                                " not reported: the app dispatcher is released");
        return;
    }
    LuaExtend::Dispatch(LoadingCmd::Loading_Progress, VelaEvent::EventData{progress, text});
}

void AppMain::Awake() {
    // Number and date formatting is culture-neutral ("en") from here on.
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
    AppSteps::Mark("culture en");
    TimeStamp = engine::Time::realtimeSinceStartup();
    instance_ = engine::Ref<AppMain>(this);
    IsInitComplete = false;

    // The framework services, before anything that dispatches, sets a timer or sends a request.
    VelaEvent::VelaEventTrigger::Initilize();
    AppSteps::Mark("VelaEventTrigger.Initilize");
    VelaTimer::TimerMgr::Initilize();
    AppSteps::Mark("TimerMgr.Initilize");
    VelaInput::InputMgr::Initilize();
    AppSteps::Mark("InputMgr.Initilize");
    AppEventDispatcher::Initilize();
    AppSteps::Mark("AppEventDispatcher.Initilize");
    VelaNet::HttpClientMgr::Initilize();
    AppSteps::Mark("HttpClientMgr.Initilize");

    AppSetting::initilize();
    AppSteps::Mark("AppSetting.initilize");
    PlatformSetting::initilize();
    AppSteps::Mark("PlatformSetting.initilize");
    RuntimeSetting::initilize(VelaCommon::SDKAgent::SDKAgentService::GetCpuInfo(), AppSetting::LowQualityModel());
    AppSteps::Mark("RuntimeSetting.initilize");
    VelaLuaCallMgr::Register(std::make_shared<VelaLuaCall>());
    AppSteps::Mark("VelaLuaCallMgr.Register");
    registerUpperServices();
    // The game loading listener turns the start-up stages' reports into the loading bar.
    VelaLoadingAgent::Register(InitGameLoadingHandler::Listener());
    AppSteps::Mark("VelaLoadingAgent.Register");
    // The SDK facade: its Lua surface joins the classes of every Lua state made from here on,
    // then it reloads the SDK agent service with the game's result handler.
    LuaClient::AddBinder(&SDKExtend::Bind);
    SDKExtend::Initialize(std::make_shared<VelaSDKAgentHandler>());
    AppSteps::Mark("SDKExtend.Initialize");
    GVoiceExtend::Initilize();
    AppSteps::Mark("GVoiceExtend.Initilize");
    // The loading screen: its template comes from the packaged resources, picked by app tag and
    // channel; it hears the loading events on the app dispatcher.
    LoadingAgent::initilize([]() -> VelaEvent::EventTable* { return AppEventDispatcher::Instance(); }, SDKExtend::GetAppTag(),
                            SDKExtend::GetRealChannelId());
    AppSteps::Mark("LoadingAgent.initilize");
    AppSetting::SetFrameRate(30);
    AppSteps::Mark("AppSetting.SetFrameRate");
    // Shader warm-up: the headless engine compiles no shaders, so there is nothing to warm up.
    WebImgCacheExtend::Initilize();
    AppSteps::Mark("WebImgCacheExtend.Initilize");
    engine::DontDestroyOnLoad(gameObject());
    AppSteps::Mark("DontDestroyOnLoad");
    dispatchProgress(0, "");
    AppSteps::Mark("Loading_Progress 0");
}

void AppMain::registerUpperServices() {
    LuaClient::AddBinder(&LuaBind::BindEngineTypes);
    LuaClient::AddBinder(&NoxGameLaucher::Bind);
    LuaClient::AddBinder(&VelaUI::BindUILuaTypes);
    LuaClient::AddBinder(&EntityBinding::Bind);
    LuaClient::AddBinder(&WorldBinding::Bind);
    LuaClient::AddBinder(&TweenLua::Bind);
    LuaClient::AddBinder(&EntityExtend::Bind);
    UpLogToBackground::SetPoster([](const std::string& url, const std::string& body) {
        VelaNet::HttpUtils::HttpPosReq(url, body, [](bool, int32_t, const std::string&) {});
    });
}

void AppMain::Start() { FristStartCheck(); }

void AppMain::FristStartCheck() {
    AppConfig::initilize();
    AppSteps::Mark("AppConfig.initilize");
    // The outside profiler plug-in, when the application configuration asks for it.
    UWATool::initilize(AppConfig::Instance() && AppConfig::Instance()->isUWA);
    AppSteps::Mark("UWATool.initilize");
    ScreenConfig::initilize();
    AppSteps::Mark("ScreenConfig.initilize");
    startLog();
    if (AppConfig::Instance() && AppConfig::Instance()->isdevelop) startDevelopTools();
    const std::string archive = VelaUtils::PathText::Join(AppPath::ScriptPath, AppSetting::PkgFile());
    engine::Ref<AppMain> self(this);
    AppSteps::Mark("InternalResMgr.Check");
    // An extraction shows its progress on the first-run screen, which goes when it ends.
    InternalResMgr::SetProgressListener(
        [](const std::string& tips, float progress) {
            if (UpdateUI* screen = UpdateUI::Create()) screen->RefreshUI(tips, progress);
        },
        [](bool) { UpdateUI::Dispose(); });
    InternalResMgr::Initilize();
    InternalResMgr* extraction = InternalResMgr::Instance();
    if (!extraction) {
        engine::Debug::LogError("AppMain: the extraction check could not be created");
        onInitNoxFS(false);
        return;
    }
    extraction->Check(archive, AppPath::RootPath, AppSetting::InternalRes(), [self](bool success) {
        if (AppMain* main = self.get()) main->onInitNoxFS(success);
    });
}

void AppMain::startDevelopTools() {
    // Develop mode: the monitor, the debug lines (printing on) and the error window on this
    // object, which hears the log back end's entries.
    Ext::Monitor::UI::UIMonitor::CreateInstance();
    DebugTool::CreateInstance();
    DebugTool::SetDebug(true);
    TraceFrame* trace = gameObject()->GetComponent<TraceFrame>();
    if (!trace) trace = gameObject()->AddComponent<TraceFrame>();
    VelaUtils::LogUtils::RegisterLogListener(VelaUtils::LogUtils::LogListener(
        trace, [trace](const std::string& condition, const std::string& stackTrace, engine::LogType type) {
            trace->LogCallback(condition, stackTrace, type);
        }));
}

void AppMain::startLog() {
    const AppConfig* found = AppConfig::Instance();
    if (!found) {
        engine::Debug::LogError("AppMain: no application configuration; the log back end is not started");
        return;
    }
    const AppConfig& config = *found;
    // "{0}.{1}_{2}": client version, resource version, build source.
    const std::string version = config.clientVersion.value_or("") + "." + config.resVersion.value_or("") + "_" +
                                AppSetting::BuildFrom();
    Ext::Monitor::Log::NoxLog::Initialize(config.clientlog_url, SDKExtend::GetChannelId(), version, config.isdevelop,
                                          config.log, AppPath::ClientTrace, engine::SystemInfo::deviceModel(),
                                          std::to_string(engine::SystemInfo::systemMemorySize()));
    VelaUtils::LogUtils::Register(Ext::Monitor::Log::NoxLog::GetLogPlugin());
    AppSteps::Mark("NoxLog.Initialize");
}

void AppMain::onInitNoxFS(bool success) {
    if (!success) {
        startUpFailure_ = "file system failed";
        AppSteps::Mark(startUpFailure_);
        dispatchProgress(1, kFileSystemFailed);
        return;
    }
    VelaFile::FileProxy::Initilize(VelaUtils::PathText::Join(AppPath::ScriptPath, AppSetting::PkgFile()));
    AppSteps::Mark("FileProxy.Initilize");
    // The pool service makes its registry and task manager and starts the bundle loading, from
    // the resource folder and the bundle manifest. A manifest that cannot be read answers
    // false: the pools' failure.
    AppSteps::Mark("PoolMgr.initilizeAsyc");
    engine::Ref<AppMain> self(this);
    VelaBundle::PoolMgr::initilizeAsyc(AppPath::ResPath, AppSetting::ResMainfest(), [self](bool ok) {
        if (AppMain* main = self.get()) main->onInitComplete(ok);
    });
}

void AppMain::onInitComplete(bool success) {
    if (!success) {
        startUpFailure_ = "pools failed";
        AppSteps::Mark(startUpFailure_);
        dispatchProgress(1, kPoolsFailed);
        return;
    }
    IsInitComplete = true;
    AppSteps::Mark("ConfMgr.Create");
    engine::Ref<AppMain> self(this);
    ConfMgr::Instance()->Create([self] {
        if (AppMain* main = self.get()) main->onConfigComplete();
    });
}

void AppMain::onConfigComplete() {
    LayerHelper::InitPhysicsManager();
    AppSteps::Mark("LayerHelper.InitPhysicsManager");
    AppModulus::initilize();
    AppSteps::Mark("AppModulus.initilize");
    AppClock::Initilize();
    AppSteps::Mark("AppClock.Initilize");
    EntityMgr::initilize();
    AppSteps::Mark("EntityMgr.initilize");
    LuaMgr::Initilize();
    AppSteps::Mark("LuaMgr.Initilize");
}

void AppMain::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) VelaLuaCallMgr::call(LuaCallCmd::CheckShouldShowExitWin);
}

void AppMain::OnApplicationFocus(bool focused) {
    if (!focused) return;
    SDKExtend::OnAppResume();
    AppModulus::OnAppResume();
}

void AppMain::OnApplicationPause(bool paused) {
    if (!paused) return;
    SDKExtend::OnAppPause();
    AppModulus::OnAppPause();
}

void AppMain::OnApplicationQuit() { onQuit(); }

void AppMain::OnDestroy() {
    if (instance_.get() == this) instance_ = {};
}

void AppMain::onQuit() {
    if (quit_) return;
    quit_ = true;
    QuitChain::Run();
}
