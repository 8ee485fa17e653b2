// The table exporter: keys from "Id" (or "ID"), rows in order as compact JSON, where the output
// goes, what a failed write keeps, what bad sources write (nothing), and the configuration
// tables reading an exported file back by key.
#include <gtest/gtest.h>

#include <filesystem>

#include "ExportFixture.h"
#include "core/data/SystemTypes.h"
#include "core/data/TypeRegistry.h"
#include "resources/ResourceTypes.h"
#include "resources/bundles/AssetThread.h"
#include "resources/tables/ConfMgr.h"
#include "resources/tables/ModelConfig.h"
#include "resources/tables/ModelInfo.h"
#include "resources/tables/PoolCacheConfig.h"
#include "world/scene/ExportList.h"

namespace noxtest {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// Each test writes a source with Source, exports it and reads the result back. With false as the
// second argument the output goes to the source's path plus "_bin", and with true it replaces the
// source itself.
class ExportListTest : public ExportTest {};

// "Id" wins over "ID" when a row has both, so the fourth row is keyed "a" and not "9". A row with
// neither keeps its place under an empty key. Numbers become their text, as 2.5 becomes "2.5".
TEST_F(ExportListTest, RowsKeepTheirOrderWithTheIdTextAsKey) {
    const std::string path = Source("rows.json", R"([
        {"Id": "role_1", "ResPath": "p/1", "PsNum": 3},
        {"Id": 1001, "Model": "hero"},
        {"ID": 7, "name": "Model"},
        {"Id": "a", "ID": 9},
        {"name": "no key"},
        {"Id": 2.5, "text": "中文"}])");
    ASSERT_TRUE(ExportList::export_(path, false));
    int32_t count = 0;
    const Strings strings = ReadStrings(path + "_bin", count);
    // The count is of rows, while the strings come in pairs of key and row JSON: 6 rows give 12
    // strings.
    EXPECT_EQ(count, 6);
    EXPECT_EQ(strings, (Strings{"role_1", R"({"Id":"role_1","ResPath":"p/1","PsNum":3})",
                                "1001", R"({"Id":1001,"Model":"hero"})",
                                "7", R"({"ID":7,"name":"Model"})",
                                "a", R"({"Id":"a","ID":9})",
                                "", R"({"name":"no key"})",
                                "2.5", R"({"Id":2.5,"text":"中文"})"}));
    EXPECT_EQ(ReadFile(path).front(), '[');  // the source stays
}

TEST_F(ExportListTest, AnEmptyArrayGivesTheFourBytesOfZero) {
    const std::string path = Source("empty.json", "[]");
    ASSERT_TRUE(ExportList::export_(path, false));
    // Only the leading 32-bit count is written, so an empty table is still a file and not a
    // missing one.
    EXPECT_EQ(Bytes(path + "_bin"), (std::vector<uint8_t>{0, 0, 0, 0}));
}

TEST_F(ExportListTest, ASecondExportReplacesTheBinFileAndOverrideReplacesTheSource) {
    const std::string path = Source("t.json", R"([{"Id":"a"},{"Id":"b"}])");
    ASSERT_TRUE(ExportList::export_(path, false));
    WriteFile(path, R"([{"Id":"c"}])");
    ASSERT_TRUE(ExportList::export_(path, false));
    int32_t count = 0;
    // ReadStrings reads to the end of the file, so bytes left over from the longer two-row export
    // would show up as extra strings or a short read.
    EXPECT_EQ(ReadStrings(path + "_bin", count), (Strings{"c", R"({"Id":"c"})"}));
    EXPECT_EQ(count, 1);

    ASSERT_TRUE(ExportList::export_(path, true));
    // The source path now holds the binary form, so it can't be given to the exporter as JSON
    // again without being rewritten first.
    EXPECT_EQ(ReadStrings(path, count), (Strings{"c", R"({"Id":"c"})"}));
    EXPECT_EQ(SourceFolderNames(), (Strings{"t.json", "t.json_bin"}));  // no temporary file left
}

