#pragma once
// The scripts' application facade (Lua "LuaExtend"): configuration values, logging, timers,
// scene and quality, the device and per-account stores, app-wide named events, text files
// and JSON, key and touch listeners, the server clock and heartbeat, device flags and links.
// Each operation forwards to the service that owns it; the few that compute something say so.
// Static, no state; main thread (where the scripts run).
//
// The services it reads are made on first use when the start-up chain has not made them yet:
// the application configuration, the device and per-account stores, the format helper and the
// app dispatcher. Handlers are Lua functions (LuaHandlers): those that are removed by the
// function given (events, input, per-frame timers) are the same handler for the same function.
//
// File names the scripts give are names under a folder (the log folder, the user configuration
// folder, the data root, the packaged share folder): an empty name, an absolute one, one with a
// ".." part or a NUL byte is refused with a logged error, and the operation answers as for a
// missing file (reads) or raises a Lua error (writes).
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include <lua.hpp>

#include "core/events/TriggerEventArgs.h"
#include "platform/engine/math/Vector.h"
#include "platform/lua/FunctionRef.h"
#include "platform/lua/Stack.h"

class LuaExtend {
public:
    // --- configuration values (read-only properties in Lua) ---------------------------
    // AppConfig's t <= 0: its needUpdate flag; else whether more than sh hours have passed
    // since t (UTC seconds, 64-bit); exactly sh hours is false.
    static bool needUpdate();

    // --- logging -------------------------------------------------------------------------
    static void Log(const std::vector<engine::Variant>& values);
    static void LogWarnning(const std::vector<engine::Variant>& values);
    static void LogError(const std::vector<engine::Variant>& values);
    // The values' texts joined by "  ,  "; nil is "null"; no values give "".
    static std::string Obj2String(const std::vector<engine::Variant>& values);

    // --- timers (the timer service's id, or -1: without a completion it sets none) -------
    static int32_t SetDeadLine(double deadLine, const std::optional<LuaBind::FunctionRef>& onComplete,
                               const std::optional<LuaBind::FunctionRef>& onEvery);
    static int32_t SetCountDown(double sec, const std::optional<LuaBind::FunctionRef>& onComplete,
                                const std::optional<LuaBind::FunctionRef>& onEvery);
    static int32_t SetCountDownbyStep(double sec, double step, const std::optional<LuaBind::FunctionRef>& onComplete,
                                      const std::optional<LuaBind::FunctionRef>& onEvery);
    static int32_t SetEveryMillSecond(const LuaBind::FunctionRef& onEvery, int32_t t);
    static int32_t SetEverySecond(const LuaBind::FunctionRef& onEvery, int32_t t);
    static int32_t SetEveryMinute(const LuaBind::FunctionRef& onEvery, int32_t t);
    static int32_t SetFixTimer(const LuaBind::FunctionRef& handle);
    static void RemoveTimer(int32_t id);
    static void RemoveFixTimer(const LuaBind::FunctionRef& handle);

    // --- scene and quality -----------------------------------------------------------------
    static void LoadSceneByName(const std::string& name);
    static void LoadSceneAni(const std::optional<LuaBind::FunctionRef>& onComplete);
    static void SetQuality(int32_t q);
    static void SetLodBias(float bias);

    // --- device and per-account stores --------------------------------------------------------
    static std::string GetUserConfigByKey(const std::string& key);
    static void SetUserConfig(const std::string& key, const std::string& value);
    static void SaveUserConfig();
    static void RefreshAll();
    static void Refresh(const std::string& mid);
    static void SaveUserSocialityConfig(const std::string& mid);
    static void SetUserSocialityConfig(const std::string& mid, const std::string& key, const std::string& value);
    static std::string GetUserSocialityConfig(const std::string& mid, const std::string& key);

    // --- app-wide named events (AppEventDispatcher) ------------------------------------------
    static void AddListener(const std::string& eventName, const LuaBind::FunctionRef& handler);
    static void RemoveListener(const std::string& eventName, const LuaBind::FunctionRef& handler);
    static void RemoveAllListener(const std::string& eventName);
    // Queued: the handlers run later on the main thread, never inside the call.
    static void Dispatch(const std::string& eventName, std::optional<VelaEvent::EventData> args);

    // --- text files and JSON ----------------------------------------------------------------
    static std::string GetFormat(const std::string& key, const std::vector<std::string>& values);
    // The file under the user configuration folder; "" when missing or refused.
    static std::string LoadAppCfgFile(const std::string& name);
    // The file under the data root; "" when missing or refused.
    static std::string LoadFile(const std::string& path);
    // The packaged texture "share/<name>" written once as ResPath/share/<name>.jpg; the path,
    // or "" when there is no such texture (or the name is refused).
    static std::string LoadShareFile(const std::string& name);
    // Appends "yyyy-MM-dd HH:mm:ss[Info]:<text>" and a line end to the file under the log
    // folder (created when missing). A file that cannot be opened or written raises a Lua error.
    static void WirteFile(const std::string& name, const std::string& text);
    // The same without the stamp.
    static void WirteFileNoDate(const std::string& name, const std::string& text);

