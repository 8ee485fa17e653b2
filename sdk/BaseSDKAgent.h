#pragma once
// The base of every SDK agent: each operation has a fixed answer, so an agent overrides only
// what its SDK does. init stores the handler through the virtual setSDKHandler; the device
// queries go to the device tool (SDKAgentTools); the channel is "999999", the network info
// "0", isLogined and requestPermissions true, the other texts empty, the other flags false,
// the sizes 0; every other operation, onCallSucced and onCallFail included, does nothing.
// Main thread.
#include "sdk/ISDKAgent.h"

namespace VelaCommon::SDKAgent::Agent {

class BaseSDKAgent : public Interface::ISDKAgent {
public:
    static constexpr const char* kDefaultChannel = "999999";

    void init(Interface::SDKAgentHandlerPtr handler) override { setSDKHandler(std::move(handler)); }
    void setSDKHandler(Interface::SDKAgentHandlerPtr handler) override { _handler = std::move(handler); }
    bool SDKExit() override { return false; }
    std::string getChannelId() override { return kDefaultChannel; }
    std::string getDeviceID() override;
    std::string getSubChannelId() override;
    std::string getCustomParam() override { return {}; }
    void onAppPuase() override {}
    void onAppResume() override {}
    void login(const std::string&) override {}
    void logout() override {}
    bool isLogined() override { return true; }
    std::string getUserID() override { return {}; }
    void enterPlatform() override {}
    void showToolBar(int32_t) override {}
    void hideToolBar() override {}
    void accountSwitch() override {}
    void antiAddictionQuery() override {}
    void realNameRegister() override {}
    void submitLoginGameRole(const std::string&) override {}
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
    void onCallSucced(int32_t, int32_t, const std::string&) override {}
    void onCallFail(int32_t, int32_t, const std::string&) override {}
    void installApk(const std::string& path) override;
    float getCurBatteryPercent() override;
    std::string getCpuInfo() override;
    void release() override {}
    void uploadIcon() override {}
    void uploadIconWithRoleId(const std::string&, const std::string&) override {}
    void refreshPhotos(const std::string&) override {}
    void openOrCloseDownload(const std::string&) override {}
    void getDownloadProportionInfo() override {}
    void getIsSmallPackage() override {}
    std::string getNetWorkInfo() override { return "0"; }
    std::string getAvailMemory() override;
    void addCustomerService(const std::string&) override {}
    void copyToClipboard(const std::string&) override {}
    bool hasNotchInScreen() override { return false; }
    void setResExtracting(bool) override {}
    bool isSplitPackages() override { return false; }
    void openDownloads() override {}
    void closeDownloads() override {}
    bool backgroundDownloadProgressed() override { return false; }
    int64_t getTotalSizes() override { return 0; }
    bool requestPermissions() override { return true; }
    int64_t getTotalSize() override { return 0; }
    void requestStoragePermission() override {}
    void requestBindAccount(int32_t, const std::string&) override {}
    void extend(int32_t, const std::string&) override {}
    void SelectGameServer(const std::string&, const std::string&) override {}
    void CreateGameRole(const std::string&, const std::string&) override {}
    void EnterGame(const std::string&, const std::string&, const std::string&) override {}
    void RoleLevelUpgrade(const std::string&) override {}
    void Feedback(const std::string&) override {}
    void TrackEvent(const std::string&, const std::string&) override {}

    // The handler given to init or setSDKHandler; null before.
    const Interface::SDKAgentHandlerPtr& handler() const { return _handler; }

protected:
    Interface::SDKAgentHandlerPtr _handler;
};

}  // namespace VelaCommon::SDKAgent::Agent
