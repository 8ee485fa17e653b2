#pragma once
// The fixed answers of an SDK bridge where there is no SDK, shared by the platform bridge's
// stub (LumetSDKForDefault) and the publisher bridge (QUISDKForDefault): the channel "99999"
// (five nines, unlike the agent default "999999"); the device id and custom parameter ""; the
// battery 1.0; the network info "0"; the free memory "-1"; requestPermissions true; Logout,
// ShowAccountCenter, SDKExit, every IsSupport..., hasNotchInScreen, isSplitPackages and
// backgroundDownloadProgressed false; getTotalSizes 0; everything else does nothing.
// `Bridge` is the bridge interface; the operations the two interfaces do not share (init,
// the package query and the publisher's reports) stay with the deriving class. Any thread
// (no state).
#include <cstdint>
#include <string>

namespace VelaCommon::SDKAgent {

template <class Bridge>
class SDKFixedAnswers : public Bridge {
public:
    static constexpr const char* kChannel = "99999";

    void setupWithParams(const std::string&) override {}
    void Login() override {}
    void LoginCustom(const std::string&) override {}
    bool Logout() override { return false; }
    bool ShowAccountCenter() override { return false; }
    void SubmitGameData(const std::string&) override {}
    bool IsSupportAccountCenter() override { return false; }
    bool IsSupportLogout() override { return false; }
    void showToolBar() override {}
    void hideToolBar() override {}
    void enterPlatform() override {}
    bool IsSupportExit() override { return false; }
    bool SDKExit() override { return false; }
    std::string GetChannelID() override { return kChannel; }
    std::string GetCustomParam() override { return {}; }
    float GetBatteryLevel() override { return 1.0f; }
    std::string getDeviceID() override { return {}; }
    void startSession() override {}
    void stopSession() override {}
    void logError(const std::string&, const std::string&) override {}
    void logEvent(const std::string&, const std::string&) override {}
    void setSessionContinueMillis(int64_t) override {}
    void setCaptureUncaughtException(bool) override {}
    void logTimedEventBegin(const std::string&) override {}
    void logTimedEventEnd(const std::string&) override {}
    void setAccount(const std::string&) override {}
    void onPurchase(const std::string&) override {}
    void onUse(const std::string&) override {}
    void onReward(const std::string&) override {}
    void startLevel(const std::string&) override {}
    void finishLevel(const std::string&) override {}
    void failLevel(const std::string&) override {}
    void startTask(const std::string&) override {}
    void finishTask(const std::string&) override {}
    void failTask(const std::string&) override {}
    void adRegister(const std::string&) override {}
    void adLogin(const std::string&) override {}
    void adCreateRole(const std::string&) override {}
    void startPush() override {}
    void closePush() override {}
    void setAlias(const std::string&) override {}
    void delAlias(const std::string&) override {}
    void setTags(const std::string&) override {}
    void delTags(const std::string&) override {}
    void share(const std::string&) override {}
    void uploadIcon() override {}
    void uploadIconWithRoleId(const std::string&, const std::string&) override {}
    void refreshPhotos(const std::string&) override {}
    void openOrCloseDownload(const std::string&) override {}
    void getDownloadProportionInfo() override {}
    std::string getNetWorkInfo() override { return "0"; }
    std::string getAvailMemory() override { return "-1"; }
    void addCustomerService(const std::string&) override {}
    void copyToClipboard(const std::string&) override {}
    bool hasNotchInScreen() override { return false; }
    void setResExtracting(bool) override {}
    bool requestPermissions() override { return true; }
    void requestStoragePermission() override {}
    void requestBindAccount(int32_t, const std::string&) override {}
    void extend(int32_t, const std::string&) override {}
    bool isSplitPackages() override { return false; }
    void openDownloads() override {}
    void closeDownloads() override {}
    bool backgroundDownloadProgressed() override { return false; }
    int64_t getTotalSizes() override { return 0; }
};

}  // namespace VelaCommon::SDKAgent
