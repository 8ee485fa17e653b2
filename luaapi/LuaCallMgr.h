#pragma once
// The one Lua function that the scripts register as their handler, and the message-schema
// files the scripts read. Exported to Lua as the facade "LuaCallMgr" (Bind). Main thread.
//
// Schema names are file names relative to AppPath::ScriptPath (lower-cased on Android and
// iOS). A name that climbs out of the script folder ("..") or is absolute is refused with a
// logged error: the file operations then answer as for a missing file.
#include <memory>
#include <optional>
#include <string>

#include <lua.hpp>

#include "platform/lua/ByteArray.h"
#include "platform/lua/FunctionRef.h"

class LuaCallMgr {
public:
    // The handler; empty until the scripts register one.
    static inline LuaBind::FunctionRef luaHandle;

    // Stores the handler; a later registration replaces the earlier one.
    static void RegisterHandle(LuaBind::FunctionRef luaFunction);
    // Forgets the handler.
    static void Release();

    // The file's text through the file proxy ("" when missing or refused).
    static std::string LoadPBFiles(const std::string& name);
    // The file's bytes through the file proxy; null (nil in Lua) when missing or refused.
    static std::shared_ptr<LuaBind::ByteArray> LoadPBBytes(const std::string& name);
    static bool IsExitPBFile(const std::string& name);
    // ScriptPath joined with the relative name ("" when refused).
    static std::string getPBFileFullPath(const std::string& name);

    // The relative name as it is looked up, or nullopt (logged) when it is refused.
    static std::optional<std::string> SchemaName(const std::string& name);

    // Registers the facade in a Lua state.
    static void Bind(lua_State* L);
};
