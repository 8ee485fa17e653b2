// Each Lua name is bound once in Bind, the whole surface in one list. The operations forward;
// what they add is the boundary work: file names checked, services made on first use, Lua
// functions wrapped as the services' handler types (LuaHandlers), and the two computed values
// (needUpdate, Obj2String) and the WirteFile line.
//
// Overloads that Lua picks by argument type: Remove(number) removes a timer and Remove(text)
// every listener of an event; GetTime() is the server clock (int64 ms) and GetTime(date
// table) the timer service's conversion (double ms).
#include "luaapi/LuaExtend.h"

#include <fstream>
#include <stdexcept>

#include "core/config/AppConfig.h"
#include "core/config/AppPath.h"
#include "core/config/AppSetting.h"
#include "core/config/RuntimeSetting.h"
#include "core/config/ScreenConfig.h"
#include "core/input/InputMgr.h"
#include "core/io/FileUtils.h"
#include "core/log/LogUtils.h"
#include "core/log/NoxLog.h"
#include "core/stores/UserAuthConfig.h"
#include "core/stores/UserSocialityConfig.h"
#include "core/text/FormatHelper.h"
#include "core/text/PathText.h"
#include "core/timers/AppClock.h"
#include "core/timers/TimerMgr.h"
#include "core/timers/TimerUtils.h"
#include "luaapi/LuaHandlers.h"
#include "luaapi/LuaJsonData.h"
#include "net/AppEventDispatcher.h"
#include "net/AppNet.h"
#include "platform/engine/Application.h"
#include "platform/engine/ImageConversion.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/lua/ClassBuilder.h"
#include "platform/lua/Facade.h"
#include "world/scene/SceneAssetHelper.h"
#include "world/scene/SceneTransitionWidget.h"

namespace {

using LuaBind::FunctionRef;

// Fetches the instance anew on each call, so a caller sees the configuration as it stands at that
// moment. The result is const: scripts read these values through the facade and cannot change them
// here.
const AppConfig& Config() {
    if (!AppConfig::Instance()) AppConfig::initilize();
    return *AppConfig::Instance();
}

UserAuthConfig& AuthStore() {
    if (!UserAuthConfig::Instance()) UserAuthConfig::Initilize();  // a file error reaches the script
    return *UserAuthConfig::Instance();
}

// Each per-account operation below goes through this accessor, so the stores are created whichever
// of them a script calls first. An exception from Initilize leaves through the calling operation.
UserSocialityConfig& SocialStores() {
    if (!UserSocialityConfig::Instance()) UserSocialityConfig::Initilize();
    return *UserSocialityConfig::Instance();
}

AppEventDispatcher& Dispatcher() {
    if (!AppEventDispatcher::Instance()) AppEventDispatcher::Initilize();
    return *AppEventDispatcher::Instance();
}

// An absent function becomes an empty handler, not a wrapper around nothing, so the timer service
// can tell that there is no completion. Fresh is enough here because these timers are removed by
// id, and the handler never has to be matched again.
VelaTimer::CompleteHandler Complete(const std::optional<FunctionRef>& fn) {
    return fn ? LuaHandlers::Fresh<int32_t>(*fn) : VelaTimer::CompleteHandler();
}
// Follows the rule of Complete, with two integers passed to the script instead of one. The
// repeating timers pass a plain FunctionRef, which converts to a filled optional, so their handler
// is never the empty one.
VelaTimer::EveryHandler Every(const std::optional<FunctionRef>& fn) {
    return fn ? LuaHandlers::Fresh<int32_t, int32_t>(*fn) : VelaTimer::EveryHandler();
}
// Same gives an equal handler for the same Lua function. SetFixTimer and RemoveFixTimer each wrap
// the function on their own, so with Fresh the removal would not find what was added.
VelaTimer::FixFrameHandle Frame(const FunctionRef& fn) { return LuaHandlers::Same<>(fn); }
// Uses Same for the reason given at Frame: RemoveListener wraps the function a second time and has
// to arrive at the handler that AddListener registered.
TriggerEventHandler EventHandler(const FunctionRef& fn) {
    return LuaHandlers::Same<const VelaEvent::TriggerEventArgs&>(fn);
}
// Touch and Key wrap the function in both the add and the remove entries of Bind, so they too need
// Same. A change to Fresh would leave the listeners registered after their removal.
OnTouchHandle Touch(const FunctionRef& fn) { return LuaHandlers::Same<float, float>(fn); }
OnKeyHandle Key(const FunctionRef& fn) { return LuaHandlers::Same<engine::KeyCode>(fn); }

// Splits the name at both kinds of slash and looks for a part that is exactly "..". In "a/../b"
// the second part runs from 2 to 4 and matches, giving true; "a..b" is a single part of four
// characters and passes.
bool Climbs(const std::string& name) {
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        // The last part has no separator after it, so it ends at the name's size. That makes the
        // next start size + 1, which ends the loop; a trailing slash only adds an empty part,
        // which does not match.
        if (end == std::string::npos) end = name.size();
        if (end - start == 2 && name.compare(start, 2, "..") == 0) return true;
        start = end + 1;
    }
    return false;
}

