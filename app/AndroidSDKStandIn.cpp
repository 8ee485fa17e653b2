// The stand-in keeps its state in one shared block that the Java-side handlers capture, so a
// handler still running on another thread when the stand-in is replaced reads a live block.
// The block's lock guards the record; the answers are fixed at install. The "OnInitSuc" hook
// runs at the end of each frame until the callback object exists, then removes itself.
#include "app/AndroidSDKStandIn.h"

#include <utility>

#include "core/config/PlatformSetting.h"
#include "core/data/Json.h"
#include "platform/android/JavaRuntime.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/NativeMessages.h"
#include "platform/engine/scene/GameObject.h"
#include "sdk/lumet/LumetLoginResult.h"
#include "sdk/lumet/LumetSDKService.h"

using android::JavaArgs;
using android::JavaRef;
using android::JavaRuntime;
using android::JavaValue;

namespace {
std::unique_ptr<AndroidSDKStandIn> gInstalled;
constexpr const char* kCallbackObject = LumetSDK::LumetSDKService::kCallbackObject;
}  // namespace

struct AndroidSDKStandIn::State {
    Answers answers;
    JavaRef activity;
    mutable std::mutex lock;
    std::vector<std::string> asked;  // guarded by lock
    bool initSent = false;           // guarded by lock
    bool removed = false;            // guarded by lock: uninstalled, the hook stops

    void Record(const std::string& method, const JavaArgs& args) {
        JavaRuntime::Call call{JavaRuntime::CallKind::Call, "", method, args};
        std::lock_guard guard(lock);
        asked.push_back(call.Signature());
    }
    std::string Channel() const { return answers.channel.empty() ? PlatformSetting::Channel() : answers.channel; }
    std::string DeviceId() const {
        if (!answers.deviceId.empty()) return answers.deviceId;
        std::string id = PlatformSetting::DeviceId();
        return id.empty() ? "nox-standin-device" : id;
    }
    std::string LoginResult() const {
        LumetSDK::Define::LumetLoginResult r;
        r.isSuc = true;
        r.userID = answers.userID;
        r.sdkUserID = "standin-" + answers.userID;
        r.username = answers.username;
        r.sdkUsername = answers.username;
        r.token = "standin-token-" + answers.userID;
        return VelaJson::Json::Serialize(r);
    }
};

AndroidSDKStandIn::AndroidSDKStandIn(Answers answers) : state_(std::make_shared<State>()) {
    state_->answers = std::move(answers);
    state_->activity = JavaRuntime::NewInstance(kActivityClass);
}

AndroidSDKStandIn::~AndroidSDKStandIn() {
    std::lock_guard guard(state_->lock);
    state_->removed = true;
}

AndroidSDKStandIn& AndroidSDKStandIn::Install(Answers answers) {
    Uninstall();
    gInstalled.reset(new AndroidSDKStandIn(std::move(answers)));
    gInstalled->Define();
    return *gInstalled;
}

AndroidSDKStandIn* AndroidSDKStandIn::Instance() { return gInstalled.get(); }

void AndroidSDKStandIn::Uninstall() {
    if (!gInstalled) return;
    JavaRuntime::RemoveClass(JavaRuntime::kPlayerClass);
    JavaRuntime::RemoveClass(kActivityClass);
    JavaRuntime::RemoveClass(kScannerClass);
    gInstalled.reset();
}

