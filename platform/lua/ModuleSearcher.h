#pragma once
// `require` for scripts that live behind the client's file layer.
//
// The module name's every "." becomes "/", ".lua" is appended, and on platforms whose file
// names are lower case (Android, iOS) the result is lower-cased: "ui.LoginView" gives
// "ui/LoginView.lua" (or "ui/loginview.lua"). The loader is asked for that relative name; the
// chunk is named "@" + that name in errors and tracebacks.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <lua.hpp>

namespace LuaBind {

// Returns the bytes of a script by its relative file name, or nullopt when there is none.
using ModuleLoader = std::function<std::optional<std::vector<uint8_t>>(const std::string& relativeName)>;

class ModuleSearcher {
public:
    static std::string ChunkFileName(std::string_view moduleName, bool lowerCase);
    // Sets package.searchers to { preload, this loader }.
    static void Install(lua_State* L, ModuleLoader loader, bool lowerCase);
};

}  // namespace LuaBind