// Both slash forms and the drive form are tested on every platform. Any name with a colon as its
// second character counts as absolute, so "C:x.txt" is refused although no slash follows the
// drive.
bool IsAbsolute(const std::string& name) {
    if (!name.empty() && (name[0] == '/' || name[0] == '\\')) return true;
    return name.size() >= 2 && name[1] == ':';  // a drive letter
}

// Shared by both write operations. The name is checked before any path is built, and each failure
// is thrown, so a script learns that its line was not written instead of getting a silent return.
void Append(const std::string& name, const std::string& line, const char* operation) {
    auto rel = LuaExtend::FileName(name, operation);
    // FileName has already logged the reason, so the exception only names the operation and the
    // file. Going on without a value would dereference an empty optional in the Join below.
    if (!rel) throw std::invalid_argument(std::string(operation) + ": file name '" + name + "' refused");
    const std::string path = VelaUtils::PathText::Join(AppPath::LogPath, *rel);
    // Opened, written and closed within the call, so other writers of the file (the asset
    // loader's trace) see whole lines.
    std::ofstream out(path, std::ios::binary | std::ios::app);
    // A stream does not throw by default when opening fails; it only sets its state, so the state
    // has to be tested here. Append mode creates a missing file but not a missing folder, which
    // therefore ends up here.
    if (!out) throw std::runtime_error(std::string(operation) + ": cannot open " + path);
    out << line << '\n';
    // Forces the buffered line out while the state can still be tested. Without the flush, a
    // failed write might only happen in the destructor, after the check below, and would go
    // unreported.
    out.flush();
    if (!out) throw std::runtime_error(std::string(operation) + ": cannot write " + path);
}

}  // namespace

bool LuaExtend::needUpdate() { return Config().IsNeedUpdate(); }

void LuaExtend::Log(const std::vector<engine::Variant>& values) { VelaUtils::LogUtils::Log(values); }
void LuaExtend::LogWarnning(const std::vector<engine::Variant>& values) { VelaUtils::LogUtils::LogWarnning(values); }
void LuaExtend::LogError(const std::vector<engine::Variant>& values) { VelaUtils::LogUtils::LogError(values); }

std::string LuaExtend::Obj2String(const std::vector<engine::Variant>& values) {
    return Ext::Monitor::Log::NoxLog::MessageText(values);
}

