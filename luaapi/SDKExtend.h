#pragma once
// The Lua scripts' and the application shell's way to the platform SDKs. Most members pass
// their arguments unchanged to the SDKAgentService operation of the same name and return its
// result (the forwards below); the rest answer themselves: tags, hashes, encodings, platform
// and network queries, the three HTTP requests and the debug-console print. Exported to Lua
// as the facade "SDKExtend" (Bind, one list); Initialize is the application shell's (its
// handler is a C++ object). An error an agent raises in a forward reaches a Lua caller as a
// Lua error. Static, no state but the console writer. Main thread.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <lua.hpp>

#include "net/HttpUtils.h"
#include "platform/engine/Variant.h"
#include "sdk/SDKAgentService.h"

class SDKExtend {
public:
    using Service = VelaCommon::SDKAgent::SDKAgentService;
    // Writes one line to the on-screen debug console.
    using ConsoleWriter = std::function<void(const std::string& line)>;

    // --- members with logic of their own ----------------------------------------------------
    // SDKAgentService::Reload with GetSDKTag and the handler.
    static void Initialize(Service::HandlerPtr handler);
    // PlatformSetting::SDKTag when not empty, else AppSetting::SdkTag.
    static std::string GetSDKTag();
    // PlatformSetting::AppTag when not empty, else AppSetting::AppTag.
    static std::string GetAppTag();
    // The platform configuration's licence text, unchanged.
    static std::string GetPlatformlicence();
    // Both SDKAgentService::GetChannelId.
    static std::string GetChannelId();
    static std::string GetRealChannelId();
    // MD5 of the text's UTF-8 bytes: 32 lower-case, or upper-case, hexadecimal digits ("" when
    // the digest failed, logged).
    static std::string GetStrMd5(const std::string& text);
    static std::string GetStrMd5_32D(const std::string& text);
    // The text percent-encoded by the engine's URL escape.
    static std::string GetUrlEncode(const std::string& text);
    // The Base64 text decoded, the bytes read as UTF-8 (a broken sequence becomes U+FFFD).
    // Text that is not Base64 gives "" with an error logged.
    static std::string GetBase64Decode(const std::string& text);
    // "ios" on the iPhone player, "android" on Android, "pc" otherwise.
    static std::string GetMobilePlatformTag();
    // True on Android, the iPhone player and the Windows player.
    static bool isMobilePlatform();
    // The engine's internet reachability: 0 none, 1 carrier data, 2 local network.
    static int32_t GetNetWorkStatus();
    static std::string GetDeviceModel();
    // VelaNet::HttpUtils::HttpReq (GET).
    static void HttpGetReq(const std::string& url, VelaNet::HttpResult resultCall);
    // VelaNet::HttpUtils::HttpPosReq with the JSON text as the body.
    static void HttpPosReq(const std::string& url, const std::string& paramJson, VelaNet::HttpResult resultCall);
    // VelaNet::HttpUtils::HttpPosReqJson (POST of the JSON text).
    static void HttpPosReqJson(const std::string& url, const std::string& paramJson, VelaNet::HttpResult resultCall);
    // Only in develop mode (AppConfig's isdevelop): the values' texts joined by "  ,  " (nil
    // written "null") as one line on the debug console. Nothing without a console writer.
    static void PrintToConsole(const std::vector<engine::Variant>& values);
    // The debug console PrintToConsole writes to (an empty writer: none). Set by the
    // application shell when the debug console exists.
    static void SetConsoleWriter(ConsoleWriter writer);

