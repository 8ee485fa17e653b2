#include "luaapi/LuaDataCache.h"

#include "platform/engine/Log.h"

LuaDataCache& LuaDataCache::Instance() {
    static LuaDataCache instance;
    return instance;
}

void LuaDataCache::AddDataToDic(const std::string& dataName, engine::Variant dataContentDic, bool isCloudReplace) {
    auto it = cacheDataForLua.find(dataName);
    if (it == cacheDataForLua.end()) {
        cacheDataForLua.emplace(dataName, std::move(dataContentDic));
    } else if (isCloudReplace) {
        it->second = std::move(dataContentDic);
    } else {
        engine::Debug::LogError("cacheDataForLua   已经存在这个数据，而且是不可替换");
    }
}

const engine::Variant* LuaDataCache::GetDataWithDataName(const std::string& dataName) const {
    auto it = cacheDataForLua.find(dataName);
    return it == cacheDataForLua.end() ? nullptr : &it->second;
}

void LuaDataCache::RemoveDataFromDic(const std::string& dataName) { cacheDataForLua.erase(dataName); }
void LuaDataCache::ClearAllDic() { cacheDataForLua.clear(); }