// Either function may be nil in the script. The two helpers turn a missing one into an empty
// handler, and the service's answer, an id or -1, is passed back unchanged.
int32_t LuaExtend::SetDeadLine(double deadLine, const std::optional<FunctionRef>& onComplete,
                               const std::optional<FunctionRef>& onEvery) {
    return VelaTimer::TimerMgr::SetDeadLine(deadLine, Complete(onComplete), Every(onEvery));
}
int32_t LuaExtend::SetCountDown(double sec, const std::optional<FunctionRef>& onComplete,
                                const std::optional<FunctionRef>& onEvery) {
    return VelaTimer::TimerMgr::SetCountDown(sec, Complete(onComplete), Every(onEvery));
}
int32_t LuaExtend::SetCountDownbyStep(double sec, double step, const std::optional<FunctionRef>& onComplete,
                                      const std::optional<FunctionRef>& onEvery) {
    return VelaTimer::TimerMgr::SetCountDownbyStep(sec, step, Complete(onComplete), Every(onEvery));
}
// Here the function is required, unlike in the countdown calls. The script gives it before the
// interval, while the service takes the interval last as well, so the argument order stays the
// same on both sides.
int32_t LuaExtend::SetEveryMillSecond(const FunctionRef& onEvery, int32_t t) {
    return VelaTimer::TimerMgr::SetEveryMillSecond(Every(onEvery), t);
}
int32_t LuaExtend::SetEverySecond(const FunctionRef& onEvery, int32_t t) {
    return VelaTimer::TimerMgr::SetEverySecond(Every(onEvery), t);
}
int32_t LuaExtend::SetEveryMinute(const FunctionRef& onEvery, int32_t t) {
    return VelaTimer::TimerMgr::SetEveryMinute(Every(onEvery), t);
}
int32_t LuaExtend::SetFixTimer(const FunctionRef& handle) { return VelaTimer::TimerMgr::SetFixTimer(Frame(handle)); }
void LuaExtend::RemoveTimer(int32_t id) { VelaTimer::TimerMgr::Remove(id); }
// Takes the function rather than the id that SetFixTimer returned. It works only with the very
// function that was registered, since a new closure with the same body is a different Lua
// function.
void LuaExtend::RemoveFixTimer(const FunctionRef& handle) { VelaTimer::TimerMgr::RemoveFixTimer(Frame(handle)); }

void LuaExtend::LoadSceneByName(const std::string& name) { SceneAssetHelper::Instance()->LoadLevel(name); }
void LuaExtend::LoadSceneAni(const std::optional<FunctionRef>& onComplete) {
    std::function<void()> done;
    // The closure holds its own copy of the function reference, because onComplete is a reference
    // to an argument that may be gone when the transition finishes. Without a function, done stays
    // empty and is passed on as such.
    if (onComplete) done = [fn = *onComplete] { fn.Call(); };
    SceneTransitionWidget::Transition(std::move(done));
}
void LuaExtend::SetQuality(int32_t q) { ScreenConfig::modifyScreen(q); }
void LuaExtend::SetLodBias(float bias) { engine::QualitySettings::SetLodBias(bias); }

std::string LuaExtend::GetUserConfigByKey(const std::string& key) { return AuthStore().GetValue(key); }
void LuaExtend::SetUserConfig(const std::string& key, const std::string& value) { AuthStore().SetConfig(key, value); }
void LuaExtend::SaveUserConfig() {
    // Has to come before the refresh, which goes by the saved values. If Save throws, the refresh
    // is skipped and the per-account stores stay on their earlier files.
    AuthStore().Save();
    // The per-account stores' files follow the saved server and user.
    SocialStores().refreshAll();
}
void LuaExtend::RefreshAll() { SocialStores().refreshAll(); }
void LuaExtend::Refresh(const std::string& mid) { SocialStores().refresh(mid); }
void LuaExtend::SaveUserSocialityConfig(const std::string& mid) { SocialStores().Save(mid); }
void LuaExtend::SetUserSocialityConfig(const std::string& mid, const std::string& key, const std::string& value) {
    SocialStores().SetConfig(mid, key, value);
}
std::string LuaExtend::GetUserSocialityConfig(const std::string& mid, const std::string& key) {
    return SocialStores().GetValue(mid, key);
}

void LuaExtend::AddListener(const std::string& eventName, const FunctionRef& handler) {
    Dispatcher().AddListener(eventName, EventHandler(handler));
}
// Event name and function together pick the listener, so both must be those given to AddListener.
// To drop the listeners of an event without having their functions, scripts use RemoveAllListener,
// or Remove with a text.
void LuaExtend::RemoveListener(const std::string& eventName, const FunctionRef& handler) {
    Dispatcher().RemoveListener(eventName, EventHandler(handler));
}
void LuaExtend::RemoveAllListener(const std::string& eventName) { Dispatcher().Remove(eventName); }
void LuaExtend::Dispatch(const std::string& eventName, std::optional<VelaEvent::EventData> args) {
    Dispatcher().Dispatch(eventName, std::move(args));
}

