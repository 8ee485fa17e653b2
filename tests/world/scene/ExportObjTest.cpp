// The object exporter: the member count, then each member's value as JSON text in member
// order; an unparsable source or one that is not an object writes nothing.
#include <gtest/gtest.h>

#include "ExportFixture.h"
#include "world/scene/ExportObj.h"

namespace noxtest {
namespace {

using Strings = std::vector<std::string>;

class ExportObjTest : public ExportTest {};

TEST_F(ExportObjTest, MembersAreWrittenAsTheirValuesInMemberOrder) {
    const std::string path = Source("o.json", R"({"z": 1, "a": "text", "list": [1, 2.5], "inner": {"k": true}})");
    ASSERT_TRUE(ExportObj::export_(path, false));
    int32_t count = 0;
    EXPECT_EQ(ReadStrings(path + "_bin", count), (Strings{"1", R"("text")", "[1,2.5]", R"({"k":true})"}));
    EXPECT_EQ(count, 4);
    ASSERT_TRUE(ExportObj::export_(path, true));
    EXPECT_EQ(ReadStrings(path, count).size(), 4u);
}

TEST_F(ExportObjTest, AnUnparsableSourceLogsAndWritesNothing) {
    for (const char* text : {"{\"a\": 1", "[1, 2]", "{\"a\": [1,}", "nonsense"}) {
        SCOPED_TRACE(text);
        log.clear();
        const std::string path = Source("bad.json", text);
        EXPECT_FALSE(ExportObj::export_(path, false));
        EXPECT_FALSE(ExportObj::export_(path, true));
        EXPECT_FALSE(Exists(path + "_bin"));
        EXPECT_EQ(ReadFile(path), text);
        EXPECT_TRUE(HasLog(engine::LogType::Error, "解析失败，可能是错误的JSon文件"));
    }
    log.clear();
    EXPECT_FALSE(ExportObj::export_((root / "missing.json").string(), false));
    EXPECT_TRUE(HasLog(engine::LogType::Error, "文件不存在"));
}

}  // namespace
}  // namespace noxtest
