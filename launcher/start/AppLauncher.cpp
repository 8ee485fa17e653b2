/*
 * Brings the launcher up in a fixed order, runs the version check and passes the scene object on
 * to the game. Awake prepares the settings and services, and Start begins the check with this
 * object as both settings source and listener. The agent's callbacks then drive the loading screen
 * and store installed versions, until onFinish saves the result and hands over. The getters ask
 * the singletons at each call, so a version stored by onPatched is what the next question gets.
 */
#include "launcher/start/AppLauncher.h"

#include "core/debug/DebugTool.h"
#include "core/debug/TraceFrame.h"
#include "launcher/loading/LoadingAgent.h"
#include "launcher/sdk/SDKExtensions.h"
#include "launcher/setting/LaunchSetting.h"
#include "launcher/setting/PlatformSetting.h"
#include "launcher/setting/UpdateSetting.h"
#include "launcher/start/UpLogToBackground.h"
#include "launcher/version/NoxVersionAgent.h"
#include "net/HttpClientMgr.h"
#include "platform/engine/Log.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "ui/NoxUIPluginFactory.h"

namespace VelaLauncher {

using Loading::LoadingAgent;
using Setting::LaunchSetting;
using Setting::PlatformSetting;
using Setting::UpdateSetting;
using SDK::SDKExtensions;

namespace {

// A static inside the function is built on first use, so the hand-over can be registered at any
// point of the boot, whatever the order of static initialisation.
AppLauncher::HandOver& HandOverFn() {
    static AppLauncher::HandOver fn;
    return fn;
}

std::function<void(std::string_view)>& StepListener() {
    static std::function<void(std::string_view)> fn;
    return fn;
}

}  // namespace

void AppLauncher::SetHandOver(HandOver handOver) { HandOverFn() = std::move(handOver); }

void AppLauncher::SetStepListener(std::function<void(std::string_view)> listener) {
    StepListener() = std::move(listener);
}

// Names are announced before the work they stand for, so the last name a listener saw is the step
// that was under way when a start stopped.
void AppLauncher::step(std::string_view name) {
    if (StepListener()) StepListener()(name);
}

// ---- start-up ----------------------------------------------------------------------------

void AppLauncher::Awake() {
    _instance = this;
    _obj = gameObject();
    // Loading another scene would otherwise destroy the object that LaunchGame later gives to the
    // game.
    engine::DontDestroyOnLoad(gameObject());
    ready_ = _InitEnviron();
    if (!ready_) {
        // The flag is static and outlives this component. A later good start does not clear it;
        // ResetStartFailed does.
        startFailed_ = true;
        engine::Debug::LogError("AppLauncher: the launch settings did not load; the launcher stops");
    }
}

// The order matters. The update and platform settings take their paths from LaunchSetting, the
// loading screen is given the tag and channel of the SDK glue, and the launch report needs
// uplog_url, the SDK values and the HTTP client. Only a failure of LaunchSetting gives false.
bool AppLauncher::_InitEnviron() {
    step("LaunchSetting.Initilize");
    if (!LaunchSetting::Initilize()) return false;
    step("rename _App");
    gameObject()->SetName(kAppName);
    step("tweens safe mode, capacity 1000/200");
    tween::TweenManager* tweens = tween::TweenManager::Instance();
    tweens->SetSafeMode(true);
    tweens->SetCapacity(kTweenCapacity, kSequenceCapacity);
    step("UpdateSetting.Initilize");
    UpdateSetting::Initilize();
    step("PlatformSetting.initilize");
    PlatformSetting::initilize();
    step("SDKExtensions.Initialize");
    SDKExtensions::Initialize();
    step("LoadingAgent.Initilize");
    LoadingAgent::Initilize(LoadingAgent::Loading_Name, SDKExtensions::GetAppTag(), SDKExtensions::GetRealChannelId());
    // The launcher's requests (the reports, the version check, the downloads) go through the
    // shared HTTP client, which the game side keeps using after the hand-over.
    VelaNet::HttpClientMgr::Initilize();
    step("UpLogToBackground.OnAppStart");
    UpLogToBackground::OnAppStart();
    return true;
}

void AppLauncher::Start() {
    // After a failed Awake no version check begins, so the agent has no listener to call.
    if (!ready_) return;
    if (UpdateSetting::Instance()->Isdevelop()) {
        step("develop tools");
        DebugTool::CreateInstance();
        DebugTool::SetDebug(true);
        // The test avoids a second TraceFrame when the object already carries one.
        if (!gameObject()->GetComponent<TraceFrame>()) gameObject()->AddComponent<TraceFrame>();
    }
    _StartCheck();
}

void AppLauncher::_StartCheck() {
    step("LoadingSimulation.Start");
    // Created before the check: if CheckVersion reported progress while still running, a
    // simulation made afterwards would start on top of the real values.
    _simulation = std::make_unique<LoadingSimulation>(this);
    _simulation->Start(kSimulationSeconds, nullptr, [](float) {});
    step("NoxVersionAgent.CheckVersion");
    Version::NoxVersionAgent::CheckVersion(this, this);
}

// May be called repeatedly. onPatchedProgresss does so at every report, and after the first one
// only the null test is left.
void AppLauncher::stopSimulation() {
    if (!_simulation) return;
    _simulation->Dispose();
    _simulation.reset();
}

void AppLauncher::OnDestroy() {
    // The simulation was built with a pointer to this component, so it has to end first.
    stopSimulation();
    // The comparison leaves the entry alone when another launcher has registered itself since.
    if (_instance.get() == this) _instance.Reset();
}

// ---- hand-over ---------------------------------------------------------------------------

void AppLauncher::onFinish(const std::string& clientVersion, const std::string& resVersion) {
    engine::Debug::Log("AppLauncher: update finished at client " + clientVersion + ", resources " + resVersion);
    step("UpLogToBackground.OnAppUpdate");
    UpLogToBackground::OnAppUpdate();
    step("UpdateSetting.ChangeUpdateSetting");
    // Saved when they changed (each installed archive saved its own already), so a check
    // that changes nothing leaves the user file as it is.
    UpdateSetting* settings = UpdateSetting::Instance();
    // An absent stored version reads as "", so it differs from any non-empty one and is saved.
    if (settings->CurClientVer() != clientVersion || settings->CurResVer() != resVersion)
        settings->ChangeUpdateSetting(clientVersion, resVersion);
    step("simulation dropped");
    // Ended before LaunchGame releases the loading screen, so no simulated progress is still
    // running after that.
    stopSimulation();
    LaunchGame();
}

void AppLauncher::LaunchGame() {
    step("LoadingAgent.Release");
    // From here on the launcher has no loading screen, whether or not a hand-over is registered.
    LoadingAgent::Release();
    step("NoxGameLaucher.Run");
    engine::GameObject* app = _obj.get();
    if (!HandOverFn()) {
        engine::Debug::LogError("AppLauncher: no game entry is registered; the game cannot start");
        return;
    }
    HandOverFn()(app, Ext::UI::NoxUIPluginFactory::Instance());
}

// ---- the update agent's settings source ----------------------------------------------------

std::string AppLauncher::getAppTag() { return SDKExtensions::GetAppTag(); }
// The loading screen gets this same value, while the launch report sends GetChannelId, which
// prefers the sub-channel.
std::string AppLauncher::getChannelId() { return SDKExtensions::GetRealChannelId(); }
std::string AppLauncher::getSubChannelId() { return SDKExtensions::GetSubChannelId(); }
std::string AppLauncher::getDeviceID() { return SDKExtensions::GetDeviceID(); }
std::string AppLauncher::getStoragePath() { return LaunchSetting::Instance()->RootPath(); }
std::string AppLauncher::getInstallFile() { return LaunchSetting::Instance()->InstallFlagFile(); }
std::string AppLauncher::getCurVersionUrl() { return UpdateSetting::Instance()->CurUpdateUrl(); }
std::string AppLauncher::getCurClientVersion() { return UpdateSetting::Instance()->CurClientVer(); }
std::string AppLauncher::getCurResVersion() { return UpdateSetting::Instance()->CurResVer(); }
// The inside values come from the packaged copy and change only when the settings are read again,
// while the current ones move with each installed archive.
std::string AppLauncher::getInsideVersionUr() { return UpdateSetting::Instance()->InsideUpdateUrl(); }
std::string AppLauncher::getInsideClientVersion() { return UpdateSetting::Instance()->InsideClientVer(); }
std::string AppLauncher::getInsideResVersion() { return UpdateSetting::Instance()->InsideResVer(); }
bool AppLauncher::IsNeedUpdate() { return UpdateSetting::Instance()->NeedUpdate(); }
bool AppLauncher::IsAAB() { return UpdateSetting::Instance()->IsAAB(); }
std::string AppLauncher::getInsideEncryptKey() { return UpdateSetting::Instance()->InsideEncryptKey(); }

// ---- the update agent's listener ------------------------------------------------------------

void AppLauncher::onPatchedProgresss(float progress, const std::string& tips) {
    // The first real progress ends the simulated one, so the two never compete for the bar.
    stopSimulation();
    LoadingAgent::ShowProgress(progress, tips);
}

void AppLauncher::onPatchedTips(const std::string& tips) { LoadingAgent::ShowTips(tips); }

void AppLauncher::onPatchedWarning(const std::string& tips, std::function<void()> onConfirm) {
    LoadingAgent::ShowWarring(tips, std::move(onConfirm));
}

void AppLauncher::onSetLoadingShow(bool isShow, const std::string& tips) {
    // Changes the record in memory only; nothing is saved here, and the next read sets the flag to
    // true again.
    UpdateSetting::Instance()->setShowLoading(isShow);
    LoadingAgent::SetLoadingShow(isShow, tips);
}

void AppLauncher::onPatched(const std::string& clientVersion, const std::string& resVersion) {
    engine::Debug::Log("AppLauncher: installed client " + clientVersion + ", resources " + resVersion);
    // Saved after each archive, so when a run is cut short the next start asks for updates from
    // the last installed version.
    UpdateSetting::Instance()->ChangeUpdateSetting(clientVersion, resVersion);
}

void AppLauncher::installApk(const std::string& appFile) {
    engine::Debug::Log("AppLauncher: installing the application package " + appFile);
    SDKExtensions::InstallApk(appFile);
}

void AppLauncher::onClearAppCache() {
    // Clearing comes first: the reloads then make missing user files again from the packaged
    // resources. In the reverse order they would pick up the old files, and the old versions with
    // them.
    LaunchSetting::Instance()->ClearCacheData();
    UpdateSetting::Reload();
    PlatformSetting::Reload();
    SDKExtensions::Reload();
}

}  // namespace VelaLauncher
