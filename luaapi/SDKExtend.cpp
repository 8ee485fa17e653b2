/*
 * Answers Lua scripts and the application shell on build tags, hashes, encodings, platform and
 * network queries, HTTP requests and debug printing. Bind puts the functions under one Lua name; a
 * script call lands in a static member, which answers from configuration and engine queries or
 * passes the work on to SDKAgentService or HttpUtils. HTTP answers come back later through ToLua,
 * which turns a Lua function into the callback type the C++ requests take. The state kept here is
 * the console writer, so PrintToConsole prints nothing until SetConsoleWriter has supplied one.
 */
#include "luaapi/SDKExtend.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include "core/config/AppConfig.h"
#include "core/config/AppSetting.h"
#include "core/config/PlatformSetting.h"
#include "core/log/NoxLog.h"
#include "core/text/Base64.h"
#include "core/text/MessageDigest.h"
#include "core/text/Utf8.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/UrlEscape.h"
#include "platform/lua/Facade.h"
#include "platform/lua/FunctionRef.h"

namespace {
// The Lua function as an HTTP answer: called with (ok, code, text) while its state lives.
VelaNet::HttpResult ToLua(LuaBind::FunctionRef call) {
    // The function reference is moved into the callback, so the callback itself keeps hold of the
    // Lua function until the answer arrives. The Lua caller needs no reference of its own in the
    // meantime.
    return [call = std::move(call)](bool ok, int32_t code, const std::string& text) {
        // An answer can arrive after the Lua state has closed, and calling into it then would
        // touch a dead state. Such a late answer is dropped without a log line.
        if (call.IsAlive()) call.Call(ok, code, text);
    };
}
}  // namespace

// The tag is worked out at the moment of this call, so the platform and application settings must
// already hold their values. The handler is moved on, and the caller's pointer should not be used
// afterwards.
void SDKExtend::Initialize(Service::HandlerPtr handler) { Service::Reload(GetSDKTag(), std::move(handler)); }

// The platform's tag wins and the application setting is the fallback. With a platform tag "a" and
// a setting "b" the result is "a"; with an empty platform tag it is "b". Both are read again on
// each call, so a changed setting shows up at the next one.
std::string SDKExtend::GetSDKTag() {
    std::string tag = PlatformSetting::SDKTag();
    return tag.empty() ? AppSetting::SdkTag() : tag;
}

// Same precedence as GetSDKTag, but decided separately: one tag can come from the platform while
// the other falls back to the setting.
std::string SDKExtend::GetAppTag() {
    std::string tag = PlatformSetting::AppTag();
    return tag.empty() ? AppSetting::AppTag() : tag;
}

// Unlike the two tags this has no fallback, so an empty licence reaches the caller as an empty
// string.
std::string SDKExtend::GetPlatformlicence() { return PlatformSetting::Licence(); }

std::string SDKExtend::GetChannelId() { return Service::GetChannelId(); }

// Gives the same value as GetChannelId; both names are exported, so scripts may use either one.
std::string SDKExtend::GetRealChannelId() { return Service::GetChannelId(); }

std::string SDKExtend::GetStrMd5(const std::string& text) { return VelaUtils::MessageDigest::Md5Hex(text); }

