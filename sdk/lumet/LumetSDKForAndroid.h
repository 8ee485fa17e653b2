#pragma once
// The platform SDK on Android: each operation is one call of a named method on the current
// activity through the Android platform interface, with its arguments in the order and Java
// types the SDK's Android side expects (the method table is in LumetSDKForAndroid.cpp).
//
// init reads the static "currentActivity" of the engine's player class once and keeps it.
// Every call is guarded: a Java exception, a missing activity or a failed set-up is logged as
// an error ("LumetSDKForAndroid <method> error=" and the reason) and the operation gives its
// result type's default (nothing, false, 0, 0.0, ""). Nothing is retried. Main thread.
#include <cstdint>
#include <string>

#include "platform/android/JavaObject.h"
#include "platform/android/JavaValue.h"
#include "sdk/lumet/ILumetSDK.h"

namespace LumetSDK::Platform {

class LumetSDKForAndroid : public Interface::ILumetSDK {
public:
    // The first argument of "extend" for setResExtracting; nothing sets it.
    static inline int32_t SET_RESEXTRACTING = 0;
    static constexpr const char* kMediaScannerClass = "android.media.MediaScannerConnection";

    // Takes the current activity (a failure is logged; every call then gives its default).
    Interface::ILumetSDK* init() override;
    void setupWithParams(const std::string& json) override;
    void Login() override;
    void LoginCustom(const std::string& json) override;
    // True once "logout" was called without error.
    bool Logout() override;
    // Calls "showAccountCenter" only after "isSupportAccountCenter" answered true; true when
    // it was called without error.
    bool ShowAccountCenter() override;
    void SubmitGameData(const std::string& data) override;
    bool IsSupportAccountCenter() override;
    bool IsSupportLogout() override;
    void showToolBar() override;
    void hideToolBar() override;
    void enterPlatform() override;
    bool IsSupportExit() override;
    // Calls "exit" only after "isSupportExit" answered true; true when it was called without
    // error.
    bool SDKExit() override;
    std::string GetChannelID() override;
    std::string GetCustomParam() override;
    // "getCurBatteryPercent" (a percentage) divided by 100; 0 when the call fails.
    float GetBatteryLevel() override;
    std::string getDeviceID() override;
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
    // Asks the system media scanner to scan the file (the gallery then shows it). Guarded like
    // the other calls: a failure is logged and never reaches the caller.
    void refreshPhotos(const std::string& path) override;
    void openOrCloseDownload(const std::string& flag) override;
    void getDownloadProportionInfo() override;
    void getIsSmallPackage() override;
    std::string getNetWorkInfo() override;
    std::string getAvailMemory() override;
    void addCustomerService(const std::string& url) override;
    void copyToClipboard(const std::string& str) override;
    bool hasNotchInScreen() override;
    // "extend" with SET_RESEXTRACTING and "true" or "false".
    void setResExtracting(bool isUpdate) override;
    // True exactly when "requestPermissions" answers the text "0".
    bool requestPermissions() override;
    void requestStoragePermission() override;
    // "extend" with the code and the text.
    void requestBindAccount(int32_t code, const std::string& str) override;
    void extend(int32_t i, const std::string& str) override;
    // No platform call: false, nothing, nothing, false, 0.
    bool isSplitPackages() override { return false; }
    void openDownloads() override {}
    void closeDownloads() override {}
    bool backgroundDownloadProgressed() override { return false; }
    int64_t getTotalSizes() override { return 0; }

    // "getTotalSize" (not part of ILumetSDK; no agent uses it).
    int64_t getTotalSize();

    // Whether init found the activity.
    bool hasActivity() const { return !jo.IsNull(); }

private:
    // Calls the method on the activity; a failure is logged and gives fallback.
    template <class R>
    R Guarded(const char* method, const android::JavaArgs& args, R fallback);
    void Guarded(const char* method, const android::JavaArgs& args = {});
    static android::JavaValue Text(const std::string& s) { return android::JavaValue::String(s); }

    android::JavaObject jo;  // the current activity; null until init found it
};

}  // namespace LumetSDK::Platform
