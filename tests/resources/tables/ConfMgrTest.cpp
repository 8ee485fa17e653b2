// The configuration tables: frame-stepped loading with progress, missing and broken files,
// duplicate keys, the lazy parse and what each query sees, the file names per platform.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/config/AppPath.h"
#include "core/config/AppSetting.h"
#include "core/data/SystemTypes.h"
#include "core/data/TypeRegistry.h"
#include "core/io/ByteArray.h"
#include "core/loading/VelaLoadingAgent.h"
#include "resources/ResourceTypes.h"
#include "resources/bundles/AssetThread.h"
#include "resources/tables/ConfMgr.h"
#include "resources/tables/ModelConfig.h"
#include "resources/tables/ModelInfo.h"
#include "resources/tables/PoolCacheConfig.h"
#include "support/SettingsFixture.h"

namespace noxtest {
namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

// A table file: the count (the number of rows unless given), then key and JSON per row.
std::string TableFile(const Rows& rows, std::optional<int32_t> count = std::nullopt) {
    // Count first, then key and JSON alternating, each written with WriteUTF. Tests that damage a
    // file start from this layout, so changing the order here changes what their cut-off bytes
    // mean.
    VelaUtils::ByteArray buf;
    // A caller can make the header lie: TableFile(five, 1000000) writes five rows under a count of
    // one million, and TableFile(five, -3) the same rows under a negative one.
    buf.WriteInt(count.value_or(static_cast<int32_t>(rows.size())));
    for (const auto& [key, json] : rows) {
        buf.WriteUTF(key);
        buf.WriteUTF(json);
    }
    std::vector<uint8_t> bytes = buf.Buffer();
    // Built from a range and not from a C string, because the count holds zero bytes that would
    // otherwise end the text early.
    return std::string(bytes.begin(), bytes.end());
}

// The id goes in as a bare number, as ModelInfo expects; a quoted id makes the row fail to parse.
// Neither argument is escaped, so model must not contain quotes or backslashes.
std::string InfoRow(int id, const std::string& model = "m") {
    return R"({"ID":)" + std::to_string(id) + R"(,"Model":")" + model +
           R"(","Scale":1.5,"isIdle2":true,"ModelPos":[0.5,1,2],"hue":[]})";
}

// Keeps every progress report in arrival order, so a test can check the first value, the number of
// reports and that progress never falls. Only the latest tip text is kept.
struct Recorder : IVelaLoadingListener {
    void Progress(int32_t state, float progress, const std::string& tips) override {
        reports.push_back({state, progress});
        lastTips = tips;
    }
    std::vector<std::pair<int32_t, float>> reports;
    std::string lastTips;
};

class ConfMgrTest : public SettingsTest {
protected:
    // Set in the constructor because gtest runs it before SetUp, where the base fixture does its
    // own setup.
    ConfMgrTest() { platform = engine::RuntimePlatform::LinuxPlayer; }  // names as written
    void SetUp() override {
        SettingsTest::SetUp();
        VelaUtils::RegisterSystemTypes(VelaUtils::TypeRegistry::Instance());
        VelaFile::RegisterResourceTypes(VelaUtils::TypeRegistry::Instance());
        InitSettings();
        // The fixture keeps its own reference, so the reports stay readable whatever the loading
        // agent does with its one.
        recorder = std::make_shared<Recorder>();
        VelaLoadingAgent::Register(recorder);
    }
    void TearDown() override {
        // These services are reached through static calls and outlive a single fixture object.
        // Releasing them here keeps rows, a running load or the listener of one test out of the
        // next.
        ConfMgr::Release();
        VelaBundle::AssetThread::Release();
        VelaLoadingAgent::Release();
        SettingsTest::TearDown();
    }

    // A table file of the row type on disk, where the loader looks first.
    template <class T>
    void PlaceTable(const std::string& bytes) {
        // The path comes from ConfMgr itself, so tests follow its naming rule. Place the file
        // before the load starts; a table not found by then is skipped.
        WriteFile(ConfMgr::WholeFile(VelaUtils::TypeOf<T>()), bytes);
    }
    // Starts the load; true when it completed within the frames.
    bool Load(int maxFrames = 30) {
        // Relies on completed being 0 on entry. A leftover 1 would end the loop before any frame
        // and be returned as success, so a test that loads repeatedly has to reset it first.
        ConfMgr::Instance()->Create([this] { ++completed; });
        for (int i = 0; i < maxFrames && completed == 0; ++i) Frames(1);
        return completed == 1;
    }
    // Counts log entries, not occurrences: an entry that contains the text twice still counts
    // once.
    int LoggedCount(const std::string& part) const {
        return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const engine::LogEntry& e) {
            return e.message.find(part) != std::string::npos;
        }));
    }

    std::shared_ptr<Recorder> recorder;
    // Counts runs of the completion instead of being a flag, so a completion that runs twice shows
    // up as 2.
    int completed = 0;
};

