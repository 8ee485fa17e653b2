#include "luaapi/AppPoolExtend.h"

#include "core/text/PathText.h"
#include "luaapi/LuaHandlers.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/lua/Facade.h"
#include "platform/lua/LuaError.h"
#include "resources/pools/PoolMgr.h"

namespace {

using VelaBundle::PoolType;
using VelaBundle::PoolUseType;

// The callbacks are kept only while their requests wait (LuaHandlers::Pending), under the
// pool's key, the lower-cased path.
std::string Key(const std::string& url, const char* kind) {
    return std::string(kind) + VelaUtils::PathText::ToLowerAscii(url);
}

VelaBundle::PoolObjHandler ObjHandler(const std::string& url, const LuaBind::FunctionRef& fn) {
    return LuaHandlers::Pending<const std::string&, bool, engine::GameObject*>(Key(url, "object:"), fn);
}
VelaBundle::PoolAssetHandler AssetHandler(const std::string& url, const LuaBind::FunctionRef& fn) {
    return LuaHandlers::Pending<const std::string&, bool, std::shared_ptr<engine::Object>>(Key(url, "asset:"), fn);
}

PoolType Type(int32_t value) {
    if (value < 0 || value > 3) throw LuaBind::LuaError("pool type " + std::to_string(value) + " outside 0..3");
    return static_cast<PoolType>(value);
}
PoolUseType UseType(std::optional<int32_t> value, PoolUseType fallback) {
    if (!value) return fallback;
    if (*value < 0 || *value > 5) throw LuaBind::LuaError("pool use type " + std::to_string(*value) + " outside 0..5");
    return static_cast<PoolUseType>(*value);
}

// The Lua form of the calls with options: (url, callback [, isBuildIn, ptype, putype,
// userInterval, initCount]).
template <class F>
auto WithOptions(F call) {
    return [call](const std::string& url, LuaBind::FunctionRef fn, std::optional<bool> isBuildIn,
                  std::optional<int32_t> ptype, std::optional<int32_t> putype, std::optional<int32_t> userInterval,
                  std::optional<int32_t> initCount) {
        AppPoolExtend::Options o;
        o.isBuildIn = isBuildIn.value_or(false);
        o.ptype = ptype.value_or(1);
        o.putype = putype;
        o.userInterval = userInterval.value_or(1);
        o.initCount = initCount.value_or(0);
        call(url, fn, o);
    };
}

}  // namespace

void AppPoolExtend::CreateAssetPool(const std::string& resUrl, const LuaBind::FunctionRef& onLoadObject,
                                    const Options& o) {
    const PoolType type = Type(o.ptype);
    const PoolUseType use = UseType(o.putype, PoolUseType::Atlas);
    // The pool of plain assets is named by the resource URL.
    VelaBundle::PoolMgr::CreatePool(resUrl, resUrl, AssetHandler(resUrl, onLoadObject), o.isBuildIn, type, use,
                                    o.userInterval, o.initCount);
}

void AppPoolExtend::UnAssetLoad(const std::string& resUrl, const LuaBind::FunctionRef& onLoadObject) {
    auto handler = LuaHandlers::Withdraw<const std::string&, bool, std::shared_ptr<engine::Object>>(
        Key(resUrl, "asset:"), onLoadObject);
    if (handler) VelaBundle::PoolMgr::UnCreate(resUrl, handler);
}

void AppPoolExtend::CreatePool(const std::string& resUrl, const LuaBind::FunctionRef& onLoadObject, const Options& o) {
    const PoolType type = Type(o.ptype);
    const PoolUseType use = UseType(o.putype, PoolUseType::None);
    VelaBundle::PoolMgr::CreatePool(resUrl, ObjHandler(resUrl, onLoadObject), o.isBuildIn, type, use, o.userInterval,
                                    o.initCount);
}

void AppPoolExtend::UnLoad(const std::string& resUrl, const LuaBind::FunctionRef& onLoadObject) {
    auto handler =
        LuaHandlers::Withdraw<const std::string&, bool, engine::GameObject*>(Key(resUrl, "object:"), onLoadObject);
    if (handler) VelaBundle::PoolMgr::UnCreate(resUrl, handler);
}

void AppPoolExtend::Load(const std::string& resUrl, const LuaBind::FunctionRef& onLoadObject, const Options& o) {
    const PoolType type = Type(o.ptype);
    const PoolUseType use = UseType(o.putype, PoolUseType::None);
    VelaBundle::PoolMgr::Create(resUrl, ObjHandler(resUrl, onLoadObject), o.isBuildIn, type, use, o.userInterval,
                                o.initCount);
}

void AppPoolExtend::Destroy(engine::GameObject* object) { VelaBundle::PoolMgr::Destroy(object); }

void AppPoolExtend::DestroyPool(const std::string& resUrl) { VelaBundle::PoolMgr::DestroyPool(resUrl); }

void AppPoolExtend::Bind(lua_State* L) {
    LuaBind::Facade(L, "AppPoolExtend")
        .Function("CreateAssetPool", WithOptions(&AppPoolExtend::CreateAssetPool))
        .Function("UnAssetLoad", &AppPoolExtend::UnAssetLoad)
        .Function("CreatePool", WithOptions(&AppPoolExtend::CreatePool))
        .Function("UnLoad", &AppPoolExtend::UnLoad)
        .Function("Load", WithOptions(&AppPoolExtend::Load))
        .Function("Destroy", &AppPoolExtend::Destroy)
        .Function("DestroyPool", &AppPoolExtend::DestroyPool);
}
