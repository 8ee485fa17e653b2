/*
 * Keeps values by name in one hash map held by a single instance, which Initilize must create
 * before the add, read and remove calls can be reached.
 */
#include "luaapi/LuaDataCache.h"

#include "platform/engine/Log.h"

std::unique_ptr<LuaDataCache> LuaDataCache::instance_;

void LuaDataCache::Initilize() {
    if (!instance_) instance_ = std::make_unique<LuaDataCache>();
}

void LuaDataCache::AddDataToDic(const std::string& dataName, engine::Variant dataContentDic, bool isCloudReplace) {
    auto it = cacheDataForLua_.find(dataName);
    if (it == cacheDataForLua_.end()) {
        cacheDataForLua_.emplace(dataName, std::move(dataContentDic));
    } else if (isCloudReplace) {
        it->second = std::move(dataContentDic);
    } else {
        engine::Debug::LogError("cacheDataForLua   已经存在这个数据，而且是不可替换");
    }
}

const engine::Variant* LuaDataCache::GetDataWithDataName(const std::string& dataName) const {
    auto it = cacheDataForLua_.find(dataName);
    // The pointer leads into the map: adding other names leaves it valid, replacing this name
    // changes the value behind it, and removing or clearing ends it.
    return it == cacheDataForLua_.end() ? nullptr : &it->second;
}

void LuaDataCache::RemoveDataFromDic(const std::string& dataName) { cacheDataForLua_.erase(dataName); }
void LuaDataCache::ClearAllDic() { cacheDataForLua_.clear(); }