TEST_F(ConfMgrTest, MissingTablesAreSkippedAndTheCompletionStillRunsOnce) {
    PlaceTable<ModelInfo>(TableFile({{"1001", InfoRow(1001, "hero")}, {"1002", InfoRow(1002)}}));
    ASSERT_TRUE(Load());
    // A few more frames after completion, giving a wrongly repeated callback the chance to run
    // before the count is checked.
    Frames(3);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(ConfMgr::Instance()->isAllComplete());
    EXPECT_TRUE(Logged("no table file tables/ModelConfig.txt"));
    EXPECT_TRUE(Logged("no table file tables/PoolCacheConfig.txt"));
    // The two missing tables still count as table types, so the summary says 3 types although both
    // rows came from one file.
    EXPECT_TRUE(Logged("ConfMgr: 2 rows read from 3 table types"));

    std::shared_ptr<ModelInfo> row = ConfMgr::Get<ModelInfo>(1001);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Model, "hero");
    EXPECT_FLOAT_EQ(row->Scale, 1.5f);
    EXPECT_TRUE(row->isIdle2);
    EXPECT_EQ(row->ModelPos, (std::vector<float>{0.5f, 1, 2}));
    EXPECT_EQ(row->UniqueID(), "1001");
    // Compares pointers, not contents: the number 1001 and the text "1001" lead to one cached row
    // object.
    EXPECT_EQ(ConfMgr::Get<ModelInfo>("1001"), row);  // parsed once, the same row after
    EXPECT_EQ(ConfMgr::Get<ModelInfo>(1003), nullptr);
    EXPECT_EQ(ConfMgr::Get<ModelConfig>("anything"), nullptr);
    // The base row has no id of its own and throws; ModelInfo above returns its ID as text.
    EXPECT_THROW(ConfBase().UniqueID(), std::logic_error);
}

// 300 rows per frame: a table of 301 rows is read over two frames. Progress runs from 0 to 1,
// never back, each table taking an equal third whatever its size.
TEST_F(ConfMgrTest, RowsAreReadThreeHundredPerFrameWithProgressFromZeroToOne) {
    Rows big;
    // The raw string ends right after the letter r, then the number and the closing quote and
    // brace are appended, giving {"Id":"r0"} up to {"Id":"r300"}. That is 301 rows, one more than
    // a frame reads.
    for (int i = 0; i < 301; ++i) big.push_back({"r" + std::to_string(i), R"({"Id":"r)" + std::to_string(i) + "\"}"});
    PlaceTable<ModelConfig>(TableFile(big));
    PlaceTable<ModelInfo>(TableFile({{"1", InfoRow(1)}}));
    PlaceTable<PoolCacheConfig>(TableFile({}));  // no rows: adds nothing

    ConfMgr::Instance()->Create([this] { ++completed; });
    ASSERT_EQ(recorder->reports.size(), 1u);  // the start, before any frame
    EXPECT_EQ(recorder->reports[0], std::make_pair(VelaLoadingAgent::STATE_CONFIG, 0.0f));
    EXPECT_EQ(recorder->lastTips, "正在初始化资源，不会消耗流量哦");
    Frames(1);
    EXPECT_EQ(recorder->reports.size(), 301u);  // 300 rows
    // One start report plus 300 row reports make 301. The last one stands at 300/301 of the first
    // table's third, about 0.3322.
    EXPECT_FLOAT_EQ(recorder->reports.back().second, 300.0f / 301.0f / 3.0f);
    EXPECT_EQ(completed, 0);
    Frames(1);  // the last row of the first table, then the next table opens
    // Row 301 completes the first third exactly. No row of the second table has been reported yet,
    // or the value would be higher.
    EXPECT_FLOAT_EQ(recorder->reports.back().second, 1.0f / 3.0f);
    // The remaining two tables get at most five frames, so a stuck load fails the test instead of
    // hanging it.
    for (int i = 0; i < 5 && completed == 0; ++i) Frames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(recorder->reports.back().second, 1.0f);
    // Starts at 1 because each report is compared with the one before it. Equal neighbours are
    // allowed; only a drop is an error.
    for (size_t i = 1; i < recorder->reports.size(); ++i) {
        EXPECT_EQ(recorder->reports[i].first, VelaLoadingAgent::STATE_CONFIG);
        EXPECT_GE(recorder->reports[i].second, recorder->reports[i - 1].second) << i;
    }
    // Row r300 is the 301st, the one read in the second frame, so finding it shows that nothing
    // was lost at the frame boundary.
    EXPECT_NE(ConfMgr::Get<ModelConfig>("r300"), nullptr);
}

