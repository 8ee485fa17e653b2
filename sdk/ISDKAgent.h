#pragma once
// An SDK agent: the one implementation of the platform SDK operations that SDKAgentService
// forwards to. The slots are numbered as the service's table lists them (1 to 82). Texts may
// be empty; the "info" arguments are JSON texts built by the scripts and passed through
// unchanged. An agent may throw from any operation: the service does not catch it, so the
// error reaches the caller (a Lua caller sees a Lua error). Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "sdk/ISDKAgentHandler.h"

namespace VelaCommon::SDKAgent::Interface {

// The handler is shared: the service, the agent and the code that made it may all hold it.
using SDKAgentHandlerPtr = std::shared_ptr<ISDKAgentHandler>;

class ISDKAgent {
public:
    virtual ~ISDKAgent() = default;

    virtual void init(SDKAgentHandlerPtr handler) = 0;                                   // 1
    virtual void setSDKHandler(SDKAgentHandlerPtr handler) = 0;                          // 2
    virtual void release() = 0;                                                          // 3
    virtual std::string getChannelId() = 0;                                              // 4
    virtual std::string getDeviceID() = 0;                                               // 5
    virtual std::string getSubChannelId() = 0;                                           // 6
    virtual std::string getCpuInfo() = 0;                                                // 7
    virtual std::string getCustomParam() = 0;                                            // 8
    // True when the SDK shows its own exit flow.
    virtual bool SDKExit() = 0;                                                          // 9
    virtual void onAppPuase() = 0;                                                       // 10
    virtual void onAppResume() = 0;                                                      // 11
    virtual void login(const std::string& info) = 0;                                     // 12
    virtual void logout() = 0;                                                           // 13
    virtual bool isLogined() = 0;                                                        // 14
    virtual std::string getUserID() = 0;                                                 // 15
    virtual void enterPlatform() = 0;                                                    // 16
    virtual void showToolBar(int32_t align) = 0;                                         // 17
    virtual void hideToolBar() = 0;                                                      // 18
    virtual void accountSwitch() = 0;                                                    // 19
    virtual void antiAddictionQuery() = 0;                                               // 20
    virtual void realNameRegister() = 0;                                                 // 21
    virtual void submitLoginGameRole(const std::string& info) = 0;                       // 22
    virtual void startSession() = 0;                                                     // 23
    virtual void stopSession() = 0;                                                      // 24
    virtual void logError(const std::string& eventId, const std::string& logInfo) = 0;   // 25
    virtual void logEvent(const std::string& eventId, const std::string& info) = 0;      // 26
    virtual void setSessionContinueMillis(int64_t millis) = 0;                           // 27
    virtual void setCaptureUncaughtException(bool isCollect) = 0;                        // 28
    virtual void logTimedEventBegin(const std::string& eventId) = 0;                     // 29
    virtual void logTimedEventEnd(const std::string& eventId) = 0;                       // 30
    virtual void setAccount(const std::string& info) = 0;                                // 31
    // Analytics of an in-game item bought with game currency.
    virtual void onPurchase(const std::string& info) = 0;                                // 32
    virtual void onUse(const std::string& info) = 0;                                     // 33
    virtual void onReward(const std::string& info) = 0;                                  // 34
    virtual void startLevel(const std::string& info) = 0;                                // 35
    virtual void finishLevel(const std::string& levelId) = 0;                            // 36
    virtual void failLevel(const std::string& info) = 0;                                 // 37
    virtual void startTask(const std::string& info) = 0;                                 // 38
    virtual void finishTask(const std::string& taskId) = 0;                              // 39
    virtual void failTask(const std::string& info) = 0;                                  // 40
    virtual void adRegister(const std::string& userId) = 0;                              // 41
    virtual void adLogin(const std::string& userId) = 0;                                 // 42
    virtual void adCreateRole(const std::string& info) = 0;                              // 43
    virtual void startPush() = 0;                                                        // 44
    virtual void closePush() = 0;                                                        // 45
    virtual void setAlias(const std::string& alias) = 0;                                 // 46
    virtual void delAlias(const std::string& alias) = 0;                                 // 47
    virtual void setTags(const std::string& info) = 0;                                   // 48
    virtual void delTags(const std::string& info) = 0;                                   // 49
    virtual void share(const std::string& info) = 0;                                     // 50
    virtual void onCallSucced(int32_t action, int32_t code, const std::string& result) = 0;  // 51
    virtual void onCallFail(int32_t action, int32_t code, const std::string& result) = 0;    // 52
    virtual void installApk(const std::string& path) = 0;                                // 53
    // The battery charge, 0 to 1.
    virtual float getCurBatteryPercent() = 0;                                            // 54
    virtual void uploadIcon() = 0;                                                       // 55
    virtual void uploadIconWithRoleId(const std::string& roleId, const std::string& url) = 0;  // 56
    virtual void refreshPhotos(const std::string& path) = 0;                             // 57
    virtual void openOrCloseDownload(const std::string& flag) = 0;                       // 58
    // The answer comes by callback.
    virtual void getDownloadProportionInfo() = 0;                                        // 59
    // The answer comes by callback.
    virtual void getIsSmallPackage() = 0;                                                // 60
    virtual std::string getNetWorkInfo() = 0;                                            // 61
    virtual std::string getAvailMemory() = 0;                                            // 62
    virtual void addCustomerService(const std::string& url) = 0;                         // 63
    virtual void copyToClipboard(const std::string& str) = 0;                            // 64
    virtual bool hasNotchInScreen() = 0;                                                 // 65
    virtual void setResExtracting(bool isUpdate) = 0;                                    // 66
    virtual bool requestPermissions() = 0;                                               // 67
    virtual int64_t getTotalSize() = 0;                                                  // 68
    virtual void requestStoragePermission() = 0;                                         // 69
    virtual void requestBindAccount(int32_t code, const std::string& str) = 0;           // 70
    virtual void extend(int32_t i, const std::string& str) = 0;                          // 71
    virtual bool isSplitPackages() = 0;                                                  // 72
    virtual void openDownloads() = 0;                                                    // 73
    virtual void closeDownloads() = 0;                                                   // 74
    virtual bool backgroundDownloadProgressed() = 0;                                     // 75
    virtual int64_t getTotalSizes() = 0;                                                 // 76
    virtual void SelectGameServer(const std::string& serverID, const std::string& serverName) = 0;  // 77
    virtual void CreateGameRole(const std::string& roleID, const std::string& roleName) = 0;        // 78
    virtual void EnterGame(const std::string& roleId, const std::string& roleName,
                           const std::string& level) = 0;                                // 79
    virtual void RoleLevelUpgrade(const std::string& level) = 0;                         // 80
    virtual void Feedback(const std::string& area) = 0;                                  // 81
    virtual void TrackEvent(const std::string& eventName, const std::string& data) = 0;  // 82
};

}  // namespace VelaCommon::SDKAgent::Interface
