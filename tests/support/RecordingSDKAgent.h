/*
 * Turns calls on an SDK agent, and results reported to a handler, into lists of strings that a
 * test can compare. The agent's recorded operations build an argument text and hand it to Record,
 * which appends the entry and may then throw, so a return value is given only after the entry
 * exists. Flag answers are worked out by asking the base agent and negating its reply. The init
 * call takes another path: it keeps the handler in a list of its own and goes on to the base
 * class. The handler has a separate list and shares no state with the agent.
 */
#pragma once
// An SDK agent for tests that records every operation it receives as "name(arguments)" (the
// arguments joined by ","; bools as true/false) and answers what the service's no-agent
// default cannot be mistaken for: each text "<name>-answer", each flag the opposite of the
// base agent's, the battery 0.25, the sizes 7. init and release are recorded too; a throwing
// operation can be switched on by name.
#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/BaseSDKAgent.h"
#include "sdk/ISDKAgentHandler.h"

namespace noxtest {

// A result handler that records "succeed|action,code,result" and "fail|..." and answers the
// defaults it is given.
class RecordingSDKHandler : public VelaCommon::SDKAgent::Interface::ISDKAgentHandler {
public:
    // Both texts are taken by value and moved into the members of the same names; inside the
    // parentheses the name means the parameter, not the member.
    RecordingSDKHandler(std::string channel = "handler-channel", std::string deviceId = "handler-device")
        : channel(std::move(channel)), deviceId(std::move(deviceId)) {}

    // Oldest first, with successes and failures in one list so that their order relative to each
    // other can be checked. Nothing here empties it.
    std::vector<std::string> results;
    // Public, so a test can change an answer after construction; the next call reads the new
    // value. No constructor argument sets sdkCfg, so it starts empty.
    std::string channel, deviceId, sdkCfg;

    // Action 3 with code 0 and result "ok" gives "succeed|3,0,ok". The result comes last and is
    // not escaped, so commas after the second one belong to it.
    void onCallSucceed(int32_t action, int32_t code, const std::string& result) override {
        results.push_back("succeed|" + std::to_string(action) + "," + std::to_string(code) + "," + result);
    }
    void onCallFail(int32_t action, int32_t code, const std::string& result) override {
        results.push_back("fail|" + std::to_string(action) + "," + std::to_string(code) + "," + result);
    }
    std::string getSDKCfg() override { return sdkCfg; }
    std::string getDefaultChannel() override { return channel; }
    std::string getDefaultDeviceID() override { return deviceId; }
};

// Derives from the base agent, not straight from an interface, because the flag answers need the
// base's own replies. A virtual function that is not overridden here keeps the base behaviour and
// leaves no entry.
class RecordingSDKAgent : public VelaCommon::SDKAgent::Agent::BaseSDKAgent {
public:
    // Oldest first and never emptied here; a test that wants just the later calls clears it
    // itself.
    std::vector<std::string> calls;
    // The handlers init received, in order.
    std::vector<VelaCommon::SDKAgent::Interface::SDKAgentHandlerPtr> inits;
    // An operation of this name throws std::runtime_error("<name> failed") after recording.
    std::string throwOn;

    // The handler is copied into the list before the parameter is moved on to the base class; the
    // other order would store a moved-from value. Record is not used, so an init adds nothing to
    // calls, and setting throwOn to "init" has no effect.
    void init(VelaCommon::SDKAgent::Interface::SDKAgentHandlerPtr handler) override {
        inits.push_back(handler);
        BaseSDKAgent::init(std::move(handler));
    }

