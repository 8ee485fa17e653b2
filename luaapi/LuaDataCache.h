#pragma once
// A store of named values (engine::Variant: numbers, text, object references, arrays...) that
// the scripts' tween facade reads. Main thread.
#include <string>
#include <unordered_map>

#include "platform/engine/Variant.h"

class LuaDataCache {
public:
    static LuaDataCache& Instance();

    // A new name is added; an existing one is replaced when isCloudReplace, else the error
    // "cacheDataForLua   已经存在这个数据，而且是不可替换" is logged and the stored object stays.
    void AddDataToDic(const std::string& dataName, engine::Variant dataContentDic, bool isCloudReplace);
    // The stored object; null when there is none.
    const engine::Variant* GetDataWithDataName(const std::string& dataName) const;
    void RemoveDataFromDic(const std::string& dataName);
    void ClearAllDic();

private:
    std::unordered_map<std::string, engine::Variant> cacheDataForLua;
};
