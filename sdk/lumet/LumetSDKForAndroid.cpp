// The Android bridge: one guarded call per operation on the activity taken at set-up.
//
// The method table (operation -> Android method, arguments in order with their Java types):
//   setupWithParams -> "setupWithParams"(String json); Login -> "login"();
//   LoginCustom -> "loginCustom"(String json); Logout -> "logout"() then true;
//   IsSupportAccountCenter -> "isSupportAccountCenter"() bool, and ShowAccountCenter calls
//   "showAccountCenter"() only after it answered true; SubmitGameData -> "submitExtraData";
//   IsSupportExit -> "isSupportExit"() bool, and SDKExit calls "exit"() only after it answered
//   true; GetBatteryLevel -> "getCurBatteryPercent"() float / 100; uploadIcon -> "setAvatar";
//   uploadIconWithRoleId -> "setAvatarWithRoleId"(roleId, url); getIsSmallPackage ->
//   "isSmallPkg"; copyToClipboard -> "copyTextToClipboard"; setSessionContinueMillis boxes a
//   Long, setCaptureUncaughtException a Boolean; extend and requestBindAccount -> "extend"
//   (Integer, String); setResExtracting -> "extend"(Integer SET_RESEXTRACTING, "true"/"false");
//   requestPermissions -> "requestPermissions"() String, true for "0"; the rest call the method
//   of their own name with their texts.
//
// Every call goes through Guarded, which turns any failure (a Java exception, no activity)
// into one logged error and the caller's default; nothing here throws.
#include "sdk/lumet/LumetSDKForAndroid.h"

#include <stdexcept>

#include "core/base/Guard.h"
#include "platform/android/JavaClass.h"
#include "platform/android/JavaRuntime.h"
#include "platform/engine/Log.h"