TEST_F(ExportListTest, AFailedWriteKeepsTheSourceAndTheEarlierOutput) {
    const std::string path = Source("t.json", R"([{"Id":"a"}])");
    ASSERT_TRUE(ExportList::export_(path, false));
    const std::vector<uint8_t> earlier = Bytes(path + "_bin");
    // A folder where the exporter's temporary file would go: the write fails.
    for (const std::string& blocked : {path + ".exporting", path + "_bin.exporting"}) {
        // The inner folder makes the blocking folder non-empty, so a plain remove or rename can't
        // clear it out of the way. Both names are blocked because each output has its own
        // temporary file.
        fs::create_directories(blocked + "/inside");
    }
    // The new text differs from what was exported before, so a "_bin" file still equal to the
    // earlier bytes proves that it was left alone.
    WriteFile(path, R"([{"Id":"b"}])");
    EXPECT_FALSE(ExportList::export_(path, true));
    EXPECT_EQ(ReadFile(path), R"([{"Id":"b"}])");
    EXPECT_FALSE(ExportList::export_(path, false));
    EXPECT_EQ(Bytes(path + "_bin"), earlier);
    EXPECT_TRUE(Logged("ExportList: cannot write"));
}

TEST_F(ExportListTest, BadSourcesWriteNothing) {
    struct Case {
        const char* text;
        const char* logged;
    };
    const Case cases[] = {
        {"", "解析失败，可能是错误的JSon文件"},
        {"{\"Id\":1}", "解析失败，可能是错误的JSon文件"},            // not an array
        {"[{\"Id\":1}", "解析失败，可能是错误的JSon文件"},           // cut short
        {"[{\"Id\":1}, {\"Id\" 2}]", "解析失败，可能是错误的JSon文件"},  // a row that does not parse
        {"42", "解析失败，可能是错误的JSon文件"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        log.clear();
        // Every case gets its own file name, so an output made by one case can't be taken for that
        // of another.
        const std::string path = Source("bad" + std::to_string(n++) + ".json", c.text);
        EXPECT_FALSE(ExportList::export_(path, false));
        EXPECT_FALSE(Exists(path + "_bin"));
        EXPECT_FALSE(ExportList::export_(path, true));
        // This runs after the override export, the one that could have destroyed the source.
        EXPECT_EQ(ReadFile(path), c.text);
        EXPECT_TRUE(HasLog(engine::LogType::Error, c.logged));
    }
    log.clear();
    EXPECT_FALSE(ExportList::export_("", false));
    EXPECT_FALSE(ExportList::export_((root / "none.json").string(), false));
    // One error for the empty path and one for the missing file.
    EXPECT_EQ(CountLog(engine::LogType::Error), 2);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "文件不存在"));
    EXPECT_FALSE(Exists((root / "none.json_bin").string()));
}

// What the exporter writes is what the configuration tables read: rows found by key, the
// model rows by their "ID".
TEST_F(ExportListTest, TheConfigurationTablesFindTheExportedRowsByKey) {
    VelaUtils::RegisterSystemTypes(VelaUtils::TypeRegistry::Instance());
    VelaFile::RegisterResourceTypes(VelaUtils::TypeRegistry::Instance());
    InitSettings();
    const std::string infos = ConfMgr::WholeFile(VelaUtils::TypeOf<ModelInfo>());
    WriteFile(infos, R"([{"ID":1001,"Model":"hero","Scale":1.5},{"ID":2001,"Model":"boss","Scale":2}])");
    // The override puts the exported form at the very path WholeFile names for the table.
    ASSERT_TRUE(ExportList::export_(infos, true));
    const std::string configs = ConfMgr::WholeFile(VelaUtils::TypeOf<ModelConfig>());
    WriteFile(configs, R"([{"Id":"role_1001","ResPath":"prefabs/role/role_1001","PsNum":3}])");
    ASSERT_TRUE(ExportList::export_(configs, true));

    int completed = 0;
    ConfMgr::Instance()->Create([&] { ++completed; });
    // Loading finishes over several frames at most; 30 is the limit, so a load that never
    // completes fails below instead of hanging.
    for (int i = 0; i < 30 && completed == 0; ++i) Frames(1);
    ASSERT_EQ(completed, 1);
    // The file stores the key as the text "1001", yet the lookup for this type takes the number.
    // ModelConfig below is looked up by string.
    auto hero = ConfMgr::Get<ModelInfo>(1001);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->Model, "hero");
    EXPECT_FLOAT_EQ(hero->Scale, 1.5f);
    ASSERT_NE(ConfMgr::Get<ModelInfo>(2001), nullptr);
    auto role = ConfMgr::Get<ModelConfig>("role_1001");
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->ResPath, "prefabs/role/role_1001");
    EXPECT_EQ(role->PsNum, 3);
    ConfMgr::Release();
    VelaBundle::AssetThread::Release();
}

}  // namespace
}  // namespace noxtest
