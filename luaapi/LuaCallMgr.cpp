/*
 * Keeps one script function in a static reference and serves schema files from the script folder.
 * Every file call first passes its name through SchemaName, which refuses or normalises it, and
 * then hands the file proxy both the full path and the relative name.
 */
#include "luaapi/LuaCallMgr.h"

#include "core/config/AppPath.h"
#include "core/text/PathText.h"
#include "luaapi/LuaClient.h"
#include "platform/engine/Log.h"
#include "platform/lua/Facade.h"
#include "resources/FileProxy.h"

namespace {

// True when a path component of name is "..".
bool Climbs(const std::string& name) {
    size_t start = 0;
    // The <= lets an empty last component be examined; after it start is size + 1 and the loop
    // ends. "a/../b" is caught at its second component, while "..a" passes because its length is
    // 3.
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return true;
        start = end + 1;
    }
    return false;
}

// Either slash at the front counts, on every platform, and so does a colon in second place, as in
// "C:x".
bool IsAbsolute(const std::string& name) {
    if (!name.empty() && (name[0] == '/' || name[0] == '\\')) return true;
    return name.size() >= 2 && name[1] == ':';  // a drive letter
}

}  // namespace

void LuaCallMgr::RegisterHandle(LuaBind::FunctionRef luaFunction) { luaHandle = std::move(luaFunction); }

void LuaCallMgr::Release() { luaHandle.Release(); }

std::optional<std::string> LuaCallMgr::SchemaName(const std::string& name) {
    // The check comes before any path is joined, so a refused name never reaches the file proxy.
    if (IsAbsolute(name) || Climbs(name)) {
        engine::Debug::LogError("schema file name '" + name + "' refused: names are relative to the script folder");
        return std::nullopt;
    }
    return LuaClient::LowerCaseNames() ? VelaUtils::PathText::ToLowerAscii(name) : name;
}

std::string LuaCallMgr::getPBFileFullPath(const std::string& name) {
    auto rel = SchemaName(name);
    // The path is only composed; whether the file exists is not checked.
    return rel ? VelaUtils::PathText::Join(AppPath::ScriptPath, *rel) : std::string();
}

std::string LuaCallMgr::LoadPBFiles(const std::string& name) {
    auto rel = SchemaName(name);
    if (!rel) return {};
    return VelaFile::FileProxy::LoadFile(VelaUtils::PathText::Join(AppPath::ScriptPath, *rel), *rel);
}

std::shared_ptr<LuaBind::ByteArray> LuaCallMgr::LoadPBBytes(const std::string& name) {
    auto rel = SchemaName(name);
    if (!rel) return nullptr;
    auto bytes = VelaFile::FileProxy::LoadFileBytes(VelaUtils::PathText::Join(AppPath::ScriptPath, *rel), *rel);
    if (!bytes) return nullptr;
    auto out = std::make_shared<LuaBind::ByteArray>();
    // The loaded bytes are moved into the Lua-side array, so a large file is not copied here.
    out->data = std::move(*bytes);
    return out;
}

bool LuaCallMgr::IsExitPBFile(const std::string& name) {
    auto rel = SchemaName(name);
    // A refused name short-circuits to false.
    return rel && VelaFile::FileProxy::IsFileExists(VelaUtils::PathText::Join(AppPath::ScriptPath, *rel), *rel);
}

void LuaCallMgr::Bind(lua_State* L) {
    LuaBind::Facade(L, "LuaCallMgr")
        .Function("RegisterHandle", &LuaCallMgr::RegisterHandle)
        .Function("Release", &LuaCallMgr::Release)
        .Function("LoadPBFiles", &LuaCallMgr::LoadPBFiles)
        .Function("LoadPBBytes", &LuaCallMgr::LoadPBBytes)
        .Function("IsExitPBFile", &LuaCallMgr::IsExitPBFile)
        .Function("getPBFileFullPath", &LuaCallMgr::getPBFileFullPath);
}