namespace LumetSDK::Platform {

using android::JavaArgs;
using android::JavaValue;

namespace {
// Given "login" this yields "LumetSDKForAndroid login error=". Most callers pass the Java method's
// name, so a failing uploadIcon is logged as "setAvatar", not under its C++ name.
std::string ErrorPrefix(const char* method) { return std::string("LumetSDKForAndroid ") + method + " error="; }
}  // namespace

// The form for calls that answer something. The caller can't tell a fallback from an equal real
// answer: "isSupportExit" gives false both when the SDK says no and when the call throws. Choose
// the fallback so that acting on it does no harm.
template <class R>
R LumetSDKForAndroid::Guarded(const char* method, const JavaArgs& args, R fallback) {
    // Declared outside the lambda because the guard swallows the exception. If Call throws, the
    // assignment never happens and the fallback is still in place.
    R result = fallback;
    Guard::Run(ErrorPrefix(method), [&] {
        // A null handle is turned into an exception so that it takes the same path as a Java
        // failure: one log entry, then the fallback. An operation used before init ends up here.
        if (jo.IsNull()) throw std::runtime_error("no current activity");
        result = jo.Call<R>(method, args);
    });
    return result;
}

// Chosen when a call names no result type, since R can't be deduced without a fallback. The caller
// isn't told whether the call worked; Logout, ShowAccountCenter and SDKExit need to know, so they
// run a guard of their own with a flag.
void LumetSDKForAndroid::Guarded(const char* method, const JavaArgs& args) {
    Guard::Run(ErrorPrefix(method), [&] {
        if (jo.IsNull()) throw std::runtime_error("no current activity");
        jo.Call<void>(method, args);
    });
}

// Returns the SDK even when the activity could not be taken. If jo is still null after that, the
// guarded operations log "no current activity" and give their defaults, until a later init
// succeeds.
Interface::ILumetSDK* LumetSDKForAndroid::init() {
    Guard::Run(ErrorPrefix("init"), [&] {
        android::JavaClass player(android::JavaRuntime::kPlayerClass);
        // The activity is fetched once and kept. Operations do not look it up again, so a changed
        // activity is seen only after another init.
        jo = player.GetStaticObject(android::JavaRuntime::kCurrentActivity);
        // Released before the null check, so the throw below leaves no class handle waiting. The
        // activity handle in jo is separate and stays in use.
        player.Dispose();
        // The text differs from the "no current activity" of the operations, so the log shows
        // whether set-up or a later call failed.
        if (jo.IsNull()) throw std::runtime_error(std::string(android::JavaRuntime::kCurrentActivity) + " is null");
    });
    return this;
}

void LumetSDKForAndroid::setupWithParams(const std::string& json) { Guarded("setupWithParams", {Text(json)}); }
void LumetSDKForAndroid::Login() { Guarded("login"); }
void LumetSDKForAndroid::LoginCustom(const std::string& json) { Guarded("loginCustom", {Text(json)}); }

// Does not ask IsSupportLogout itself, unlike ShowAccountCenter and SDKExit with their queries;
// LumetSDKAgent::logout asks before it calls. True means the Java call returned, not that the user
// is logged out, which is reported by OnLogout.
bool LumetSDKForAndroid::Logout() {
    bool called = false;
    Guard::Run(ErrorPrefix("logout"), [&] {
        if (jo.IsNull()) throw std::runtime_error("no current activity");
        jo.Call<void>("logout");
        // Has to follow the call: an exception skips this line and leaves the flag false.
        called = true;
    });
    return called;
}

bool LumetSDKForAndroid::ShowAccountCenter() {
    // The query is a Java call of its own. If it fails, it logs once and answers false, so
    // "showAccountCenter" is not tried and no second error follows.
    if (!IsSupportAccountCenter()) return false;
    bool called = false;
    Guard::Run(ErrorPrefix("showAccountCenter"), [&] {
        if (jo.IsNull()) throw std::runtime_error("no current activity");
        jo.Call<void>("showAccountCenter");
        called = true;
    });
    return called;
}

void LumetSDKForAndroid::SubmitGameData(const std::string& data) { Guarded("submitExtraData", {Text(data)}); }
bool LumetSDKForAndroid::IsSupportAccountCenter() { return Guarded<bool>("isSupportAccountCenter", {}, false); }
// The false given on failure makes the agent's logout report its local result instead of waiting
// for the SDK.
bool LumetSDKForAndroid::IsSupportLogout() { return Guarded<bool>("isSupportLogout", {}, false); }
void LumetSDKForAndroid::showToolBar() { Guarded("showToolBar"); }
void LumetSDKForAndroid::hideToolBar() { Guarded("hideToolBar"); }
void LumetSDKForAndroid::enterPlatform() { Guarded("enterPlatform"); }
bool LumetSDKForAndroid::IsSupportExit() { return Guarded<bool>("isSupportExit", {}, false); }

bool LumetSDKForAndroid::SDKExit() {
    // As with the account center, a failed query counts as no support, and "exit" is never called
    // on an SDK that did not confirm it.
    if (!IsSupportExit()) return false;
    bool called = false;
    Guard::Run(ErrorPrefix("exit"), [&] {
        if (jo.IsNull()) throw std::runtime_error("no current activity");
        jo.Call<void>("exit");
        called = true;
    });
    return called;
}

// The first braces are the empty argument list, the second the empty string used as the fallback.
// A caller can't tell an empty ID from a failed call.
std::string LumetSDKForAndroid::GetChannelID() { return Guarded<std::string>("getChannelID", {}, {}); }
std::string LumetSDKForAndroid::GetCustomParam() { return Guarded<std::string>("getCustomParam", {}, {}); }

float LumetSDKForAndroid::GetBatteryLevel() {
    // A failed call gives 0, which reads the same as an empty battery.
    const float percent = Guarded<float>("getCurBatteryPercent", {}, 0.0f);
    // Nothing is clamped: the 0 to 1 range holds only while the Java side reports 0 to 100. For
    // example, 85 becomes 0.85.
    return percent / 100.0f;
}

std::string LumetSDKForAndroid::getDeviceID() { return Guarded<std::string>("getDeviceID", {}, {}); }
void LumetSDKForAndroid::startSession() { Guarded("startSession"); }
void LumetSDKForAndroid::stopSession() { Guarded("stopSession"); }
void LumetSDKForAndroid::logError(const std::string& eventId, const std::string& logInfo) {
    Guarded("logError", {Text(eventId), Text(logInfo)});
}
void LumetSDKForAndroid::logEvent(const std::string& eventId, const std::string& info) {
    Guarded("logEvent", {Text(eventId), Text(info)});
}
void LumetSDKForAndroid::setSessionContinueMillis(int64_t millis) {
    // A Java Long carries all 64 bits. An Integer would end at 2147483647, which is under 25 days
    // in milliseconds.
    Guarded("setSessionContinueMillis", {JavaValue::Long(millis)});
}
void LumetSDKForAndroid::setCaptureUncaughtException(bool isCollect) {
    // Sent as a real Boolean, where setResExtracting below sends its flag as text.
    Guarded("setCaptureUncaughtException", {JavaValue::Boolean(isCollect)});
}
void LumetSDKForAndroid::logTimedEventBegin(const std::string& eventId) {
    Guarded("logTimedEventBegin", {Text(eventId)});
}
void LumetSDKForAndroid::logTimedEventEnd(const std::string& eventId) { Guarded("logTimedEventEnd", {Text(eventId)}); }
void LumetSDKForAndroid::setAccount(const std::string& info) { Guarded("setAccount", {Text(info)}); }
void LumetSDKForAndroid::onPurchase(const std::string& info) { Guarded("onPurchase", {Text(info)}); }
void LumetSDKForAndroid::onUse(const std::string& info) { Guarded("onUse", {Text(info)}); }
void LumetSDKForAndroid::onReward(const std::string& info) { Guarded("onReward", {Text(info)}); }
void LumetSDKForAndroid::startLevel(const std::string& info) { Guarded("startLevel", {Text(info)}); }
void LumetSDKForAndroid::finishLevel(const std::string& levelId) { Guarded("finishLevel", {Text(levelId)}); }
void LumetSDKForAndroid::failLevel(const std::string& info) { Guarded("failLevel", {Text(info)}); }
void LumetSDKForAndroid::startTask(const std::string& info) { Guarded("startTask", {Text(info)}); }
void LumetSDKForAndroid::finishTask(const std::string& taskId) { Guarded("finishTask", {Text(taskId)}); }
void LumetSDKForAndroid::failTask(const std::string& info) { Guarded("failTask", {Text(info)}); }
void LumetSDKForAndroid::adRegister(const std::string& userId) { Guarded("adRegister", {Text(userId)}); }
void LumetSDKForAndroid::adLogin(const std::string& userId) { Guarded("adLogin", {Text(userId)}); }
void LumetSDKForAndroid::adCreateRole(const std::string& info) { Guarded("adCreateRole", {Text(info)}); }
void LumetSDKForAndroid::startPush() { Guarded("startPush"); }
void LumetSDKForAndroid::closePush() { Guarded("closePush"); }
void LumetSDKForAndroid::setAlias(const std::string& alias) { Guarded("setAlias", {Text(alias)}); }
void LumetSDKForAndroid::delAlias(const std::string& alias) { Guarded("delAlias", {Text(alias)}); }
void LumetSDKForAndroid::setTags(const std::string& info) { Guarded("setTags", {Text(info)}); }
void LumetSDKForAndroid::delTags(const std::string& info) { Guarded("delTags", {Text(info)}); }
void LumetSDKForAndroid::share(const std::string& info) { Guarded("share", {Text(info)}); }
void LumetSDKForAndroid::uploadIcon() { Guarded("setAvatar"); }
void LumetSDKForAndroid::uploadIconWithRoleId(const std::string& roleId, const std::string& url) {
    // Role ID first, then the URL. Both are Strings, so swapping them would compile and go
    // unnoticed here.
    Guarded("setAvatarWithRoleId", {Text(roleId), Text(url)});
}

// Does not fit Guarded, because it calls a scanner object instead of a method of the activity. The
// activity only serves as the Android context.
void LumetSDKForAndroid::refreshPhotos(const std::string& path) {
    // Returns without a log entry, unlike the guarded operations, which report a missing activity.
    if (jo.IsNull()) return;
    // The scanner object is released on every path (the handle's destructor).
    Guard::Run(ErrorPrefix("refreshPhotos"), [&] {
        // The second constructor argument is the scanner's client; null means nobody is told about
        // the connection.
        android::JavaObject scanner(kMediaScannerClass, {jo.AsArgument(), JavaValue::Null()});
        // The static scanFile takes a context, an array of paths, an array of MIME types and a
        // completion listener. The single path is wrapped in a one-element array. Null types let
        // Android infer the type from the file extension, and the null listener means the end of
        // the scan is not reported.
        scanner.CallStatic<void>(
            "scanFile", {jo.AsArgument(), JavaValue::StringArray({path}), JavaValue::Null(), JavaValue::Null()});
        scanner.Dispose();
    });
}

void LumetSDKForAndroid::openOrCloseDownload(const std::string& flag) { Guarded("openOrCloseDownload", {Text(flag)}); }
void LumetSDKForAndroid::getDownloadProportionInfo() { Guarded("getDownloadProportionInfo"); }
// Any value the Java method returned would be ignored, since the void form is used.
void LumetSDKForAndroid::getIsSmallPackage() { Guarded("isSmallPkg"); }
std::string LumetSDKForAndroid::getNetWorkInfo() { return Guarded<std::string>("getNetWorkInfo", {}, {}); }
std::string LumetSDKForAndroid::getAvailMemory() { return Guarded<std::string>("getAvailMemory", {}, {}); }
void LumetSDKForAndroid::addCustomerService(const std::string& url) { Guarded("addCustomerService", {Text(url)}); }
void LumetSDKForAndroid::copyToClipboard(const std::string& str) { Guarded("copyTextToClipboard", {Text(str)}); }
bool LumetSDKForAndroid::hasNotchInScreen() { return Guarded<bool>("hasNotchInScreen", {}, false); }

void LumetSDKForAndroid::setResExtracting(bool isUpdate) {
    // The shared Java "extend" takes an Integer and a String, so the flag travels as text: true is
    // sent as (SET_RESEXTRACTING, "true").
    Guarded("extend", {JavaValue::Integer(SET_RESEXTRACTING), Text(isUpdate ? "true" : "false")});
}

// Only the exact text "0" counts as granted. A failed call gives an empty string, which compares
// unequal and so yields false.
bool LumetSDKForAndroid::requestPermissions() { return Guarded<std::string>("requestPermissions", {}, {}) == "0"; }
void LumetSDKForAndroid::requestStoragePermission() { Guarded("requestStoragePermission"); }

void LumetSDKForAndroid::requestBindAccount(int32_t code, const std::string& str) {
    // Exactly the call that extend makes, so the Java side can tell the requests apart only by the
    // number. A code equal to SET_RESEXTRACTING would look like a setResExtracting message.
    Guarded("extend", {JavaValue::Integer(code), Text(str)});
}

void LumetSDKForAndroid::extend(int32_t i, const std::string& str) {
    Guarded("extend", {JavaValue::Integer(i), Text(str)});
}

// Not part of ILumetSDK, whose operation is getTotalSizes, so it can't be called through the
// bridge pointer the agent holds. Zero stands for a failed call as well as for a real size of
// zero.
int64_t LumetSDKForAndroid::getTotalSize() { return Guarded<int64_t>("getTotalSize", {}, 0); }

}  // namespace LumetSDK::Platform
