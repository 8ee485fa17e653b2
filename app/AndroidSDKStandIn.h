#pragma once
// The runner's stand-in of the platform SDK's Android side: the engine's player class with its
// static "currentActivity", an activity that answers every method the client calls on it, and
// the system media scanner, defined on the Java side of the Android interface
// (android::JavaRuntime). The runner installs it when it acts as Android; tests install it to
// drive the platform SDK and the launcher's device tool end to end.
//
// What the activity answers:
//   - the platform SDK bridge's methods (LumetSDKForAndroid): texts and flags from Answers
//     ("getChannelID", "getCustomParam", "getDeviceID", "getNetWorkInfo", "getAvailMemory",
//     "isSupportAccountCenter", "isSupportLogout", "isSupportExit", "hasNotchInScreen",
//     "requestPermissions", "getTotalSize"), "getCurBatteryPercent" as a percentage; every
//     other method ("setupWithParams", "share", "extend", ...) is taken and recorded;
//   - the device tool's methods: "installApk"(path), "getCurBatteryPercent", "getDeviceID",
//     "GetSubChannelId", "getCpuInfo", "getAvailMemory", "logEvent"(id, msg);
//   - "android.media.MediaScannerConnection": its constructor and static "scanFile".
// Answers with an empty channel or device id read the platform configuration when asked
// (PlatformSetting's channel and device id), so the runner answers with the demo's values.
//
// Callbacks, as engine messages (engine::NativeMessages) to "(lumetsdk_callback)", delivered
// on the frame after they are sent:
//   - "OnInitSuc" once, at the end of the first frame on which "(lumetsdk_callback)" exists;
//   - "login" and "loginCustom" answer "OnInlogS" with a login result JSON;
//   - "logout" answers "OnOutlog" with {"code":"1"}.
//
// Every call the activity or the scanner took is recorded as "method(args)" in the Java
// types of the call record ("extend(Integer:0, String:\"true\")"). Install replaces an
// earlier install; Uninstall removes the classes. Install needs the current engine (its frame
// hook sends "OnInitSuc"). Main thread for Install, Uninstall and the frame hook; the Java
// handlers may run on any thread.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class AndroidSDKStandIn {
public:
    static constexpr const char* kActivityClass = "org.nox.client.NoxActivity";
    static constexpr const char* kScannerClass = "android.media.MediaScannerConnection";

    struct Answers {
        std::string channel;   // "" reads PlatformSetting's channel when asked
        std::string deviceId;  // "" reads PlatformSetting's device id, "nox-standin-device" if that is "" too
        std::string customParam;
        std::string subChannelId;
        std::string cpuInfo = "arm64-v8a 8 cores";
        std::string availMemory = "2048";
        std::string netWorkInfo = "2";
        std::string permissions = "0";  // "requestPermissions": "0" granted
        float batteryPercent = 80.0f;   // "getCurBatteryPercent", 0 to 100
        bool supportAccountCenter = true;
        bool supportLogout = true;
        bool supportExit = false;
        bool notch = false;
        int64_t totalSize = 0;
        // The user the login result names.
        std::string userID = "10001";
        std::string username = "demo";
    };

    // Defines the classes on the Java side with these answers (replacing an earlier install)
    // and returns the stand-in.
    static AndroidSDKStandIn& Install(Answers answers);
    static AndroidSDKStandIn& Install() { return Install(Answers{}); }
    // The installed stand-in; null when none.
    static AndroidSDKStandIn* Instance();
    // Removes the classes from the Java side and forgets the stand-in. Idempotent.
    static void Uninstall();

    // The calls taken so far, oldest first, as "method(args)".
    std::vector<std::string> asked() const;
    // How often a method was called.
    int Count(const std::string& method) const;
    bool initSent() const;

    ~AndroidSDKStandIn();

private:
    struct State;
    explicit AndroidSDKStandIn(Answers answers);
    void Define();

    std::shared_ptr<State> state_;
};
