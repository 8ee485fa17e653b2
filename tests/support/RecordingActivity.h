#pragma once
// A current activity on the Java side for tests: the player class's "currentActivity" gives
// it; every method the platform SDK bridge calls is defined and answers null (void) unless a
// test sets its answer or makes it raise. Calls are read back from the interface's record as
// "method(args)" with the Java types. The Java side is reset on construction and destruction.
#include <map>
#include <string>
#include <vector>

#include "platform/android/JavaException.h"
#include "platform/android/JavaRuntime.h"

namespace noxtest {

class RecordingActivity {
public:
    static constexpr const char* kClass = "test.SdkActivity";

    RecordingActivity() {
        android::JavaRuntime::Reset();
        activity_ = android::JavaRuntime::NewInstance(kClass);
        android::JavaRuntime::DefineStaticField(android::JavaRuntime::kPlayerClass,
                                                android::JavaRuntime::kCurrentActivity,
                                                [a = activity_] { return android::JavaValue::Object(a); });
        for (const char* m : kMethods) Answer(m, android::JavaValue::Null());
    }
    ~RecordingActivity() { android::JavaRuntime::Reset(); }

    void Answer(const std::string& method, android::JavaValue value) {
        android::JavaRuntime::DefineMethod(
            kClass, method, [value](const android::JavaRef&, const android::JavaArgs&) { return value; });
    }
    void Raise(const std::string& method) {
        android::JavaRuntime::DefineMethod(
            kClass, method, [method](const android::JavaRef&, const android::JavaArgs&) -> android::JavaValue {
                throw android::JavaException("java.lang.IllegalStateException", method + " refused");
            });
    }
    // The activity's calls since the last Clear, oldest first.
    std::vector<std::string> Calls() const {
        std::vector<std::string> out;
        for (const auto& c : android::JavaRuntime::Calls())
            if (c.kind == android::JavaRuntime::CallKind::Call && c.className == kClass) out.push_back(c.Signature());
        return out;
    }
    // Every call through the interface (fields, constructors, statics included).
    std::vector<std::string> AllCalls() const {
        std::vector<std::string> out;
        for (const auto& c : android::JavaRuntime::Calls()) out.push_back(c.ToString());
        return out;
    }
    void Clear() { android::JavaRuntime::ClearCalls(); }

private:
    static constexpr const char* kMethods[] = {
        "setupWithParams", "login", "loginCustom", "logout", "showAccountCenter", "submitExtraData", "showToolBar",
        "hideToolBar", "enterPlatform", "exit", "startSession", "stopSession", "logError", "logEvent",
        "setSessionContinueMillis", "setCaptureUncaughtException", "logTimedEventBegin", "logTimedEventEnd",
        "setAccount", "onPurchase", "onUse", "onReward", "startLevel", "finishLevel", "failLevel", "startTask",
        "finishTask", "failTask", "adRegister", "adLogin", "adCreateRole", "startPush", "closePush", "setAlias",
        "delAlias", "setTags", "delTags", "share", "setAvatar", "setAvatarWithRoleId", "openOrCloseDownload",
        "getDownloadProportionInfo", "isSmallPkg", "addCustomerService", "copyTextToClipboard", "extend",
        "requestStoragePermission"};
    android::JavaRef activity_;
};

}  // namespace noxtest
