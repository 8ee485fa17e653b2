#pragma once
// The agent of the platform SDK: adapts the SDK agent service's agent interface to the bridge
// (ILumetSDK, set up by LumetSDKService) and turns the bridge's listener events into handler
// results, the SDK's JSON text passed through unchanged:
//   OnInitSuc     -> onCallSucceed(1 USER, 0 User_Init, json)
//   OnLoginSuc    -> onCallSucceed(1 USER, 1 User_Login, json)
//   OnSwitchLogin -> onCallSucceed(1 USER, 2 User_SwitchLogin, json)
//   OnLogout      -> onCallSucceed(1 USER, 3 User_Logout, json)
//   OnPush        -> onCallSucceed(3 PUSH, 1 Push_Push, json)
//   OnPluginSuc   -> onCallSucceed(4 Plugin, 4, json)
//
// init stores the handler and takes the bridge from LumetSDKService::Initialize with this
// agent as the listener; a second init replaces the handler and gets the same bridge back.
// Before init has set the bridge every operation answers the base agent's default and calls
// nothing (logout then reports itself at once, as on an SDK without a logout of its own).
// The operations this agent leaves to the base (the device tool's queries, getCustomParam,
// getUserID, isLogined, getTotalSize and the game progress reports) stay the base's.
//
// Hold the agent in a std::shared_ptr (the service's registry does): the bridge keeps it as
// a weak listener. Registered under "u8sdk" by the splash component when it wakes (the runner
// does it at boot meanwhile). Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "sdk/BaseSDKAgent.h"
#include "sdk/lumet/ILumetSDK.h"
#include "sdk/lumet/ILumetSDKListener.h"

namespace SDK::VELALUMETSDK {

class LumetSDKAgent : public VelaCommon::SDKAgent::Agent::BaseSDKAgent,
                      public LumetSDK::Interface::ILumetSDKListener,
                      public std::enable_shared_from_this<LumetSDKAgent> {
public:
    static constexpr int32_t User_Init = 0;
    static constexpr int32_t User_Login = 1;
    static constexpr int32_t User_SwitchLogin = 2;
    static constexpr int32_t User_Logout = 3;
    static constexpr int32_t Push_Push = 1;
    // The text a logout that the SDK cannot do itself reports.
    static constexpr const char* kLocalLogoutResult = "{\"code\":\"1\"}";

    // --- results to the handler (nothing without one) -----------------------------------------
    void onCallSucceed(int32_t action, int32_t code, const std::string& result);
    void onCallFail(int32_t action, int32_t code, const std::string& result) override;

    // --- the bridge's listener -------------------------------------------------------------
    void OnInitSuc(const std::string& json) override;
    void OnLoginSuc(const std::string& json) override;
    void OnSwitchLogin(const std::string& json) override;
    void OnLogout(const std::string& json) override;
    void OnPush(const std::string& json) override;
    void OnPluginSuc(const std::string& json) override;

    // --- agent operations --------------------------------------------------------------------
    void init(VelaCommon::SDKAgent::Interface::SDKAgentHandlerPtr handler) override;
    // "" starts the standard login, any other text the custom one with that text.
    void login(const std::string& info) override;
    // The SDK's own logout when it has one (its result comes later as OnLogout); otherwise
    // reports onCallSucceed(1, 3, "{\"code\":\"1\"}") at once. Errors are logged
    // ("logout error:").
    void logout() override;
    // The bridge's SubmitGameData; errors are logged ("submitLoginGameRole error:").
    void submitLoginGameRole(const std::string& info) override;
    // stopSession and startSession, only with a bridge.
    void onAppPuase() override;
    void onAppResume() override;
    // The align is not passed on.
    void showToolBar(int32_t align) override;
    std::string getChannelId() override;
    std::string getDeviceID() override;
    float getCurBatteryPercent() override;
    bool SDKExit() override;
    void hideToolBar() override;
    void enterPlatform() override;
    void startSession() override;
    void stopSession() override;
    void logError(const std::string& eventId, const std::string& logInfo) override;
    void logEvent(const std::string& eventId, const std::string& info) override;
    void setSessionContinueMillis(int64_t millis) override;
    void setCaptureUncaughtException(bool isCollect) override;
    void logTimedEventBegin(const std::string& eventId) override;
    void logTimedEventEnd(const std::string& eventId) override;
    void setAccount(const std::string& info) override;
    void onPurchase(const std::string& info) override;
    void onUse(const std::string& info) override;
    void onReward(const std::string& info) override;
    void startLevel(const std::string& info) override;
    void finishLevel(const std::string& levelId) override;
    void failLevel(const std::string& info) override;
    void startTask(const std::string& info) override;
    void finishTask(const std::string& taskId) override;
    void failTask(const std::string& info) override;
    void adRegister(const std::string& userId) override;
    void adLogin(const std::string& userId) override;
    void adCreateRole(const std::string& info) override;
    void startPush() override;
    void closePush() override;
    void setAlias(const std::string& alias) override;
    void delAlias(const std::string& alias) override;
    void setTags(const std::string& info) override;
    void delTags(const std::string& info) override;
    void share(const std::string& info) override;
    void uploadIcon() override;
    void uploadIconWithRoleId(const std::string& roleId, const std::string& url) override;
    void refreshPhotos(const std::string& path) override;
    void openOrCloseDownload(const std::string& flag) override;
    void getDownloadProportionInfo() override;
    void getIsSmallPackage() override;
    std::string getNetWorkInfo() override;
    std::string getAvailMemory() override;
    void addCustomerService(const std::string& url) override;
    void copyToClipboard(const std::string& str) override;
    bool hasNotchInScreen() override;
    void setResExtracting(bool isUpdate) override;
    bool requestPermissions() override;
    void requestStoragePermission() override;
    void requestBindAccount(int32_t code, const std::string& str) override;
    void extend(int32_t i, const std::string& str) override;
    bool isSplitPackages() override;
    void openDownloads() override;
    void closeDownloads() override;
    bool backgroundDownloadProgressed() override;
    int64_t getTotalSizes() override;

    // The bridge init took; null before.
    const std::shared_ptr<LumetSDK::Interface::ILumetSDK>& bridge() const { return _lumetsdk; }

private:
    std::shared_ptr<LumetSDK::Interface::ILumetSDK> _lumetsdk;
};

}  // namespace SDK::VELALUMETSDK