    // Stops at the record: the base class's release is not run.
    void release() override { Record("release", ""); }
    // The entry is made first, so when throwOn names this operation the caller gets the exception
    // in place of the answer and the call still shows. The answer holds the operation's own name,
    // which exposes a mix-up between two text getters.
    std::string getChannelId() override {
        Record("getChannelId", "");
        return "getChannelId-answer";
    }
    std::string getDeviceID() override {
        Record("getDeviceID", "");
        return "getDeviceID-answer";
    }
    std::string getSubChannelId() override {
        Record("getSubChannelId", "");
        return "getSubChannelId-answer";
    }
    std::string getCpuInfo() override {
        Record("getCpuInfo", "");
        return "getCpuInfo-answer";
    }
    std::string getCustomParam() override {
        Record("getCustomParam", "");
        return "getCustomParam-answer";
    }
    // The base reply is asked for at each call instead of being written here as a constant, so the
    // answer stays the opposite if the base default changes.
    bool SDKExit() override {
        Record("SDKExit", "");
        return !BaseSDKAgent::SDKExit();
    }
    // The spelling is that of the virtual function being overridden; with the override keyword a
    // name corrected here alone would not compile.
    void onAppPuase() override { Record("onAppPuase", ""); }
    void onAppResume() override { Record("onAppResume", ""); }
    // The text is recorded as received, without parsing or escaping: login("a,b") gives
    // "login(a,b)".
    void login(const std::string& info) override { Record("login", info); }
    void logout() override { Record("logout", ""); }
    // The login and logout overrides above never reach the base class, so calling them does not
    // change this answer.
    bool isLogined() override {
        Record("isLogined", "");
        return !BaseSDKAgent::isLogined();
    }
    std::string getUserID() override {
        Record("getUserID", "");
        return "getUserID-answer";
    }
    void enterPlatform() override { Record("enterPlatform", ""); }
    void showToolBar(int32_t align) override { Record("showToolBar", std::to_string(align)); }
    void hideToolBar() override { Record("hideToolBar", ""); }
    void accountSwitch() override { Record("accountSwitch", ""); }
    void antiAddictionQuery() override { Record("antiAddictionQuery", ""); }
    void realNameRegister() override { Record("realNameRegister", ""); }
    void submitLoginGameRole(const std::string& info) override { Record("submitLoginGameRole", info); }
    void startSession() override { Record("startSession", ""); }
    void stopSession() override { Record("stopSession", ""); }
    // The comma is not escaped: ("a,b", "c") and ("a", "b,c") both give "logError(a,b,c)".
    // Arguments without commas keep the entries distinct.
    void logError(const std::string& eventId, const std::string& logInfo) override {
        Record("logError", eventId + "," + logInfo);
    }
    void logEvent(const std::string& eventId, const std::string& info) override {
        Record("logEvent", eventId + "," + info);
    }
    // The 64-bit value is written in full: 3000000000 is recorded with all its digits.
    void setSessionContinueMillis(int64_t millis) override {
        Record("setSessionContinueMillis", std::to_string(millis));
    }
    // Spelled out as a word because std::to_string would turn a bool into 1 or 0.
    void setCaptureUncaughtException(bool isCollect) override {
        Record("setCaptureUncaughtException", std::string(isCollect ? "true" : "false"));
    }
    void logTimedEventBegin(const std::string& eventId) override { Record("logTimedEventBegin", eventId); }
    void logTimedEventEnd(const std::string& eventId) override { Record("logTimedEventEnd", eventId); }
    void setAccount(const std::string& info) override { Record("setAccount", info); }
    void onPurchase(const std::string& info) override { Record("onPurchase", info); }
    void onUse(const std::string& info) override { Record("onUse", info); }
    void onReward(const std::string& info) override { Record("onReward", info); }
    void startLevel(const std::string& info) override { Record("startLevel", info); }
    void finishLevel(const std::string& levelId) override { Record("finishLevel", levelId); }
    void failLevel(const std::string& info) override { Record("failLevel", info); }
    void startTask(const std::string& info) override { Record("startTask", info); }
    void finishTask(const std::string& taskId) override { Record("finishTask", taskId); }
    void failTask(const std::string& info) override { Record("failTask", info); }
    void adRegister(const std::string& userId) override { Record("adRegister", userId); }
    void adLogin(const std::string& userId) override { Record("adLogin", userId); }
    void adCreateRole(const std::string& info) override { Record("adCreateRole", info); }
    void startPush() override { Record("startPush", ""); }
    void closePush() override { Record("closePush", ""); }
    void setAlias(const std::string& alias) override { Record("setAlias", alias); }
    void delAlias(const std::string& alias) override { Record("delAlias", alias); }
    void setTags(const std::string& info) override { Record("setTags", info); }
    void delTags(const std::string& info) override { Record("delTags", info); }
    void share(const std::string& info) override { Record("share", info); }
    // Recorded and not passed on to a handler from inits. For (3, 0, "ok") the entry is
    // "onCallSucced(3,0,ok)", while a RecordingSDKHandler writes "succeed|3,0,ok".
    void onCallSucced(int32_t action, int32_t code, const std::string& result) override {
        Record("onCallSucced", std::to_string(action) + "," + std::to_string(code) + "," + result);
    }
    void onCallFail(int32_t action, int32_t code, const std::string& result) override {
        Record("onCallFail", std::to_string(action) + "," + std::to_string(code) + "," + result);
    }
    void installApk(const std::string& path) override { Record("installApk", path); }
    // A quarter has an exact binary form, so a test may compare it with plain equality.
    float getCurBatteryPercent() override {
        Record("getCurBatteryPercent", "");
        return 0.25f;
    }
    void uploadIcon() override { Record("uploadIcon", ""); }
    void uploadIconWithRoleId(const std::string& roleId, const std::string& url) override {
        Record("uploadIconWithRoleId", roleId + "," + url);
    }
    void refreshPhotos(const std::string& path) override { Record("refreshPhotos", path); }
    void openOrCloseDownload(const std::string& flag) override { Record("openOrCloseDownload", flag); }
    // Returns nothing in spite of its name, as does getIsSmallPackage below, so the entry is the
    // one thing a test can check.
    void getDownloadProportionInfo() override { Record("getDownloadProportionInfo", ""); }
    void getIsSmallPackage() override { Record("getIsSmallPackage", ""); }
    std::string getNetWorkInfo() override {
        Record("getNetWorkInfo", "");
        return "getNetWorkInfo-answer";
    }
    std::string getAvailMemory() override {
        Record("getAvailMemory", "");
        return "getAvailMemory-answer";
    }
    void addCustomerService(const std::string& url) override { Record("addCustomerService", url); }
    void copyToClipboard(const std::string& str) override { Record("copyToClipboard", str); }
    bool hasNotchInScreen() override {
        Record("hasNotchInScreen", "");
        return !BaseSDKAgent::hasNotchInScreen();
    }
    void setResExtracting(bool isUpdate) override {
        Record("setResExtracting", std::string(isUpdate ? "true" : "false"));
    }
    bool requestPermissions() override {
        Record("requestPermissions", "");
        return !BaseSDKAgent::requestPermissions();
    }
    // getTotalSizes answers the same 7, so the value does not tell which of the two was asked; the
    // entry in calls does.
    int64_t getTotalSize() override {
        Record("getTotalSize", "");
        return 7;
    }
    void requestStoragePermission() override { Record("requestStoragePermission", ""); }
    void requestBindAccount(int32_t code, const std::string& str) override {
        Record("requestBindAccount", std::to_string(code) + "," + str);
    }
    void extend(int32_t i, const std::string& str) override { Record("extend", std::to_string(i) + "," + str); }
    bool isSplitPackages() override {
        Record("isSplitPackages", "");
        return !BaseSDKAgent::isSplitPackages();
    }
    void openDownloads() override { Record("openDownloads", ""); }
    void closeDownloads() override { Record("closeDownloads", ""); }
    bool backgroundDownloadProgressed() override {
        Record("backgroundDownloadProgressed", "");
        return !BaseSDKAgent::backgroundDownloadProgressed();
    }
    int64_t getTotalSizes() override {
        Record("getTotalSizes", "");
        return 7;
    }
    void SelectGameServer(const std::string& serverID, const std::string& serverName) override {
        Record("SelectGameServer", serverID + "," + serverName);
    }
    void CreateGameRole(const std::string& roleID, const std::string& roleName) override {
        Record("CreateGameRole", roleID + "," + roleName);
    }
    // An empty argument keeps its place between the commas: ("r", "", "5") gives
    // "EnterGame(r,,5)".
    void EnterGame(const std::string& roleId, const std::string& roleName, const std::string& level) override {
        Record("EnterGame", roleId + "," + roleName + "," + level);
    }
    void RoleLevelUpgrade(const std::string& level) override { Record("RoleLevelUpgrade", level); }
    void Feedback(const std::string& area) override { Record("Feedback", area); }
    void TrackEvent(const std::string& eventName, const std::string& data) override {
        Record("TrackEvent", eventName + "," + data);
    }

private:
    // Common end of the recorded operations. With no arguments the brackets stay, as in
    // "logout()".
    void Record(const std::string& name, const std::string& args) {
        calls.push_back(name + "(" + args + ")");
        // Comes after the push so that a failing call is still listed. The comparison is with the
        // bare name, without brackets or arguments, and throwOn is not reset, so each later call
        // of that name throws too.
        if (name == throwOn) throw std::runtime_error(name + " failed");
    }
};

}  // namespace noxtest