    // --- forwards to SDKAgentService ---------------------------------------------------------
    static void Release() { Service::Release(); }
    static void InstallAPK(const std::string& path) { Service::InstallAPK(path); }
    static void OnAppPause() { Service::OnAppPause(); }
    static void OnAppResume() { Service::OnAppResume(); }
    static bool SDKExit() { return Service::SDKExit(); }
    static bool IsSupportSDKAgent(const std::string& tag) { return Service::IsSupportSDKAgent(tag); }
    static std::string GetSubChannelId() { return Service::GetSubChannelId(); }
    static std::string GetCustomParam() { return Service::GetCustomParam(); }
    static std::string GetDeviceID() { return Service::GetDeviceID(); }
    static float GetCurBatteryPercent() { return Service::GetCurBatteryPercent(); }
    static void Login(const std::string& info) { Service::Login(info); }
    static void Logout() { Service::Logout(); }
    static bool IsLogined() { return Service::IsLogined(); }
    static std::string GetUserID() { return Service::GetUserID(); }
    static void EnterPlatform() { Service::EnterPlatform(); }
    static void ShowToolBar(int32_t align) { Service::ShowToolBar(align); }
    static void HideToolBar() { Service::HideToolBar(); }
    static void AccountSwitch() { Service::AccountSwitch(); }
    static void AntiAddictionQuery() { Service::AntiAddictionQuery(); }
    static void RealNameRegister() { Service::RealNameRegister(); }
    static void SubmitLoginGameRole(const std::string& info) { Service::SubmitLoginGameRole(info); }
    static void StartSession() { Service::StartSession(); }
    static void StopSession() { Service::StopSession(); }
    static void LogError(const std::string& eventId, const std::string& logInfo) {
        Service::LogError(eventId, logInfo);
    }
    static void LogEvent(const std::string& eventId, const std::string& info) { Service::LogEvent(eventId, info); }
    static void SetSessionContinueMillis(int64_t millis) { Service::SetSessionContinueMillis(millis); }
    static void SetCaptureUncaughtException(bool isCollect) { Service::SetCaptureUncaughtException(isCollect); }
    static void LogTimedEventBegin(const std::string& eventId) { Service::LogTimedEventBegin(eventId); }
    static void LogTimedEventEnd(const std::string& eventId) { Service::LogTimedEventEnd(eventId); }
    static void SetAccount(const std::string& info) { Service::SetAccount(info); }
    static void OnUse(const std::string& info) { Service::OnUse(info); }
    static void OnReward(const std::string& info) { Service::OnReward(info); }
    static void StartLevel(const std::string& info) { Service::StartLevel(info); }
    static void FinishLevel(const std::string& levelId) { Service::FinishLevel(levelId); }
    static void FailLevel(const std::string& info) { Service::FailLevel(info); }
    static void StartTask(const std::string& info) { Service::StartTask(info); }
    static void FinishTask(const std::string& taskId) { Service::FinishTask(taskId); }
    static void FailTask(const std::string& info) { Service::FailTask(info); }
    static void AdRegister(const std::string& userId) { Service::AdRegister(userId); }
    static void AdLogin(const std::string& userId) { Service::AdLogin(userId); }
    static void AdCreateRole(const std::string& info) { Service::AdCreateRole(info); }
    static void StartPush() { Service::StartPush(); }
    static void ClosePush() { Service::ClosePush(); }
    static void SetAlias(const std::string& alias) { Service::SetAlias(alias); }
    static void DelAlias(const std::string& alias) { Service::DelAlias(alias); }
    static void SetTags(const std::string& info) { Service::SetTags(info); }
    static void DelTags(const std::string& info) { Service::DelTags(info); }
    static void Share(const std::string& info) { Service::Share(info); }
    static void uploadIcon() { Service::uploadIcon(); }
    static void uploadIconWithRoleId(const std::string& roleId, const std::string& url) {
        Service::uploadIconWithRoleId(roleId, url);
    }
    static void refreshPhotos(const std::string& path) { Service::refreshPhotos(path); }
    static void openOrCloseDownload(const std::string& flag) { Service::openOrCloseDownload(flag); }
    static void getDownloadProportionInfo() { Service::getDownloadProportionInfo(); }
    static void getIsSmallPackage() { Service::getIsSmallPackage(); }
    static std::string getAvailMemory() { return Service::getAvailMemory(); }
    static std::string getNetWorkInfo() { return Service::getNetWorkInfo(); }
    static void addCustomerService(const std::string& url) { Service::addCustomerService(url); }
    static void copyToClipboard(const std::string& text) { Service::copyToClipboard(text); }
    static bool hasNotchInScreen() { return Service::hasNotchInScreen(); }
    static bool requestPermissions() { return Service::requestPermissions(); }
    static int64_t getTotalSize() { return Service::getTotalSize(); }
    static void requestStoragePermission() { Service::requestStoragePermission(); }
    static void requestBindAccount(int32_t code, const std::string& text) { Service::requestBindAccount(code, text); }
    static void extend(int32_t i, const std::string& text) { Service::extend(i, text); }
    static bool isSplitPackages() { return Service::isSplitPackages(); }
    static void openDownloads() { Service::openDownloads(); }
    static void closeDownloads() { Service::closeDownloads(); }
    static bool backgroundDownloadProgressed() { return Service::backgroundDownloadProgressed(); }
    static int64_t getTotalSizes() { return Service::getTotalSizes(); }
    static void SelectGameServer(const std::string& serverID, const std::string& serverName) {
        Service::SelectGameServer(serverID, serverName);
    }
    static void CreateGameRole(const std::string& roleID, const std::string& roleName) {
        Service::CreateGameRole(roleID, roleName);
    }
    static void EnterGame(const std::string& roleId, const std::string& roleName, const std::string& level) {
        Service::EnterGame(roleId, roleName, level);
    }
    static void RoleLevelUpgrade(const std::string& level) { Service::RoleLevelUpgrade(level); }
    static void Feedback(const std::string& area) { Service::Feedback(area); }
    static void TrackEvent(const std::string& eventName, const std::string& data) {
        Service::TrackEvent(eventName, data);
    }

    // Registers the facade in a Lua state. The HTTP requests take a Lua function called with
    // (ok, code, text); PrintToConsole takes any number of values.
    static void Bind(lua_State* L);

private:
    static inline ConsoleWriter console_;
};