void AndroidSDKStandIn::Define() {
    std::shared_ptr<State> s = state_;
    JavaRuntime::DefineStaticField(JavaRuntime::kPlayerClass, JavaRuntime::kCurrentActivity,
                                   [s] { return JavaValue::Object(s->activity); });

    // A method that records its call and answers what answer() gives.
    auto define = [s](const char* method, std::function<JavaValue(const JavaArgs&)> answer) {
        JavaRuntime::DefineMethod(kActivityClass, method, [s, method, answer](const JavaRef&, const JavaArgs& args) {
            s->Record(method, args);
            return answer(args);
        });
    };
    auto text = [](std::function<std::string()> f) { return [f](const JavaArgs&) { return JavaValue::String(f()); }; };
    auto flag = [](bool v) { return [v](const JavaArgs&) { return JavaValue::Boolean(v); }; };
    auto none = [](const JavaArgs&) { return JavaValue::Null(); };
    const Answers& a = s->answers;

    define("getChannelID", text([s] { return s->Channel(); }));
    define("getDeviceID", text([s] { return s->DeviceId(); }));
    define("getCustomParam", text([s] { return s->answers.customParam; }));
    define("GetSubChannelId", text([s] { return s->answers.subChannelId; }));
    define("getCpuInfo", text([s] { return s->answers.cpuInfo; }));
    define("getAvailMemory", text([s] { return s->answers.availMemory; }));
    define("getNetWorkInfo", text([s] { return s->answers.netWorkInfo; }));
    define("requestPermissions", text([s] { return s->answers.permissions; }));
    define("getCurBatteryPercent", [s](const JavaArgs&) { return JavaValue::Float(s->answers.batteryPercent); });
    define("getTotalSize", [s](const JavaArgs&) { return JavaValue::Long(s->answers.totalSize); });
    define("isSupportAccountCenter", flag(a.supportAccountCenter));
    define("isSupportLogout", flag(a.supportLogout));
    define("isSupportExit", flag(a.supportExit));
    define("hasNotchInScreen", flag(a.notch));

    // Login and logout answer on the next frame, as the SDK's Android side does.
    define("login", [s](const JavaArgs&) {
        engine::NativeMessages::Post(kCallbackObject, "OnInlogS", s->LoginResult());
        return JavaValue::Null();
    });
    define("loginCustom", [s](const JavaArgs&) {
        engine::NativeMessages::Post(kCallbackObject, "OnInlogS", s->LoginResult());
        return JavaValue::Null();
    });
    define("logout", [](const JavaArgs&) {
        engine::NativeMessages::Post(kCallbackObject, "OnOutlog", "{\"code\":\"1\"}");
        return JavaValue::Null();
    });

    // The methods that only take their call.
    static const char* const kTaken[] = {
        "setupWithParams", "showAccountCenter", "submitExtraData", "showToolBar", "hideToolBar", "enterPlatform",
        "exit", "startSession", "stopSession", "logError", "logEvent", "setSessionContinueMillis",
        "setCaptureUncaughtException", "logTimedEventBegin", "logTimedEventEnd", "setAccount", "onPurchase", "onUse",
        "onReward", "startLevel", "finishLevel", "failLevel", "startTask", "finishTask", "failTask", "adRegister",
        "adLogin", "adCreateRole", "startPush", "closePush", "setAlias", "delAlias", "setTags", "delTags", "share",
        "setAvatar", "setAvatarWithRoleId", "openOrCloseDownload", "getDownloadProportionInfo", "isSmallPkg",
        "addCustomerService", "copyTextToClipboard", "extend", "requestStoragePermission"};
    for (const char* method : kTaken)
        define(method, none);
    // The platform installer: the run ends there on a phone, so the call is logged.
    define("installApk", [](const JavaArgs& args) {
        std::string described;
        for (const JavaValue& arg : args) described += (described.empty() ? "" : ", ") + arg.Describe();
        engine::Debug::Log("AndroidSDKStandIn: installApk(" + described + ")");
        return JavaValue::Null();
    });

    JavaRuntime::DefineConstructor(kScannerClass, [s](const JavaRef&, const JavaArgs& args) {
        s->Record("MediaScannerConnection", args);
    });
    JavaRuntime::DefineStaticMethod(kScannerClass, "scanFile", [s](const JavaRef&, const JavaArgs& args) {
        s->Record("scanFile", args);
        return JavaValue::Null();
    });

    // "OnInitSuc" once the game's callback object is there to receive it. The hook stays with
    // its engine and does nothing once sent or uninstalled (it holds only the state block).
    if (engine::Engine* e = engine::Engine::Current()) {
        e->AddFrameHook(engine::FramePhase::EndOfFrame, [s] {
            {
                std::lock_guard guard(s->lock);
                if (s->initSent || s->removed) return;
            }
            if (!engine::GameObject::Find(kCallbackObject)) return;
            {
                std::lock_guard guard(s->lock);
                s->initSent = true;
            }
            engine::NativeMessages::Post(kCallbackObject, "OnInitSuc",
                                         "{\"code\":\"0\",\"channel\":\"" + s->Channel() + "\"}");
        });
    }
}

std::vector<std::string> AndroidSDKStandIn::asked() const {
    std::lock_guard guard(state_->lock);
    return state_->asked;
}

int AndroidSDKStandIn::Count(const std::string& method) const {
    std::lock_guard guard(state_->lock);
    int n = 0;
    for (const std::string& call : state_->asked) n += call.compare(0, method.size() + 1, method + "(") == 0;
    return n;
}

bool AndroidSDKStandIn::initSent() const {
    std::lock_guard guard(state_->lock);
    return state_->initSent;
}