    // --- server clock, connection, device ------------------------------------------------------
    static void SetInitServerTime(int64_t time);
    static int64_t GetServerClock();
    static double GetServerTime() { return 0; }
    static void SetHeartTime();
    static bool IsAndroidSim();
    static void setInfo(const std::string& playerId);
    // Nothing for nil or "".
    static void OpenURL(const std::optional<std::string>& url);

    // --- bits and numbers (32-bit signed) ---------------------------------------------------
    // Shifts by moveStep mod 32; the right shift copies the sign bit in.
    static int32_t ByteToLeft(int32_t num, int32_t moveStep);
    static int32_t ByteToRight(int32_t num, int32_t moveStep);
    static int32_t ByteOrByte(int32_t lnum, int32_t rnum) { return lnum | rnum; }
    static int32_t GetUniqueID();
    static std::string GetString(int64_t num) { return std::to_string(num); }

    // --- player-typed text --------------------------------------------------------------------
    // Display width: every UTF-16 unit counts 1, and 1 more when it is U+0100 or above (Latin 1
    // each, CJK 2, a character outside the basic plane 4).
    static int32_t GetStrLen(const std::string& str);
    // The width of one UTF-16 unit.
    static int32_t UnitWidth(uint32_t unit) { return unit >= 0x100 ? 2 : 1; }
    static bool ValidateStr(const std::string& text, uint32_t addedChar, int32_t limitCount);
    // The whole text is 1 to 16 Latin letters, digits, "_", "-" or CJK ideographs U+4E00..U+9FA5
    // (a trailing line feed is not allowed through).
    static bool CheckStrIsLegal(const std::string& str);
    // Every occurrence of key replaced (exact); "" for an empty str. An empty key raises a Lua
    // error.
    static std::string StrReplace(const std::string& str, const std::string& key, const std::string& newKey);
    // Tags "<...>" removed, then entities "&...;".
    static std::string ReplaceHtmlTag(const std::string& html);
    static bool StrContain(const std::string& str, const std::string& key) { return str.find(key) != std::string::npos; }
    // Looks at the first "{digits or line feeds}" placeholder only: when it is key, its every
    // occurrence becomes propStrReplace; when it is key once its line feeds are dropped, its every
    // occurrence becomes a line feed and propStrReplace; otherwise str comes back unchanged.
    // newKey takes no part.
    static std::string PropStrReplace(const std::string& str, const std::string& key, const std::string& newKey,
                                      const std::string& propStrReplace);
    // The "{word}" placeholders past the first limint are removed; with at least limint of them
    // the first gives way to newKey, with fewer (or none) newKey is appended.
    static std::string StrFullReplace(const std::string& str, const std::string& newKey, int32_t limint);

    // --- geometry and random points (the engine's random source) -------------------------------
    static engine::Vector3 GetRandomPos(engine::Vector3 pos, float length);
    static engine::Vector3 GetRandomPosByAngle(engine::Vector3 pos, engine::Vector3 forward, float angle, float length);
    static engine::Vector3 GetPatrolPoint(engine::Vector3 pos, float minRange, float maxRange);

    // --- roles -------------------------------------------------------------------------------
    // The first other, unmasked player hit by a ray from the role (1 above its position, along
    // its model's forward, leng long, role layer only), in the order the engine reports the
    // hits; -1 when none qualifies or the role or its model is missing. Hits whose object name
    // is not a role id are skipped.
    static int64_t RayCastPlayer(int64_t roleId, int32_t leng);

    // --- keyed text scrambler (the caller's key); "" on any error ------------------------------
    static std::string PassPortEncrypt(const std::string& txt, const std::string& key);
    static std::string PassPortDecrypt(const std::string& txt, const std::string& key);

    // --- screenshot ------------------------------------------------------------------------------
    // Renders the main camera once into a screen-sized target and writes it as a JPEG named by
    // the local time ("2024_3_7_9_5_12.jpg") under ResPath, or on Android under the shared
    // storage's "DCIM/Brisel" (created when missing); a phone's gallery is told. The path; a
    // Lua error without a main camera or when the file cannot be written.
    static std::string CapruerScreen();
    static constexpr const char* kPhotoFolder = "DCIM/Brisel";
    // The file name of a capture at a local time.
    static std::string CaptureName(const std::tm& local);

    // The relative name as given, or nullopt (logged, naming the operation) when it is refused.
    static std::optional<std::string> FileName(const std::string& name, const char* operation);
    // The stamp of WirteFile for a local time in ms since 1970 (19 characters).
    static std::string Stamp(double localMilliseconds);

    // Registers the facade (and the argument class of named events) in a Lua state.
    static void Bind(lua_State* L);
    // The text, geometry and capture members of the same facade (called by Bind).
    static void BindUtilities(lua_State* L);
};

// A date-time from Lua: a table with the fields of os.date("*t") (year, month 1-12, day,
// hour, min, sec; hour 12, min and sec 0 when absent) and an optional ms.
struct LuaDateTime {
    std::tm local{};
    int32_t milliseconds = 0;
};

template <>
struct LuaBind::Stack<LuaDateTime> {
    static bool Is(lua_State* L, int idx) { return lua_type(L, idx) == LUA_TTABLE; }
    // Throws LuaError for a missing year, month or day, or a field that is not an integer.
    static LuaDateTime Get(lua_State* L, int idx);
    static const char* Name() { return "date table"; }
};