TEST_F(ConfMgrTest, OnlyRowsAlreadyParsedAreSeenByIdListAndContainsKey) {
    PlaceTable<PoolCacheConfig>(TableFile({{"1", R"({"ID":1,"name":"Model","limitCounts":30})"},
                                           {"2", R"({"ID":2,"name":"UI","limitCounts":20})"},
                                           {"007", R"({"ID":7,"name":"padded"})"}}));
    ASSERT_TRUE(Load());
    ConfMgr& conf = *ConfMgr::Instance();
    // The row is in the loaded table, but nothing has parsed it yet, and Select by number does not
    // do so itself.
    EXPECT_EQ(conf.Select<PoolCacheConfig>(1), nullptr);
    EXPECT_FALSE(conf.ContainsKey<PoolCacheConfig>(1));
    EXPECT_TRUE(conf.Select<PoolCacheConfig>().empty());

    // Select with a text key does parse the row, unlike Select with a number. Row 1 therefore
    // needs the Get on the next line before Select(1) can find it.
    ASSERT_NE(conf.Select<PoolCacheConfig>("2"), nullptr);
    ASSERT_NE(ConfMgr::Get<PoolCacheConfig>(1), nullptr);
    EXPECT_EQ(conf.Select<PoolCacheConfig>(1)->limitCounts, 30);
    EXPECT_TRUE(conf.ContainsKey<PoolCacheConfig>("2"));
    std::vector<std::shared_ptr<PoolCacheConfig>> all = conf.Select<PoolCacheConfig>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->ID, 2);  // in the order they were parsed
    // The filter also runs over parsed rows only. Of the limits 20 and 30 only 20 is below 25, so
    // just the UI row remains.
    auto small = conf.Select<PoolCacheConfig>([](const PoolCacheConfig& r) { return r.limitCounts < 25; });
    ASSERT_EQ(small.size(), 1u);
    EXPECT_EQ(small[0]->name, "UI");

    // The id is looked up as plain decimal text.
    EXPECT_EQ(ConfMgr::Get<PoolCacheConfig>(7), nullptr);
    ASSERT_NE(ConfMgr::Get<PoolCacheConfig>("007"), nullptr);
    // Row "007" is parsed by now and its ID field is 7, yet the lookup compares keys: 7 becomes
    // "7", which is not "007".
    EXPECT_FALSE(conf.ContainsKey<PoolCacheConfig>(7));
}

TEST_F(ConfMgrTest, ADuplicateKeyKeepsTheFirstRowAndIsLogged) {
    PlaceTable<ModelInfo>(TableFile({{"5", InfoRow(5, "first")}, {"5", InfoRow(5, "second")}, {"6", InfoRow(6)}}));
    ASSERT_TRUE(Load());
    // Checked before any Get, so the duplicate is found while the file is read and not when a row
    // is parsed.
    EXPECT_EQ(LoggedCount("包含相同Key ModelInfo_5"), 1);
    ASSERT_NE(ConfMgr::Get<ModelInfo>(5), nullptr);
    EXPECT_EQ(ConfMgr::Get<ModelInfo>(5)->Model, "first");
    EXPECT_NE(ConfMgr::Get<ModelInfo>(6), nullptr);  // loading went on
}