std::string LuaExtend::GetFormat(const std::string& key, const std::vector<std::string>& values) {
    if (!FormatHelper::Instance()) FormatHelper::Initilize();
    return FormatHelper::Instance()->GetParams(key, values);
}

// Every file operation in this class passes its name through here before joining it to a folder.
// The first matching reason is the one logged, and an accepted name comes back unchanged, with its
// slashes as the script wrote them.
std::optional<std::string> LuaExtend::FileName(const std::string& name, const char* operation) {
    const char* why = nullptr;
    if (name.empty())
        why = "it is empty";
    else if (name.find('\0') != std::string::npos)
        why = "it holds a NUL byte";
    else if (IsAbsolute(name))
        why = "it is absolute";
    else if (Climbs(name))
        why = "it has a '..' part";
    if (!why) return name;
    // Works on a copy for the message, with each NUL byte replaced, since a NUL can cut the text
    // short where it is handled as a C string. A name of "a", NUL, "b" is logged as "a?b".
    std::string shown = name;
    for (char& c : shown)
        if (c == '\0') c = '?';
    engine::Debug::LogError(std::string(operation) + ": file name '" + shown + "' refused: " + why +
                            "; names are relative to the operation's folder");
    return std::nullopt;
}

std::string LuaExtend::LoadAppCfgFile(const std::string& name) {
    auto rel = FileName(name, "LoadAppCfgFile");
    return rel ? VelaUtils::FileUtils::LoadFile(VelaUtils::PathText::Join(AppPath::UserCfgPath, *rel)) : std::string();
}

std::string LuaExtend::LoadFile(const std::string& path) {
    auto rel = FileName(path, "LoadFile");
    return rel ? VelaUtils::FileUtils::LoadFile(VelaUtils::PathText::Join(AppPath::RootPath, *rel)) : std::string();
}

// The texture is looked up first, so a name without a texture gives "" even if a matching file is
// already on disk. The script's name carries no extension: "icon" loads "share/icon" and yields a
// path ending in "share/icon.jpg".
std::string LuaExtend::LoadShareFile(const std::string& name) {
    auto rel = FileName(name, "LoadShareFile");
    if (!rel) return {};
    std::shared_ptr<engine::Texture2D> texture = engine::Resources::Load<engine::Texture2D>("share/" + *rel);
    if (!texture) return {};
    const std::string path = VelaUtils::PathText::Join(AppPath::ResPath, "share/" + *rel + ".jpg");
    // An existing file is kept and not encoded again, which makes repeated calls cheap. It also
    // means that a changed texture does not reach a file written earlier until that file is
    // deleted.
    if (!VelaUtils::FileUtils::IsFileExists(path)) {
        VelaUtils::FileUtils::SaveFileByByte(path, engine::ImageConversion::EncodeToJPG(*texture));
    }
    return path;
}

std::string LuaExtend::Stamp(double localMilliseconds) {
    // Local milliseconds since 1970 read as a UTC calendar: the local wall time's fields.
    const std::time_t seconds = static_cast<std::time_t>(localMilliseconds / 1000.0);
    std::tm fields{};
    // The zone offset is already part of the input, so localtime_r would add it a second time. An
    // input of 1500 is cut to 1 second and gives "1970-01-01 00:00:01".
    gmtime_r(&seconds, &fields);
    // The format yields 19 characters for a four-digit year, plus the terminating NUL, so 32 bytes
    // leave room to spare.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &fields);
    return text;
}

// At a local time of 1500 ms the text "hi" becomes "1970-01-01 00:00:01[Info]:hi". The level is
// fixed, and a text with line feeds is written as it is, so only its first line carries the stamp.
void LuaExtend::WirteFile(const std::string& name, const std::string& text) {
    // "{0}{1}:{2}": stamp, level, text.
    Append(name, Stamp(VelaTimer::TimerUtils::GetNowTime()) + "[Info]" + ":" + text, "WirteFile");
}

