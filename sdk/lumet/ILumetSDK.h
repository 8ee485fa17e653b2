#pragma once
// The platform SDK as the platform agent sees it: one operation per call the Android side
// offers (LumetSDKForAndroid), or fixed answers where there is no SDK (LumetSDKForDefault).
// Unnamed text arguments are `info` (JSON texts the scripts built). No operation throws: a
// failing platform call is logged and gives the result type's default. Main thread.
#include <cstdint>
#include <string>

namespace LumetSDK::Interface {

class ILumetSDK {
public:
    virtual ~ILumetSDK() = default;

    // Sets the SDK up; returns the SDK itself.
    virtual ILumetSDK* init() = 0;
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
    virtual void getIsSmallPackage() = 0;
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
};

}  // namespace LumetSDK::Interface
