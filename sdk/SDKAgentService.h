#pragma once
// The one static entry through which the launcher and the game reach the platform SDK the
// build carries. Agents are registered under a text tag before start-up; Initialize picks the
// agent of the configured tag once, hands it the result handler and from then on every
// operation is forwarded to that agent. Without an active agent every operation returns a
// fixed default (listed at each group below), so callers never test for the SDK.
//
// The platform gate: a registered agent is used only on the Windows player, the Windows
// editor, the iPhone player and Android; anywhere else (and for a tag nobody registered) a new
// DebugSDKAgent is the active agent.
//
// Errors: what an agent throws from init or a forwarded operation passes to the caller as it
// is (a Lua caller gets a Lua error from the binding layer); only the device-id file write is
// caught and logged.
//
// All state static; main thread (SDK results arrive on the main thread too).
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "sdk/ISDKAgent.h"

namespace VelaCommon::SDKAgent {

class SDKAgentService {
public:
    using AgentPtr = std::shared_ptr<Interface::ISDKAgent>;
    using HandlerPtr = Interface::SDKAgentHandlerPtr;

    static constexpr const char* kSaveFolder = "sdkagent/";
    static constexpr const char* kDeviceFile = "device.txt";
    // GetDeviceID without an active agent (spelled so).
    static constexpr const char* kUnknownDevice = "unkonwn";

    // --- registration and life --------------------------------------------------------------
    // Adds the agent under the tag; a tag already present keeps its first agent (no message).
    // A null agent is ignored.
    static void Register(const std::string& agentName, AgentPtr agent);
    // When an agent is active: returns it unchanged (tag and handler ignored). Otherwise fixes
    // the save folder (created when missing), takes the agent of the tag where the platform
    // gate allows, else a new DebugSDKAgent, calls its init(handler) and returns it.
    static AgentPtr Initialize(const std::string& agentName, HandlerPtr handler);
    // Forgets the active agent without calling its release, then Initialize.
    static AgentPtr Reload(const std::string& agentName, HandlerPtr handler);
    // The active agent; Initialize("debug", no handler) first when there is none.
    static AgentPtr GetAgent();
    // The active agent's setSDKHandler; nothing without an agent.
    static void SetSDKAgentHandler(HandlerPtr handler);
    // True when an agent is registered under the tag, active or not.
    static bool IsSupportSDKAgent(const std::string& tag);
    // Calls the active agent's release and forgets it; later operations give their defaults
    // until the next Initialize. The registry, the save folder and the device-file flag stay.
    static void Release();
    // Forgets the registry, the active agent (no release), the save folder and the device-file
    // flag (tests; the client keeps them for the whole process).
    static void Clear();

    // The save folder, ending in "sdkagent/"; empty before the first Initialize.
    static const std::string& RootPath() { return _rootPath; }
    // Whether the device id was written (or its write tried) in this run.
    static bool IsSaveDeviceID() { return isSaveDeviceID; }

    // The agent's device id; "unkonwn" without an agent. The first call in a run with an agent
    // writes the id as one line to "device.txt" in the save folder (replacing the file); a
    // failed write is logged as an error ("deviceID=" + id + " save error" and the failure) and
    // not retried in the run. The id is returned in every case.
    static std::string GetDeviceID();

    // --- queries; defaults without an agent in brackets --------------------------------------
    static std::string GetChannelId();             // "999999"
    static std::string GetSubChannelId();          // ""
    static std::string GetCpuInfo();               // ""
    static std::string GetCustomParam();           // ""
    static std::string GetUserID();                // ""
    static float GetCurBatteryPercent();           // 1.0
    static std::string getAvailMemory();           // "-1"
    static std::string getNetWorkInfo();           // "0"
    static bool requestPermissions();              // true
    static bool SDKExit();                         // false
    static bool IsLogined();                       // false
    static bool hasNotchInScreen();                // false
    static bool isSplitPackages();                 // false
    static bool backgroundDownloadProgressed();    // false
    static int64_t getTotalSize();                 // 0
    static int64_t getTotalSizes();                // 0

    // --- operations; nothing without an agent ------------------------------------------------
    static void InstallAPK(const std::string& path);
    static void OnAppPause();
    static void OnAppResume();
    // Account and session.
    static void Login(const std::string& info);
    static void Logout();
    static void EnterPlatform();
    static void ShowToolBar(int32_t align);
    static void HideToolBar();
    static void AccountSwitch();
    static void AntiAddictionQuery();
    static void RealNameRegister();
    static void SubmitLoginGameRole(const std::string& info);
    // Analytics.
    static void StartSession();
    static void StopSession();
    static void LogError(const std::string& eventId, const std::string& logInfo);
    static void LogEvent(const std::string& eventId, const std::string& info);
    static void SetSessionContinueMillis(int64_t millis);
    static void SetCaptureUncaughtException(bool isCollect);
    static void LogTimedEventBegin(const std::string& eventId);
    static void LogTimedEventEnd(const std::string& eventId);
    static void SetAccount(const std::string& info);
    static void OnPurchase(const std::string& info);
    static void OnUse(const std::string& info);
    static void OnReward(const std::string& info);
    static void StartLevel(const std::string& info);
    static void FinishLevel(const std::string& levelId);
    static void FailLevel(const std::string& info);
    static void StartTask(const std::string& info);
    static void FinishTask(const std::string& taskId);
    static void FailTask(const std::string& info);
    static void AdRegister(const std::string& userId);
    static void AdLogin(const std::string& userId);
    static void AdCreateRole(const std::string& info);
    // Push and share.
    static void StartPush();
    static void ClosePush();
    static void SetAlias(const std::string& alias);
    static void DelAlias(const std::string& alias);
    static void SetTags(const std::string& info);
    static void DelTags(const std::string& info);
    static void Share(const std::string& info);
    // Device, downloads and the rest.
    static void uploadIcon();
    static void uploadIconWithRoleId(const std::string& roleId, const std::string& url);
    static void refreshPhotos(const std::string& path);
    static void openOrCloseDownload(const std::string& flag);
    static void getDownloadProportionInfo();
    static void getIsSmallPackage();
    static void addCustomerService(const std::string& url);
    static void copyToClipboard(const std::string& str);
    static void setResExtracting(bool isUpdate);
    static void requestStoragePermission();
    static void requestBindAccount(int32_t code, const std::string& str);
    static void extend(int32_t i, const std::string& str);
    static void openDownloads();
    static void closeDownloads();
    // Game progress reports.
    static void SelectGameServer(const std::string& serverID, const std::string& serverName);
    static void CreateGameRole(const std::string& roleID, const std::string& roleName);
    static void EnterGame(const std::string& roleId, const std::string& roleName, const std::string& level);
    static void RoleLevelUpgrade(const std::string& level);
    static void Feedback(const std::string& area);
    static void TrackEvent(const std::string& eventName, const std::string& data);

private:
    // Whether the running platform may use a registered agent.
    static bool PlatformAllowsAgents();
    // Fixes _rootPath and creates the folder (a failure is logged; the device-file write will
    // then fail and log too).
    static void FixSaveFolder();
    static void SaveDeviceID(const std::string& id);

    static inline std::map<std::string, AgentPtr> _agentMap;
    static inline AgentPtr _instance;
    static inline bool isSaveDeviceID = false;
    static inline std::string _rootPath;
};

}  // namespace VelaCommon::SDKAgent