void LuaExtend::WirteFileNoDate(const std::string& name, const std::string& text) {
    Append(name, text, "WirteFileNoDate");
}

void LuaExtend::SetInitServerTime(int64_t time) { AppClock::InitilizeServerTime(time); }
int64_t LuaExtend::GetServerClock() { return AppClock::GetTime(); }
void LuaExtend::SetHeartTime() {
    // Unlike the stores, the connection object is not created on demand. Before it exists the call
    // does nothing, so scripts may call it at any point of the start-up.
    if (AppNet* net = AppNet::Instance()) net->updateHeartTime();
}
bool LuaExtend::IsAndroidSim() { return RuntimeSetting::isAndroidSim; }
void LuaExtend::setInfo(const std::string& playerId) { Ext::Monitor::Log::NoxLog::SetPlayerId(playerId); }
void LuaExtend::OpenURL(const std::optional<std::string>& url) {
    if (url && !url->empty()) engine::Application::OpenURL(*url);
}

// Reads the table field by field and leaves the Lua stack as it found it. Year, month and day have
// no fallback; the other fields do.
LuaDateTime LuaBind::Stack<LuaDateTime>::Get(lua_State* L, int idx) {
    // Each lua_getfield pushes a value, which shifts what a negative index means: with -1, the
    // second lookup step would address the pushed field instead of the table. The absolute index
    // stays right throughout.
    idx = lua_absindex(L, idx);
    auto field = [&](const char* key, std::optional<int64_t> fallback) -> int64_t {
        lua_getfield(L, idx, key);
        int ok = 0;
        // The ok flag, not the result, tells success, since 0 is both a valid value and the answer
        // for a failed conversion. A numeric string such as "12" converts as well.
        lua_Integer v = lua_tointegerx(L, -1, &ok);
        // Must be read before the pop, which removes the value it looks at. The pop in turn comes
        // before every return and the throw, so the stack is balanced on each way out.
        const bool missing = lua_isnil(L, -1);
        lua_pop(L, 1);
        if (ok) return v;
        // The fallback covers only an absent field. With hour = "x" the conversion fails but the
        // value is not nil, so the call throws instead of quietly using 12.
        if (missing && fallback) return *fallback;
        throw LuaBind::LuaError(std::string("date table: field '") + key + "' needs an integer");
    };
    LuaDateTime out;
    // std::tm counts years from 1900 and months from 0, so year 2024 and month 3 are stored as 124
    // and 2. The day needs no shift.
    out.local.tm_year = static_cast<int>(field("year", std::nullopt) - 1900);
    out.local.tm_mon = static_cast<int>(field("month", std::nullopt) - 1);
    out.local.tm_mday = static_cast<int>(field("day", std::nullopt));
    // The defaults match those of Lua's os.time: a table with only a date means noon. The
    // remaining std::tm members, such as tm_isdst, keep the zero from the initializer, as an isdst
    // field in the table is not read.
    out.local.tm_hour = static_cast<int>(field("hour", 12));
    out.local.tm_min = static_cast<int>(field("min", 0));
    out.local.tm_sec = static_cast<int>(field("sec", 0));
    out.milliseconds = static_cast<int32_t>(field("ms", 0));
    return out;
}

