#include <gtest/gtest.h>

#include "luaapi/LuaDataCache.h"
#include "support/EngineFixture.h"

namespace {
class LuaDataCacheTest : public noxtest::EngineTest {};
}  // namespace

TEST_F(LuaDataCacheTest, KeepsOrReplaces) {
    LuaDataCache::Initilize();
    LuaDataCache& cache = *LuaDataCache::Instance();
    cache.ClearAllDic();
    cache.AddDataToDic("path", 1, false);
    cache.AddDataToDic("path", 2, false);
    EXPECT_EQ(cache.GetDataWithDataName("path")->To<int>(), 1);
    EXPECT_EQ(CountLog(engine::LogType::Error), 1);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "cacheDataForLua   已经存在这个数据，而且是不可替换"));
    cache.AddDataToDic("path", 3, true);
    EXPECT_EQ(cache.GetDataWithDataName("path")->To<int>(), 3);
    cache.RemoveDataFromDic("path");
    EXPECT_EQ(cache.GetDataWithDataName("path"), nullptr);
    LuaDataCache::Release();
}
