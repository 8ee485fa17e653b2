// The service keeps four pieces of static state: the registry of agents by tag, the active
// agent, the save folder and the flag of the device-id file. Every forward copies the active
// agent's pointer before calling it, so an agent (or a handler it reports to) that releases or
// reloads the service from inside the call does not pull the agent out from under itself.
// Nothing here catches what an agent throws: the caller sees it (the Lua binding turns it into
// a Lua error); only the device-id file write is contained.
#include "sdk/SDKAgentService.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "core/base/Guard.h"
#include "core/config/AppSetting.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "sdk/DebugSDKAgent.h"
#include "sdk/SDKType.h"

namespace VelaCommon::SDKAgent {

namespace {
// Writes the text and a line end as the whole file: created anew, an existing one replaced.
// Throws std::runtime_error naming the path and the system's reason.
void WriteLine(const std::string& path, const std::string& text) {
    errno = 0;
    std::ofstream out(path, std::ios::binary | std::ios::out | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot create " + path + ": " + std::strerror(errno));
    out << text << '\n';
    out.flush();
    if (!out) throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
}
}  // namespace

void SDKAgentService::Register(const std::string& agentName, AgentPtr agent) {
    if (!agent) return;
    _agentMap.emplace(agentName, std::move(agent));  // a present tag keeps its agent
}

bool SDKAgentService::PlatformAllowsAgents() {
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::WindowsPlayer:
        case engine::RuntimePlatform::WindowsEditor:
        case engine::RuntimePlatform::IPhonePlayer:
        case engine::RuntimePlatform::Android: return true;
        default: return false;
    }
}

void SDKAgentService::FixSaveFolder() {
    _rootPath = AppSetting::BaseFolder() + kSaveFolder;
    std::error_code ec;
    if (std::filesystem::is_directory(_rootPath, ec)) return;
    std::filesystem::create_directories(_rootPath, ec);
    if (ec)
        engine::Debug::LogError("SDKAgentService: cannot create the save folder " + _rootPath + ": " + ec.message());
}

SDKAgentService::AgentPtr SDKAgentService::Initialize(const std::string& agentName, HandlerPtr handler) {
    if (_instance) return _instance;
    FixSaveFolder();
    AgentPtr agent;
    if (PlatformAllowsAgents()) {
        auto found = _agentMap.find(agentName);
        if (found != _agentMap.end()) agent = found->second;
    }
    if (!agent) agent = std::make_shared<Agent::DebugSDKAgent>();
    _instance = agent;
    agent->init(std::move(handler));
    return agent;
}

SDKAgentService::AgentPtr SDKAgentService::Reload(const std::string& agentName, HandlerPtr handler) {
    _instance.reset();
    return Initialize(agentName, std::move(handler));
}

SDKAgentService::AgentPtr SDKAgentService::GetAgent() {
    if (!_instance) Initialize(Enum::SDKType::DEBUG, nullptr);
    return _instance;
}

void SDKAgentService::SetSDKAgentHandler(HandlerPtr handler) {
    if (AgentPtr agent = _instance) agent->setSDKHandler(std::move(handler));
}

bool SDKAgentService::IsSupportSDKAgent(const std::string& tag) { return _agentMap.count(tag) != 0; }

void SDKAgentService::Release() {
    AgentPtr agent = std::move(_instance);
    _instance.reset();
    if (agent) agent->release();
}

void SDKAgentService::Clear() {
    _agentMap.clear();
    _instance.reset();
    isSaveDeviceID = false;
    _rootPath.clear();
}

std::string SDKAgentService::GetDeviceID() {
    AgentPtr agent = _instance;
    if (!agent) return kUnknownDevice;
    std::string id = agent->getDeviceID();
    if (!isSaveDeviceID) {
        // The flag goes first: a failed write is not tried again in this run.
        isSaveDeviceID = true;
        SaveDeviceID(id);
    }
    return id;
}

void SDKAgentService::SaveDeviceID(const std::string& id) {
    const std::string path = _rootPath + kDeviceFile;
    Guard::Run("deviceID=" + id + " save error\n", [&] { WriteLine(path, id); });
}

// --- forwards ------------------------------------------------------------------------------

namespace {
// The active agent's answer, or the default without one. The pointer is copied for the call.
template <class R, class F>
R Ask(const std::shared_ptr<Interface::ISDKAgent>& active, R fallback, F&& ask) {
    std::shared_ptr<Interface::ISDKAgent> agent = active;
    return agent ? ask(*agent) : fallback;
}
template <class F>
void Tell(const std::shared_ptr<Interface::ISDKAgent>& active, F&& tell) {
    std::shared_ptr<Interface::ISDKAgent> agent = active;
    if (agent) tell(*agent);
}
using A = Interface::ISDKAgent;
}  // namespace

std::string SDKAgentService::GetChannelId() {
    return Ask(_instance, std::string(Agent::BaseSDKAgent::kDefaultChannel), [](A& a) { return a.getChannelId(); });
}
std::string SDKAgentService::GetSubChannelId() {
    return Ask(_instance, std::string(), [](A& a) { return a.getSubChannelId(); });
}
std::string SDKAgentService::GetCpuInfo() {
    return Ask(_instance, std::string(), [](A& a) { return a.getCpuInfo(); });
}
std::string SDKAgentService::GetCustomParam() {
    return Ask(_instance, std::string(), [](A& a) { return a.getCustomParam(); });
}
std::string SDKAgentService::GetUserID() {
    return Ask(_instance, std::string(), [](A& a) { return a.getUserID(); });
}
float SDKAgentService::GetCurBatteryPercent() {
    return Ask(_instance, 1.0f, [](A& a) { return a.getCurBatteryPercent(); });
}
std::string SDKAgentService::getAvailMemory() {
    return Ask(_instance, std::string("-1"), [](A& a) { return a.getAvailMemory(); });
}
std::string SDKAgentService::getNetWorkInfo() {
    return Ask(_instance, std::string("0"), [](A& a) { return a.getNetWorkInfo(); });
}
bool SDKAgentService::requestPermissions() {
    return Ask(_instance, true, [](A& a) { return a.requestPermissions(); });
}
bool SDKAgentService::SDKExit() {
    return Ask(_instance, false, [](A& a) { return a.SDKExit(); });
}
bool SDKAgentService::IsLogined() {
    return Ask(_instance, false, [](A& a) { return a.isLogined(); });
}
bool SDKAgentService::hasNotchInScreen() {
    return Ask(_instance, false, [](A& a) { return a.hasNotchInScreen(); });
}
bool SDKAgentService::isSplitPackages() {
    return Ask(_instance, false, [](A& a) { return a.isSplitPackages(); });
}
bool SDKAgentService::backgroundDownloadProgressed() {
    return Ask(_instance, false, [](A& a) { return a.backgroundDownloadProgressed(); });
}
int64_t SDKAgentService::getTotalSize() {
    return Ask(_instance, int64_t{0}, [](A& a) { return a.getTotalSize(); });
}
int64_t SDKAgentService::getTotalSizes() {
    return Ask(_instance, int64_t{0}, [](A& a) { return a.getTotalSizes(); });
}

void SDKAgentService::InstallAPK(const std::string& path) {
    Tell(_instance, [&](A& a) { a.installApk(path); });
}
void SDKAgentService::OnAppPause() {
    Tell(_instance, [](A& a) { a.onAppPuase(); });
}
void SDKAgentService::OnAppResume() {
    Tell(_instance, [](A& a) { a.onAppResume(); });
}

void SDKAgentService::Login(const std::string& info) {
    Tell(_instance, [&](A& a) { a.login(info); });
}
void SDKAgentService::Logout() {
    Tell(_instance, [](A& a) { a.logout(); });
}
void SDKAgentService::EnterPlatform() {
    Tell(_instance, [](A& a) { a.enterPlatform(); });
}
void SDKAgentService::ShowToolBar(int32_t align) {
    Tell(_instance, [&](A& a) { a.showToolBar(align); });
}
void SDKAgentService::HideToolBar() {
    Tell(_instance, [](A& a) { a.hideToolBar(); });
}
void SDKAgentService::AccountSwitch() {
    Tell(_instance, [](A& a) { a.accountSwitch(); });
}
void SDKAgentService::AntiAddictionQuery() {
    Tell(_instance, [](A& a) { a.antiAddictionQuery(); });
}
void SDKAgentService::RealNameRegister() {
    Tell(_instance, [](A& a) { a.realNameRegister(); });
}
void SDKAgentService::SubmitLoginGameRole(const std::string& info) {
    Tell(_instance, [&](A& a) { a.submitLoginGameRole(info); });
}

void SDKAgentService::StartSession() {
    Tell(_instance, [](A& a) { a.startSession(); });
}
void SDKAgentService::StopSession() {
    Tell(_instance, [](A& a) { a.stopSession(); });
}
void SDKAgentService::LogError(const std::string& eventId, const std::string& logInfo) {
    Tell(_instance, [&](A& a) { a.logError(eventId, logInfo); });
}
void SDKAgentService::LogEvent(const std::string& eventId, const std::string& info) {
    Tell(_instance, [&](A& a) { a.logEvent(eventId, info); });
}
void SDKAgentService::SetSessionContinueMillis(int64_t millis) {
    Tell(_instance, [&](A& a) { a.setSessionContinueMillis(millis); });
}
void SDKAgentService::SetCaptureUncaughtException(bool isCollect) {
    Tell(_instance, [&](A& a) { a.setCaptureUncaughtException(isCollect); });
}
void SDKAgentService::LogTimedEventBegin(const std::string& eventId) {
    Tell(_instance, [&](A& a) { a.logTimedEventBegin(eventId); });
}
void SDKAgentService::LogTimedEventEnd(const std::string& eventId) {
    Tell(_instance, [&](A& a) { a.logTimedEventEnd(eventId); });
}
void SDKAgentService::SetAccount(const std::string& info) {
    Tell(_instance, [&](A& a) { a.setAccount(info); });
}
void SDKAgentService::OnPurchase(const std::string& info) {
    Tell(_instance, [&](A& a) { a.onPurchase(info); });
}
void SDKAgentService::OnUse(const std::string& info) {
    Tell(_instance, [&](A& a) { a.onUse(info); });
}
void SDKAgentService::OnReward(const std::string& info) {
    Tell(_instance, [&](A& a) { a.onReward(info); });
}
void SDKAgentService::StartLevel(const std::string& info) {
    Tell(_instance, [&](A& a) { a.startLevel(info); });
}
void SDKAgentService::FinishLevel(const std::string& levelId) {
    Tell(_instance, [&](A& a) { a.finishLevel(levelId); });
}
void SDKAgentService::FailLevel(const std::string& info) {
    Tell(_instance, [&](A& a) { a.failLevel(info); });
}
void SDKAgentService::StartTask(const std::string& info) {
    Tell(_instance, [&](A& a) { a.startTask(info); });
}
void SDKAgentService::FinishTask(const std::string& taskId) {
    Tell(_instance, [&](A& a) { a.finishTask(taskId); });
}
void SDKAgentService::FailTask(const std::string& info) {
    Tell(_instance, [&](A& a) { a.failTask(info); });
}
void SDKAgentService::AdRegister(const std::string& userId) {
    Tell(_instance, [&](A& a) { a.adRegister(userId); });
}
void SDKAgentService::AdLogin(const std::string& userId) {
    Tell(_instance, [&](A& a) { a.adLogin(userId); });
}
void SDKAgentService::AdCreateRole(const std::string& info) {
    Tell(_instance, [&](A& a) { a.adCreateRole(info); });
}

void SDKAgentService::StartPush() {
    Tell(_instance, [](A& a) { a.startPush(); });
}
void SDKAgentService::ClosePush() {
    Tell(_instance, [](A& a) { a.closePush(); });
}
void SDKAgentService::SetAlias(const std::string& alias) {
    Tell(_instance, [&](A& a) { a.setAlias(alias); });
}
void SDKAgentService::DelAlias(const std::string& alias) {
    Tell(_instance, [&](A& a) { a.delAlias(alias); });
}
void SDKAgentService::SetTags(const std::string& info) {
    Tell(_instance, [&](A& a) { a.setTags(info); });
}
void SDKAgentService::DelTags(const std::string& info) {
    Tell(_instance, [&](A& a) { a.delTags(info); });
}
void SDKAgentService::Share(const std::string& info) {
    Tell(_instance, [&](A& a) { a.share(info); });
}

void SDKAgentService::uploadIcon() {
    Tell(_instance, [](A& a) { a.uploadIcon(); });
}
void SDKAgentService::uploadIconWithRoleId(const std::string& roleId, const std::string& url) {
    Tell(_instance, [&](A& a) { a.uploadIconWithRoleId(roleId, url); });
}
void SDKAgentService::refreshPhotos(const std::string& path) {
    Tell(_instance, [&](A& a) { a.refreshPhotos(path); });
}
void SDKAgentService::openOrCloseDownload(const std::string& flag) {
    Tell(_instance, [&](A& a) { a.openOrCloseDownload(flag); });
}
void SDKAgentService::getDownloadProportionInfo() {
    Tell(_instance, [](A& a) { a.getDownloadProportionInfo(); });
}
void SDKAgentService::getIsSmallPackage() {
    Tell(_instance, [](A& a) { a.getIsSmallPackage(); });
}
void SDKAgentService::addCustomerService(const std::string& url) {
    Tell(_instance, [&](A& a) { a.addCustomerService(url); });
}
void SDKAgentService::copyToClipboard(const std::string& str) {
    Tell(_instance, [&](A& a) { a.copyToClipboard(str); });
}
void SDKAgentService::setResExtracting(bool isUpdate) {
    Tell(_instance, [&](A& a) { a.setResExtracting(isUpdate); });
}
void SDKAgentService::requestStoragePermission() {
    Tell(_instance, [](A& a) { a.requestStoragePermission(); });
}
void SDKAgentService::requestBindAccount(int32_t code, const std::string& str) {
    Tell(_instance, [&](A& a) { a.requestBindAccount(code, str); });
}
void SDKAgentService::extend(int32_t i, const std::string& str) {
    Tell(_instance, [&](A& a) { a.extend(i, str); });
}
void SDKAgentService::openDownloads() {
    Tell(_instance, [](A& a) { a.openDownloads(); });
}
void SDKAgentService::closeDownloads() {
    Tell(_instance, [](A& a) { a.closeDownloads(); });
}

void SDKAgentService::SelectGameServer(const std::string& serverID, const std::string& serverName) {
    Tell(_instance, [&](A& a) { a.SelectGameServer(serverID, serverName); });
}
void SDKAgentService::CreateGameRole(const std::string& roleID, const std::string& roleName) {
    Tell(_instance, [&](A& a) { a.CreateGameRole(roleID, roleName); });
}
void SDKAgentService::EnterGame(const std::string& roleId, const std::string& roleName, const std::string& level) {
    Tell(_instance, [&](A& a) { a.EnterGame(roleId, roleName, level); });
}
void SDKAgentService::RoleLevelUpgrade(const std::string& level) {
    Tell(_instance, [&](A& a) { a.RoleLevelUpgrade(level); });
}
void SDKAgentService::Feedback(const std::string& area) {
    Tell(_instance, [&](A& a) { a.Feedback(area); });
}
void SDKAgentService::TrackEvent(const std::string& eventName, const std::string& data) {
    Tell(_instance, [&](A& a) { a.TrackEvent(eventName, data); });
}

}  // namespace VelaCommon::SDKAgent