void LuaExtend::Bind(lua_State* L) {
    using LuaBind::VarArgs;
    using VelaEvent::TriggerEventArgs;
    LuaBind::ClassBuilder<TriggerEventArgs>(L, "VelaEvent.TriggerEventArgs")
        .Property("EventName", [](const TriggerEventArgs& e) { return e.EventName(); })
        .Property("Length", [](const TriggerEventArgs& e) { return e.Length(); })
        // The argument at a 0-based index; nil outside the list.
        .Method("GetData", [](const TriggerEventArgs& e, int32_t index) {
            // GetData answers with a pointer that is null outside the list. The value is copied
            // into the result, and null becomes an empty Variant, so the script never holds a
            // pointer into the event's arguments.
            const engine::Variant* v = e.GetData(index);
            return v ? *v : engine::Variant();
        });
    LuaJsonData::Bind(L);

    // Both helpers turn a pointer to a member into a getter that captures just that pointer.
    // Config() runs when the script reads the property, not while the getter is built, and the
    // value is returned as a copy, so later configuration changes show up in the next read.
    auto text = [](std::string AppConfig::*field) { return [field] { return Config().*field; }; };
    auto flag = [](bool AppConfig::*field) { return [field] { return Config().*field; }; };
    // Version, resVersion and Language are optional in the configuration and read as "" when
    // absent. The logging entries take VarArgs, so a script may pass any number of values. A new
    // listener pair must wrap its function with the same helper in both entries, or the removal
    // will not match.
    LuaBind::Facade(L, "LuaExtend")
        // configuration values
        .Property("DevelopTag", text(&AppConfig::developTag))
        .Property("IsDevelop", flag(&AppConfig::isdevelop))
        .Property("IsAAB", flag(&AppConfig::isAAB))
        .Property("LoginUrl", text(&AppConfig::login_url))
        .Property("UpLogUrl", text(&AppConfig::uplog_url))
        .Property("NoticeUrl", text(&AppConfig::notice_url))
        .Property("VerifyUrl", text(&AppConfig::verify_url))
        .Property("ChannelCommonUrl", text(&AppConfig::channelCommon_url))
        .Property("ModuleOpenUrl", text(&AppConfig::moduleOpen_url))
        .Property("Version", [] { return Config().clientVersion.value_or(""); })
        .Property("resVersion", [] { return Config().resVersion.value_or(""); })
        .Property("BuildFrom", [] { return AppSetting::BuildFrom(); })
        .Property("ServerUrl", text(&AppConfig::server_url))
        .Property("LocalServerLst", text(&AppConfig::localServerLst))
        .Property("Language", [] { return Config().language.value_or(""); })
        .Property("headIconUrl", text(&AppConfig::headIconUrl))
        .Property("reportUrl", text(&AppConfig::reportUrl))
        .Property("suggestUrl", text(&AppConfig::suggestUrl))
        .Property("activityDetailUrl", text(&AppConfig::activityDetailUrl))
        .Property("tradeShareDetailUrl", text(&AppConfig::tradeShareDetailUrl))
        .Property("responseComUrl", text(&AppConfig::responseComUrl))
        .Property("clientLogUrl", text(&AppConfig::clientLogUrl))
        .Property("examineUrl", text(&AppConfig::examineUrl))
        .Property("encryptKey", text(&AppConfig::encryptKey))
        .Property("needUpdate", &LuaExtend::needUpdate)
        .Property("ConfigPath", [] { return AppPath::ConfigPath; })
        .Property("IsAndroid64bit", [] { return RuntimeSetting::isAndroid64bit; })
        // logging
        .Function("Log", [](VarArgs v) { Log(v.values); })
        .Function("LogWarnning", [](VarArgs v) { LogWarnning(v.values); })
        .Function("LogError", [](VarArgs v) { LogError(v.values); })
        .Function("Obj2String", [](VarArgs v) { return Obj2String(v.values); })
        // timers
        .Function("SetDeadLine", &LuaExtend::SetDeadLine)
        .Function("SetCountDown", &LuaExtend::SetCountDown)
        .Function("SetCountDownbyStep", &LuaExtend::SetCountDownbyStep)
        .Function("SetEveryMillSecond", &LuaExtend::SetEveryMillSecond)
        .Function("SetEverySecond", &LuaExtend::SetEverySecond)
        .Function("SetEveryMinute", &LuaExtend::SetEveryMinute)
        .Function("SetFixTimer", &LuaExtend::SetFixTimer)
        .Function("Remove", &LuaExtend::RemoveTimer, &LuaExtend::RemoveAllListener)
        .Function("RemoveFixTimer", &LuaExtend::RemoveFixTimer)
        .Function("GetNowTime", [] { return VelaTimer::TimerMgr::GetNowTime(); })
        .Function("GetTime", &LuaExtend::GetServerClock,
                  [](LuaDateTime t) { return VelaTimer::TimerMgr::GetTime(t.local, t.milliseconds); })
        // scene and quality
        .Function("LoadSceneByName", &LuaExtend::LoadSceneByName)
        .Function("LoadSceneAni", &LuaExtend::LoadSceneAni)
        .Function("SetQuality", &LuaExtend::SetQuality)
        .Function("SetLodBias", &LuaExtend::SetLodBias)
        // stores
        .Function("GetUserConfigByKey", &LuaExtend::GetUserConfigByKey)
        .Function("SetUserConfig", &LuaExtend::SetUserConfig)
        .Function("SaveUserConfig", &LuaExtend::SaveUserConfig)
        .Function("RefreshAll", &LuaExtend::RefreshAll)
        .Function("Refresh", &LuaExtend::Refresh)
        .Function("SaveUserSocialityConfig", &LuaExtend::SaveUserSocialityConfig)
        .Function("SetUserSocialityConfig", &LuaExtend::SetUserSocialityConfig)
        .Function("GetUserSocialityConfig", &LuaExtend::GetUserSocialityConfig)
        // named events
        .Function("AddListener", &LuaExtend::AddListener)
        .Function("RemoveListener", &LuaExtend::RemoveListener)
        .Function("RemoveAllListener", &LuaExtend::RemoveAllListener)
        .Function("Dispatch", &LuaExtend::Dispatch)
        // text files and JSON
        .Function("GetFormat", &LuaExtend::GetFormat)
        .Function("LoadAppCfgFile", &LuaExtend::LoadAppCfgFile)
        .Function("LoadFile", &LuaExtend::LoadFile)
        .Function("LoadShareFile", &LuaExtend::LoadShareFile)
        .Function("ParseStrToJson", &LuaJsonData::Parse)
        .Function("WirteFile", &LuaExtend::WirteFile)
        .Function("WirteFileNoDate", &LuaExtend::WirteFileNoDate)
        // key and touch listeners
        .Function("AddKeyUpListener", [](FunctionRef h) { VelaInput::InputMgr::AddKeyUpListener(Key(h)); })
        .Function("AddKeyHoldListener", [](FunctionRef h) { VelaInput::InputMgr::AddKeyHoldListener(Key(h)); })
        .Function("AddKeyDownListener", [](FunctionRef h) { VelaInput::InputMgr::AddKeyDownListener(Key(h)); })
        .Function("RemoveKeyUpListener", [](FunctionRef h) { VelaInput::InputMgr::RemoveKeyUpListener(Key(h)); })
        .Function("RemoveKeyHoldListener", [](FunctionRef h) { VelaInput::InputMgr::RemoveKeyHoldListener(Key(h)); })
        .Function("RemoveKeyDownListener", [](FunctionRef h) { VelaInput::InputMgr::RemoveKeyDownListener(Key(h)); })
        .Function("AddClickListener", [](FunctionRef h) { VelaInput::InputMgr::AddClickListener(Touch(h)); })
        .Function("RemoveClickListener", [](FunctionRef h) { VelaInput::InputMgr::RemoveClickListener(Touch(h)); })
        .Function("AddTouchBeginListener", [](FunctionRef h) { VelaInput::InputMgr::AddTouchBeginListener(Touch(h)); })
        .Function("RemoveTouchBeginListener",
                  [](FunctionRef h) { VelaInput::InputMgr::RemoveTouchBeginListener(Touch(h)); })
        .Function("IsClickUI", [] { return VelaInput::InputMgr::IsClickUI(); })
        .Function("ActiveInput", [](bool active) { VelaInput::InputMgr::ActiveInput(active); })
        // server clock, connection, device
        .Function("SetInitServerTime", &LuaExtend::SetInitServerTime)
        .Function("GetServerTime", &LuaExtend::GetServerTime)
        .Function("SetHeartTime", &LuaExtend::SetHeartTime)
        .Function("IsAndroidSim", &LuaExtend::IsAndroidSim)
        .Function("setInfo", &LuaExtend::setInfo)
        .Function("OpenURL", &LuaExtend::OpenURL);
    // The list above has none of the header's bit, player-text, geometry, role or screenshot
    // operations. This call adds members of that kind to the same facade, so a state bound without
    // it would lack them.
    BindUtilities(L);
}
