#pragma once
// A store of named values (engine::Variant: numbers, text, object references, arrays...) that
// the scripts' tween facade reads. Main thread.
//
// A single instance: created by Initilize, released by Release.
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/engine/Variant.h"

class LuaDataCache {
public:
    // Creates the instance (empty); later calls do nothing.
    static void Initilize();
    // The instance, or null before Initilize and after Release.
    static LuaDataCache* Instance() { return instance_.get(); }
    // Drops the instance and what it stores. A second call does nothing.
    static void Release() { instance_.reset(); }

    // A new name is added; an existing one is replaced when isCloudReplace, else the error
    // "cacheDataForLua   已经存在这个数据，而且是不可替换" is logged and the stored object stays.
    void AddDataToDic(const std::string& dataName, engine::Variant dataContentDic, bool isCloudReplace);
    // The stored object; null when there is none.
    const engine::Variant* GetDataWithDataName(const std::string& dataName) const;
    void RemoveDataFromDic(const std::string& dataName);
    void ClearAllDic();

private:
    std::unordered_map<std::string, engine::Variant> cacheDataForLua_;

    static std::unique_ptr<LuaDataCache> instance_;
};
