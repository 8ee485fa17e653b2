#pragma once
// The scripts' pool facade (Lua "AppPoolExtend"): objects and assets through the pools
// (VelaBundle::PoolMgr). Static, no state; main thread.
//
// The trailing arguments may be left out: isBuildIn false, pool type UseTime (1), use type
// None (0) for objects and Atlas (4) for assets, a live time of 1 minute, no up-front copies.
// A pool type outside 0..3 or a use type outside 0..5 raises a Lua error before anything is
// asked. The load callbacks are Lua functions, the same handler for the same function and
// path while its requests wait, so UnLoad and UnAssetLoad withdraw the request that function
// made (nothing when none waits); a callback is not kept once its requests are answered.
#include <cstdint>
#include <optional>
#include <string>

#include <lua.hpp>

#include "platform/lua/FunctionRef.h"

namespace engine {
class GameObject;
}

class AppPoolExtend {
public:
    struct Options {
        bool isBuildIn = false;
        int32_t ptype = 1;
        std::optional<int32_t> putype;
        int32_t userInterval = 1;
        int32_t initCount = 0;
    };

    // onLoadObject(url, ok, asset).
    static void CreateAssetPool(const std::string& resUrl, const LuaBind::FunctionRef& onLoadObject, const Options& o);
    static void UnAssetLoad(const std::string& resUrl, const LuaBind::FunctionRef& onLoadObject);
    // onLoadObject(url, ok, object): the pool only (no object handed out).
    static void CreatePool(const std::string& resUrl, const LuaBind::FunctionRef& onLoadObject, const Options& o);
    static void UnLoad(const std::string& resUrl, const LuaBind::FunctionRef& onLoadObject);
    // onLoadObject(url, ok, object): an object from the pool.
    static void Load(const std::string& resUrl, const LuaBind::FunctionRef& onLoadObject, const Options& o);
    static void Destroy(engine::GameObject* object);
    static void DestroyPool(const std::string& resUrl);

    static void Bind(lua_State* L);
};