// A file whose count promises more than is there stops at the first failed read: the rows
// before stay, one error names the file, and loading ends in a bounded number of frames.
TEST_F(ConfMgrTest, ABrokenTableFileKeepsTheRowsBeforeTheFaultAndLoadingGoesOn) {
    const Rows five = {{"1", InfoRow(1)}, {"2", InfoRow(2)}, {"3", InfoRow(3)}, {"4", InfoRow(4)}, {"5", InfoRow(5)}};
    const std::string whole = TableFile(five);
    // The ids in the file run from 1 to 5 in order, so rowsKept is also the highest id that can
    // still be found.
    struct Case {
        const char* name;
        std::string bytes;
        int rowsKept;
        const char* error;  // "" for none
    };
    // Cutting 4 bytes damages only the JSON of row 5, which leaves four rows. The two-byte case
    // passes its length explicitly because its second byte is zero; it is too short to hold a
    // 32-bit count.
    const std::vector<Case> cases = {
        {"count beyond the rows", TableFile(five, 1000000), 5, "ends inside row 6 of 1000000"},
        {"negative count", TableFile(five, -3), 0, "has no valid row count"},
        {"string cut short", whole.substr(0, whole.size() - 4), 4, "ends inside row 5 of 5"},
        {"no count at all", std::string("\x01\x00", 2), 0, "has no valid row count"},
        {"empty file", "", 0, "has no valid row count"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The service, the log and the counter all carry over between cases. Without this reset,
        // rows of the previous case could still be found, its error would be counted again and
        // Load would return at once.
        ConfMgr::Release();
        log.clear();
        completed = 0;
        PlaceTable<ModelInfo>(c.bytes);
        PlaceTable<PoolCacheConfig>(TableFile({{"9", R"({"ID":9})"}}));
        // Ten frames are enough only if reading stops at the fault. Working through a million
        // promised rows at 300 per frame would take 3,334 frames.
        ASSERT_TRUE(Load(10));
        // ModelConfig has no file here either, so exactly one error also means that a merely
        // missing table is not logged as an error.
        EXPECT_EQ(CountLog(engine::LogType::Error), 1);
        EXPECT_TRUE(Logged(std::string("table file tables/ModelInfo.txt ") + c.error));
        for (int id = 1; id <= 5; ++id) EXPECT_EQ(ConfMgr::Get<ModelInfo>(id) != nullptr, id <= c.rowsKept) << id;
        EXPECT_NE(ConfMgr::Get<PoolCacheConfig>(9), nullptr);  // the next table still loads
    }
}

TEST_F(ConfMgrTest, ARowThatDoesNotParseIsLoggedOnceWithItsTypeAndKeyThenMissing) {
    PlaceTable<ModelInfo>(TableFile({{"1", "{not json"}, {"2", R"({"ID":"two"})"}, {"3", InfoRow(3)}}));
    // Loading succeeds because it only stores the JSON text; the faults surface when a row is
    // first asked for.
    ASSERT_TRUE(Load());
    EXPECT_EQ(ConfMgr::Get<ModelInfo>(1), nullptr);
    // The second request must return null without parsing again, otherwise the message below would
    // be logged twice.
    EXPECT_EQ(ConfMgr::Get<ModelInfo>(1), nullptr);
    EXPECT_EQ(LoggedCount("数据模板[ModelInfo]解析错误=>"), 1);
    EXPECT_TRUE(Logged("。1"));
    EXPECT_EQ(ConfMgr::Get<ModelInfo>(2), nullptr);  // a text where the id is a number
    // The count is cumulative: one entry for row 1 and one for row 2.
    EXPECT_EQ(LoggedCount("数据模板[ModelInfo]解析错误=>"), 2);
    EXPECT_NE(ConfMgr::Get<ModelInfo>(3), nullptr);
}

TEST_F(ConfMgrTest, ReleaseDuringTheLoadStopsItWithoutTheCompletion) {
    Rows big;
    // At 300 rows per frame, 700 rows need three frames, so the load is still running after the
    // single frame below.
    for (int i = 0; i < 700; ++i) big.push_back({std::to_string(i), InfoRow(i)});
    PlaceTable<ModelInfo>(TableFile(big));
    ConfMgr::Instance()->Create([this] { ++completed; });
    Frames(1);
    // Adds 100 instead of 1, so that if a callback did run, the total would tell which of the two
    // it was.
    ConfMgr::Instance()->Create([this] { completed += 100; });  // refused while loading
    EXPECT_TRUE(Logged("the second load is refused"));
    ConfMgr::Release();
    // More frames than the remaining 400 rows would need, so a load that survived the release
    // would have completed by now.
    Frames(5);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(ConfMgr::Get<ModelInfo>(1), nullptr);  // a fresh, empty service
}

TEST_F(ConfMgrTest, CreateFromValuesSetsTheNamedFieldsAndLeavesTheRest) {
    std::shared_ptr<ModelInfo> row = ConfMgr::Create<ModelInfo>({
        {"ID", engine::Variant(int64_t{12})},
        {"Model", engine::Variant(std::string("staff"))},
        {"Scale", engine::Variant(2.5)},
        {"hue", engine::Variant(engine::Variant::Array{engine::Variant(0.5), engine::Variant(int64_t{1})})},
        {"ModelPos", engine::Variant(engine::Variant::Array{})},  // empty: left alone
        {"isIdle2", engine::Variant(std::string("yes"))},         // does not fit a bool
        {"unknown", engine::Variant(int64_t{1})},
    });
    EXPECT_EQ(row->ID, 12);
    EXPECT_EQ(row->Model, "staff");
    EXPECT_FLOAT_EQ(row->Scale, 2.5f);
    // The list mixes a floating-point and an integer element; both are converted to the float type
    // of the field.
    EXPECT_EQ(row->hue, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_TRUE(row->ModelPos.empty());
    EXPECT_FALSE(row->isIdle2);
    EXPECT_TRUE(Logged("Model : staff"));
    EXPECT_TRUE(Logged("the value of isIdle2 does not fit a bool"));
}

TEST_F(ConfMgrTest, TheWholeTableFileIsHandedOverAsTextOrMissing) {
    // The content is deliberately not a table: these calls hand over the raw text and need no load
    // beforehand.
    PlaceTable<PoolCacheConfig>("whole text");
    // Starts with a value that is neither the file's text nor empty, so a callback that never ran
    // cannot pass for a missing file.
    std::optional<std::string> got = "unset";
    ConfMgr::Instance()->getDataConfig(PoolCacheConfig{}, [&](const std::optional<std::string>& t) { got = t; });
    EXPECT_EQ(got, "whole text");
    ConfMgr::Instance()->getDataConfig(ModelInfo{}, [&](const std::optional<std::string>& t) { got = t; });
    EXPECT_EQ(got, std::nullopt);
    EXPECT_TRUE(Logged("path = " + ConfMgr::WholeFile(VelaUtils::TypeOf<ModelInfo>()) + " - 文件是否存在: false"));
    std::string text = "unset";
    ConfMgr::Instance()->getDataConfig<ModelInfo>([&](const std::string& t) { text = t; });
    // This overload passes a plain string, so a missing file arrives as empty text; the overload
    // above reports it as nullopt.
    EXPECT_EQ(text, "");
    EXPECT_TRUE(Logged(" - False"));
    ConfMgr::Instance()->getDataConfig<PoolCacheConfig>([&](const std::string& t) { text = t; });
    EXPECT_EQ(text, "whole text");
    EXPECT_TRUE(Logged(" - True"));
}

// On Android and iPhone the table of ModelInfo is looked up as modelinfo.txt (the whole
// packaged path lower-cased); elsewhere as ModelInfo.txt.
class ConfMgrNameTest : public ConfMgrTest, public ::testing::WithParamInterface<engine::RuntimePlatform> {
protected:
    // Puts the test parameter into the engine options in place of the platform chosen by the base
    // fixture's constructor.
    void Customize(engine::EngineOptions& options) override { options.platform = GetParam(); }
};

TEST_P(ConfMgrNameTest, TablesAreFoundInThePackageUnderThePlatformsName) {
    const bool lower =
        GetParam() == engine::RuntimePlatform::Android || GetParam() == engine::RuntimePlatform::IPhonePlayer;
    const std::string packaged = lower ? "tables/modelinfo.txt" : "tables/ModelInfo.txt";
    EXPECT_EQ(ConfMgr::AbsFile(VelaUtils::TypeOf<ModelInfo>()), packaged);
    // Written into the package and not through PlaceTable, so the place searched first is empty
    // and the loader has to fall back to the packaged name.
    WriteFile((root / "package" / "assets" / packaged).string(), TableFile({{"8", InfoRow(8)}}));
    ASSERT_TRUE(Load());
    EXPECT_NE(ConfMgr::Get<ModelInfo>(8), nullptr);
}

// The last argument names each test after its platform. Such names must be unique and may contain
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Platforms, ConfMgrNameTest,
                         ::testing::Values(engine::RuntimePlatform::Android, engine::RuntimePlatform::IPhonePlayer,
                                           engine::RuntimePlatform::LinuxPlayer),
                         [](const auto& info) { return std::string(engine::RuntimePlatformName(info.param)); });

}  // namespace
}  // namespace noxtest
