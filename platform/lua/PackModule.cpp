// The module is a few lines of Lua over string.pack: the work is string.pack's, the module
// only fixes the byte order and accepts a LuaBind.ByteArray where bytes are read.
#include "platform/lua/PackModule.h"

namespace LuaBind {
namespace {

const char kSource[] = R"lua(
local spack, sunpack, ssize = string.pack, string.unpack, string.packsize
local function format(fmt)
  if type(fmt) ~= "string" then
    error("bad argument #1 (format string expected, got " .. type(fmt) .. ")", 3)
  end
  local first = fmt:sub(1, 1)
  if first == "<" or first == ">" or first == "=" then return fmt end
  return "<" .. fmt
end
local function bytes(s)
  if type(s) == "string" then return s end
  if type(s) == "userdata" then
    local ok, data = pcall(function() return s.data end)
    if ok and type(data) == "string" then return data end
  end
  error("bad argument #2 (string or LuaBind.ByteArray expected, got " .. type(s) .. ")", 3)
end
local M = {}
function M.pack(fmt, ...) return spack(format(fmt), ...) end
function M.unpack(fmt, s, pos) return sunpack(format(fmt), bytes(s), pos) end
function M.size(fmt) return ssize(format(fmt)) end
return M
)lua";

}  // namespace

int PackModule::Open(lua_State* L) {
    if (luaL_loadbufferx(L, kSource, sizeof kSource - 1, "=pack", "t") != LUA_OK) return lua_error(L);
    lua_call(L, 0, 1);
    return 1;
}

}  // namespace LuaBind
