#pragma once
// The publisher SDK bridge as the publisher agent's manager sees it: the platform bridge's
// operations in the same order (ILumetSDK), init taking the package name, the package query
// named getIsQuiPackage, and the publisher's six reports at the end. No operation throws.
// Main thread.
#include <cstdint>
#include <string>

namespace QUISDK::Interface {

class IQUISDK {
public:
    virtual ~IQUISDK() = default;

    // Sets the SDK up with the application's package identifier; returns the SDK itself.
    virtual IQUISDK* init(const std::string& packageName) = 0;
    virtual void setupWithParams(const std::string& json) = 0;
    virtual void Login() = 0;
    virtual void LoginCustom(const std::string& json) = 0;
    virtual bool Logout() = 0;
    virtual bool ShowAccountCenter() = 0;
    virtual void SubmitGameData(const std::string& data) = 0;
    virtual bool IsSupportAccountCenter() = 0;
    virtual bool IsSupportLogout() = 0;
    virtual void showToolBar() = 0;
    virtual void hideToolBar() = 0;
    virtual void enterPlatform() = 0;
    virtual bool IsSupportExit() = 0;
    virtual bool SDKExit() = 0;
    virtual std::string GetChannelID() = 0;
    virtual std::string GetCustomParam() = 0;
    // The battery charge, 0 to 1.
    virtual float GetBatteryLevel() = 0;
    virtual std::string getDeviceID() = 0;
    virtual void startSession() = 0;
    virtual void stopSession() = 0;
    virtual void logError(const std::string& eventId, const std::string& logInfo) = 0;
    virtual void logEvent(const std::string& eventId, const std::string& info) = 0;
    virtual void setSessionContinueMillis(int64_t millis) = 0;
    virtual void setCaptureUncaughtException(bool isCollect) = 0;
    virtual void logTimedEventBegin(const std::string& eventId) = 0;
    virtual void logTimedEventEnd(const std::string& eventId) = 0;
    virtual void setAccount(const std::string& info) = 0;
    virtual void onPurchase(const std::string& info) = 0;
    virtual void onUse(const std::string& info) = 0;
    virtual void onReward(const std::string& info) = 0;
    virtual void startLevel(const std::string& info) = 0;
    virtual void finishLevel(const std::string& levelId) = 0;
    virtual void failLevel(const std::string& info) = 0;
    virtual void startTask(const std::string& info) = 0;
    virtual void finishTask(const std::string& taskId) = 0;
    virtual void failTask(const std::string& info) = 0;
    virtual void adRegister(const std::string& userId) = 0;
    virtual void adLogin(const std::string& userId) = 0;
    virtual void adCreateRole(const std::string& info) = 0;
    virtual void startPush() = 0;
    virtual void closePush() = 0;
    virtual void setAlias(const std::string& alias) = 0;
    virtual void delAlias(const std::string& alias) = 0;
    virtual void setTags(const std::string& info) = 0;
    virtual void delTags(const std::string& info) = 0;
    virtual void share(const std::string& info) = 0;
    virtual void uploadIcon() = 0;
    virtual void uploadIconWithRoleId(const std::string& roleId, const std::string& url) = 0;
    virtual void refreshPhotos(const std::string& path) = 0;
    virtual void openOrCloseDownload(const std::string& flag) = 0;
    // The answer comes by callback.
    virtual void getDownloadProportionInfo() = 0;
    // The answer comes by callback.
    virtual void getIsQuiPackage() = 0;
    virtual std::string getNetWorkInfo() = 0;
    virtual std::string getAvailMemory() = 0;
    virtual void addCustomerService(const std::string& url) = 0;
    virtual void copyToClipboard(const std::string& str) = 0;
    virtual bool hasNotchInScreen() = 0;
    virtual void setResExtracting(bool isUpdate) = 0;
    virtual bool requestPermissions() = 0;
    virtual void requestStoragePermission() = 0;
    virtual void requestBindAccount(int32_t code, const std::string& str) = 0;
    virtual void extend(int32_t i, const std::string& str) = 0;
    virtual bool isSplitPackages() = 0;
    virtual void openDownloads() = 0;
    virtual void closeDownloads() = 0;
    virtual bool backgroundDownloadProgressed() = 0;
    virtual int64_t getTotalSizes() = 0;
    // The publisher's reports (texts as the scripts gave them).
    virtual void SelectGameServer(const std::string& serverID, const std::string& serverName) = 0;
    virtual void CreateGameRole(const std::string& roleID, const std::string& roleName) = 0;
    virtual void EnterGame(const std::string& roleId, const std::string& roleName, const std::string& level) = 0;
    virtual void RoleLevelUpgrade(const std::string& level) = 0;
    virtual void Feedback(const std::string& area) = 0;
    virtual void TrackEvent(const std::string& eventName, const std::string& data) = 0;
};

}  // namespace QUISDK::Interface