// Hashes as GetStrMd5 does and then raises the letters in place: "abc" gives
// 900150983CD24FB0D6963F7D28E17F72. Digits stay as they are, and the empty text of a failed digest
// stays empty.
std::string SDKExtend::GetStrMd5_32D(const std::string& text) {
    std::string hex = VelaUtils::MessageDigest::Md5Hex(text);
    // The parameter is unsigned char because toupper is undefined for negative values other than
    // EOF, which a plain char can hold.
    std::transform(hex.begin(), hex.end(), hex.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return hex;
}

std::string SDKExtend::GetUrlEncode(const std::string& text) { return engine::UrlEscape::Escape(text); }

// Decoding and text repair are separate steps: "TWFu" becomes the bytes of "Man", which then pass
// through Sanitize, so Lua receives valid UTF-8 even when the bytes were not text. Binary content
// therefore does not survive this call unchanged.
std::string SDKExtend::GetBase64Decode(const std::string& text) {
    std::optional<std::vector<uint8_t>> bytes = VelaUtils::Base64::Decode(text);
    // The optional separates a failed decode from a valid one with no bytes. The caller sees "" in
    // both cases, and the log entry is what tells them apart.
    if (!bytes) {
        // The message carries the length of the input and not its content, which keeps long or
        // private text out of the log.
        engine::Debug::LogError("SDKExtend.GetBase64Decode: the text of " + std::to_string(text.size()) +
                                " bytes is not Base64; \"\" is returned");
        return {};
    }
    return VelaUtils::Utf8::Sanitize(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

// The editor, the Windows player and other desktop platforms all fall to "pc". Scripts that need
// to know whether the mobile behaviour applies should ask isMobilePlatform, since the two disagree
// on Windows.
std::string SDKExtend::GetMobilePlatformTag() {
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::IPhonePlayer: return "ios";
        case engine::RuntimePlatform::Android: return "android";
        default: return "pc";
    }
}

// The Windows player counts as mobile here although GetMobilePlatformTag calls it "pc". Removing
// it would send Windows builds down the other branch in every script that tests this.
bool SDKExtend::isMobilePlatform() {
    const engine::RuntimePlatform p = engine::Application::platform();
    return p == engine::RuntimePlatform::Android || p == engine::RuntimePlatform::IPhonePlayer ||
           p == engine::RuntimePlatform::WindowsPlayer;
}

// Scripts compare the plain number, so the numeric values of the engine's enumeration are part of
// the contract with them.
int32_t SDKExtend::GetNetWorkStatus() { return static_cast<int32_t>(engine::Application::internetReachability()); }

std::string SDKExtend::GetDeviceModel() { return engine::SystemInfo::deviceModel(); }

// The callback is moved along, not copied. From Lua it is the one ToLua built; C++ callers may
// pass their own.
void SDKExtend::HttpGetReq(const std::string& url, VelaNet::HttpResult resultCall) {
    VelaNet::HttpUtils::HttpReq(url, std::move(resultCall));
}

void SDKExtend::HttpPosReq(const std::string& url, const std::string& paramJson, VelaNet::HttpResult resultCall) {
    VelaNet::HttpUtils::HttpPosReq(url, paramJson, std::move(resultCall));
}

void SDKExtend::HttpPosReqJson(const std::string& url, const std::string& paramJson, VelaNet::HttpResult resultCall) {
    VelaNet::HttpUtils::HttpPosReqJson(url, paramJson, std::move(resultCall));
}

// The text is joined after the checks have passed, so outside develop mode a print costs little
// more than passing its arguments. A missing configuration counts as not being in develop mode.
void SDKExtend::PrintToConsole(const std::vector<engine::Variant>& values) {
    const AppConfig* config = AppConfig::Instance();
    if (!config || !config->isdevelop || !console_) return;
    console_(Ext::Monitor::Log::NoxLog::MessageText(values));
}

// Replaces the previous writer, and an empty one switches printing off. The writer is static and
// outlives the console object, so whoever destroys the console must clear the writer first if it
// refers to that object.
void SDKExtend::SetConsoleWriter(ConsoleWriter writer) { console_ = std::move(writer); }

// The strings are the names scripts call, so renaming one breaks scripts even when the C++ still
// compiles. A new member stays invisible to Lua until it gets a line here. Initialize and
// SetConsoleWriter are left out because they take C++ objects. Lambdas stand where the Lua
// arguments need converting first: a function into an HttpResult, or a variable argument list into
// a vector.
void SDKExtend::Bind(lua_State* L) {
    LuaBind::Facade(L, "SDKExtend")
        .Function("GetSDKTag", &SDKExtend::GetSDKTag)
        .Function("GetAppTag", &SDKExtend::GetAppTag)
        .Function("GetPlatformlicence", &SDKExtend::GetPlatformlicence)
        .Function("GetChannelId", &SDKExtend::GetChannelId)
        .Function("GetRealChannelId", &SDKExtend::GetRealChannelId)
        .Function("GetStrMd5", &SDKExtend::GetStrMd5)
        .Function("GetStrMd5_32D", &SDKExtend::GetStrMd5_32D)
        .Function("GetUrlEncode", &SDKExtend::GetUrlEncode)
        .Function("GetBase64Decode", &SDKExtend::GetBase64Decode)
        .Function("GetMobilePlatformTag", &SDKExtend::GetMobilePlatformTag)
        .Function("isMobilePlatform", &SDKExtend::isMobilePlatform)
        .Function("GetNetWorkStatus", &SDKExtend::GetNetWorkStatus)
        .Function("GetDeviceModel", &SDKExtend::GetDeviceModel)
        .Function("HttpGetReq",
                  [](const std::string& url, LuaBind::FunctionRef call) { HttpGetReq(url, ToLua(std::move(call))); })
        .Function("HttpPosReq", [](const std::string& url, const std::string& json,
                                   LuaBind::FunctionRef call) { HttpPosReq(url, json, ToLua(std::move(call))); })
        .Function("HttpPosReqJson",
                  [](const std::string& url, const std::string& json, LuaBind::FunctionRef call) {
                      // Here, as in the two entries before it, the Lua function is wrapped by
                      // ToLua, so the script's callback gets the same three arguments whichever
                      // request it used.
                      HttpPosReqJson(url, json, ToLua(std::move(call)));
                  })
        .Function("PrintToConsole", [](LuaBind::VarArgs values) { PrintToConsole(values.values); })
        .Function("Release", &SDKExtend::Release)
        .Function("InstallAPK", &SDKExtend::InstallAPK)
        .Function("OnAppPause", &SDKExtend::OnAppPause)
        .Function("OnAppResume", &SDKExtend::OnAppResume)
        .Function("SDKExit", &SDKExtend::SDKExit)
        .Function("IsSupportSDKAgent", &SDKExtend::IsSupportSDKAgent)
        .Function("GetSubChannelId", &SDKExtend::GetSubChannelId)
        .Function("GetCustomParam", &SDKExtend::GetCustomParam)
        .Function("GetDeviceID", &SDKExtend::GetDeviceID)
        .Function("GetCurBatteryPercent", &SDKExtend::GetCurBatteryPercent)
        .Function("Login", &SDKExtend::Login)
        .Function("Logout", &SDKExtend::Logout)
        .Function("IsLogined", &SDKExtend::IsLogined)
        .Function("GetUserID", &SDKExtend::GetUserID)
        .Function("EnterPlatform", &SDKExtend::EnterPlatform)
        .Function("ShowToolBar", &SDKExtend::ShowToolBar)
        .Function("HideToolBar", &SDKExtend::HideToolBar)
        .Function("AccountSwitch", &SDKExtend::AccountSwitch)
        .Function("AntiAddictionQuery", &SDKExtend::AntiAddictionQuery)
        .Function("RealNameRegister", &SDKExtend::RealNameRegister)
        .Function("SubmitLoginGameRole", &SDKExtend::SubmitLoginGameRole)
        .Function("StartSession", &SDKExtend::StartSession)
        .Function("StopSession", &SDKExtend::StopSession)
        .Function("LogError", &SDKExtend::LogError)
        .Function("LogEvent", &SDKExtend::LogEvent)
        .Function("SetSessionContinueMillis", &SDKExtend::SetSessionContinueMillis)
        .Function("SetCaptureUncaughtException", &SDKExtend::SetCaptureUncaughtException)
        .Function("LogTimedEventBegin", &SDKExtend::LogTimedEventBegin)
        .Function("LogTimedEventEnd", &SDKExtend::LogTimedEventEnd)
        .Function("SetAccount", &SDKExtend::SetAccount)
        .Function("OnUse", &SDKExtend::OnUse)
        .Function("OnReward", &SDKExtend::OnReward)
        .Function("StartLevel", &SDKExtend::StartLevel)
        .Function("FinishLevel", &SDKExtend::FinishLevel)
        .Function("FailLevel", &SDKExtend::FailLevel)
        .Function("StartTask", &SDKExtend::StartTask)
        .Function("FinishTask", &SDKExtend::FinishTask)
        .Function("FailTask", &SDKExtend::FailTask)
        .Function("AdRegister", &SDKExtend::AdRegister)
        .Function("AdLogin", &SDKExtend::AdLogin)
        .Function("AdCreateRole", &SDKExtend::AdCreateRole)
        .Function("StartPush", &SDKExtend::StartPush)
        .Function("ClosePush", &SDKExtend::ClosePush)
        .Function("SetAlias", &SDKExtend::SetAlias)
        .Function("DelAlias", &SDKExtend::DelAlias)
        .Function("SetTags", &SDKExtend::SetTags)
        .Function("DelTags", &SDKExtend::DelTags)
        .Function("Share", &SDKExtend::Share)
        .Function("uploadIcon", &SDKExtend::uploadIcon)
        .Function("uploadIconWithRoleId", &SDKExtend::uploadIconWithRoleId)
        .Function("refreshPhotos", &SDKExtend::refreshPhotos)
        .Function("openOrCloseDownload", &SDKExtend::openOrCloseDownload)
        .Function("getDownloadProportionInfo", &SDKExtend::getDownloadProportionInfo)
        .Function("getIsSmallPackage", &SDKExtend::getIsSmallPackage)
        .Function("getAvailMemory", &SDKExtend::getAvailMemory)
        .Function("getNetWorkInfo", &SDKExtend::getNetWorkInfo)
        .Function("addCustomerService", &SDKExtend::addCustomerService)
        .Function("copyToClipboard", &SDKExtend::copyToClipboard)
        .Function("hasNotchInScreen", &SDKExtend::hasNotchInScreen)
        .Function("requestPermissions", &SDKExtend::requestPermissions)
        .Function("getTotalSize", &SDKExtend::getTotalSize)
        .Function("requestStoragePermission", &SDKExtend::requestStoragePermission)
        .Function("requestBindAccount", &SDKExtend::requestBindAccount)
        .Function("extend", &SDKExtend::extend)
        .Function("isSplitPackages", &SDKExtend::isSplitPackages)
        .Function("openDownloads", &SDKExtend::openDownloads)
        .Function("closeDownloads", &SDKExtend::closeDownloads)
        .Function("backgroundDownloadProgressed", &SDKExtend::backgroundDownloadProgressed)
        .Function("getTotalSizes", &SDKExtend::getTotalSizes)
        .Function("SelectGameServer", &SDKExtend::SelectGameServer)
        .Function("CreateGameRole", &SDKExtend::CreateGameRole)
        .Function("EnterGame", &SDKExtend::EnterGame)
        .Function("RoleLevelUpgrade", &SDKExtend::RoleLevelUpgrade)
        .Function("Feedback", &SDKExtend::Feedback)
        .Function("TrackEvent", &SDKExtend::TrackEvent);
}
