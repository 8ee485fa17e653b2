/*
 * Answers the update agent's questions from the launcher's settings and SDK glue, and carries out
 * its reports. No setting is cached here: each getter asks its source again, so a call made after
 * onClearAppCache reads the reloaded values. Versions flow back through onPatched, which stores
 * them unconditionally, and onFinish, which compares first and then hands over. A warning takes a
 * detour through the NoxLoom queue, so the agent resumes from a later frame and not from inside
 * its own call.
 */
#include "launcher/version/LauncherUpdateHost.h"

#include "launcher/sdk/SDKExtensions.h"
#include "launcher/setting/LaunchSetting.h"
#include "launcher/setting/PlatformSetting.h"
#include "launcher/setting/UpdateSetting.h"
#include "launcher/version/NoxLoom.h"
#include "platform/engine/Log.h"

namespace VelaLauncher::Version {

using Setting::LaunchSetting;
using Setting::UpdateSetting;
using SDK::SDKExtensions;

std::string LauncherUpdateHost::getAppTag() { return SDKExtensions::GetAppTag(); }
std::string LauncherUpdateHost::getChannelId() { return SDKExtensions::GetRealChannelId(); }
std::string LauncherUpdateHost::getSubChannelId() { return SDKExtensions::GetSubChannelId(); }
std::string LauncherUpdateHost::getDeviceID() { return SDKExtensions::GetDeviceID(); }
std::string LauncherUpdateHost::getStoragePath() { return LaunchSetting::Instance()->RootPath(); }
std::string LauncherUpdateHost::getCurVersionUrl() { return UpdateSetting::Instance()->CurUpdateUrl(); }
std::string LauncherUpdateHost::getCurClientVersion() { return UpdateSetting::Instance()->CurClientVer(); }
std::string LauncherUpdateHost::getCurResVersion() { return UpdateSetting::Instance()->CurResVer(); }
std::string LauncherUpdateHost::getInsideVersionUr() { return UpdateSetting::Instance()->InsideUpdateUrl(); }
std::string LauncherUpdateHost::getInsideClientVersion() { return UpdateSetting::Instance()->InsideClientVer(); }
std::string LauncherUpdateHost::getInsideResVersion() { return UpdateSetting::Instance()->InsideResVer(); }
std::string LauncherUpdateHost::getInstallFile() { return LaunchSetting::Instance()->InstallFlagFile(); }
bool LauncherUpdateHost::IsNeedUpdate() { return UpdateSetting::Instance()->NeedUpdate(); }
bool LauncherUpdateHost::IsAAB() { return UpdateSetting::Instance()->IsAAB(); }
std::string LauncherUpdateHost::getInsideEncryptKey() { return UpdateSetting::Instance()->InsideEncryptKey(); }

void LauncherUpdateHost::onPatchedProgresss(float progress, const std::string& tips) {
    engine::Debug::Log("[update] progress " + std::to_string(progress) + " " + tips);
}

void LauncherUpdateHost::onPatchedTips(const std::string& tips) { engine::Debug::Log("[update] tips " + tips); }

void LauncherUpdateHost::onPatchedWarning(const std::string& tips, std::function<void()> onConfirm) {
    engine::Debug::Log("[update] warning " + tips);
    // The lambda owns copies of both arguments because it outlives this call. With the default
    // delay of 2, a warning at engine time 10 is due at 12 and runs in the first NoxLoom update at
    // or after that; a delay of 0 goes to the immediate list instead. If queuing fails, onConfirm
    // is dropped and never runs.
    const bool queued = NoxLoom::QueueOnMainThread(
        [tips, onConfirm = std::move(onConfirm)] {
            engine::Debug::Log("[update] confirmed " + tips);
            if (onConfirm) onConfirm();
        },
        confirmDelay_);
    if (!queued) engine::Debug::LogError("[update] the warning's confirmation cannot be queued");
}

void LauncherUpdateHost::onPatched(const std::string& clientVersion, const std::string& resVersion) {
    UpdateSetting::Instance()->ChangeUpdateSetting(clientVersion, resVersion);
}

void LauncherUpdateHost::onFinish(const std::string& clientVersion, const std::string& resVersion) {
    engine::Debug::Log("[update] finish " + clientVersion + " " + resVersion);
    // Stored when they changed, so a check that changes nothing leaves the user file as it is.
    UpdateSetting* settings = UpdateSetting::Instance();
    // One changed version is enough to store both.
    if (settings->CurClientVer() != clientVersion || settings->CurResVer() != resVersion)
        settings->ChangeUpdateSetting(clientVersion, resVersion);
    // Runs last, so whatever the hand-over starts finds the versions already stored; an empty
    // function is skipped.
    if (handOver_) handOver_();
}

void LauncherUpdateHost::installApk(const std::string& appFile) {
    engine::Debug::Log("[update] install " + appFile);
    SDKExtensions::InstallApk(appFile);
}

void LauncherUpdateHost::onClearAppCache() {
    engine::Debug::Log("[update] clear the application cache");
    // The files go first: settings reloaded before this would still be read from the configuration
    // copies about to be deleted.
    LaunchSetting::Instance()->ClearCacheData();
    UpdateSetting::Reload();
    Setting::PlatformSetting::Reload();
    SDKExtensions::Reload();
}

void LauncherUpdateHost::onSetLoadingShow(bool isShow, const std::string& tips) {
    engine::Debug::Log(std::string("[update] loading show ") + (isShow ? "true " : "false ") + tips);
    // Kept in the settings, as there is no screen here to switch.
    UpdateSetting::Instance()->setShowLoading(isShow);
}

}  // namespace VelaLauncher::Version
