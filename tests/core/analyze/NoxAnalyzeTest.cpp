// The timing profiler: nested timings and the CSV they give, repeated children, the empty tag,
// Reset, Flush and FlushAll, Stop with nothing open, tags that try to leave the folder, names
// that need quoting, an action started under itself, and a write failure.
#include "core/analyze/NoxAnalyze.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "support/EngineFixture.h"

namespace {

using VelaAnalyze::NoxAnalyze;

class NoxAnalyzeTest : public noxtest::EngineTest {
protected:
    void TearDown() override {
        NoxAnalyze::Release();
        EngineTest::TearDown();
    }
    std::filesystem::path Folder() { return root / "data" / "NoxAnalyze"; }
    // The files in the folder, by name.
    std::vector<std::string> Files() {
        std::vector<std::string> out;
        if (!std::filesystem::exists(Folder())) return out;
        for (const auto& e : std::filesystem::directory_iterator(Folder())) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    std::string Read(const std::string& prefix) {
        for (const std::string& name : Files())
            if (name.rfind(prefix + "_", 0) == 0) {
                std::ifstream in(Folder() / name, std::ios::binary);
                std::stringstream s;
                s << in.rdbuf();
                return s.str();
            }
        return "<no file>";
    }
};

TEST_F(NoxAnalyzeTest, NestedTimingsGiveOneRowPerActionIndentedByDepth) {
    NoxAnalyze::Start("boot", "load");
    Frames(1);
    NoxAnalyze::Start("boot", "parse");
    Frames(2);
    NoxAnalyze::Stop("boot");  // parse: 2 frames
    NoxAnalyze::Start("boot", "parse");
    Frames(1);
    NoxAnalyze::Stop("boot");  // parse again: 1 frame
    Frames(1);
    NoxAnalyze::Stop("boot");  // load: 5 frames
    NoxAnalyze::Stop("boot");  // nothing open: ignored
    EXPECT_TRUE(NoxAnalyze::Flush("boot"));
    // Frames are 1/30 s apart on the simulated wall clock: 33 or 34 ms each, truncated per step.
    const std::string csv = Read("boot");
    std::istringstream lines(csv);
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);) rows.push_back(line);
    ASSERT_EQ(rows.size(), 3u) << csv;
    EXPECT_EQ(rows[0], "FuncName,FirstUse(ms),AverageUse(ms),TotalUse(ms),Calls");
    auto* none = NoxAnalyze::Instance()->FindTask("boot");
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(rows[1].rfind("\"load\",", 0), 0u) << rows[1];
    EXPECT_EQ(rows[1].substr(rows[1].size() - 2), ",1");
    EXPECT_EQ(rows[2].rfind("\" parse\",", 0), 0u) << rows[2];
    EXPECT_EQ(rows[2].substr(rows[2].size() - 2), ",2");
    // parse: first 66 or 67, total 100, average 50.
    EXPECT_NE(rows[2].find(",50,100,2"), std::string::npos) << rows[2];
    NoxAnalyze::Stop("boot");  // the task is gone: nothing
    EXPECT_EQ(NoxAnalyze::Instance()->FindTask("boot"), nullptr);
}

TEST_F(NoxAnalyzeTest, ResetMakesTheNextActionTheRootAndAnEmptyTagIsNone) {
    NoxAnalyze::Start("", "old");
    NoxAnalyze::Start("", "child");
    NoxAnalyze::Reset("");
    NoxAnalyze::Start("", "fresh");
    NoxAnalyze::Stop("");
    NoxAnalyze::Start("empty", "x");
    NoxAnalyze::Reset("empty");  // no root: an empty file
    EXPECT_TRUE(NoxAnalyze::FlushAll());
    const std::string none = Read("None");
    EXPECT_NE(none.find("\"fresh\""), std::string::npos) << none;
    EXPECT_EQ(none.find("old"), std::string::npos) << none;
    EXPECT_EQ(Read("empty"), "");
    EXPECT_EQ(NoxAnalyze::Instance()->FindTask(""), nullptr);
}

TEST_F(NoxAnalyzeTest, TagsStayOneFileNameInTheFolderAndNamesAreQuoted) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"../escape", ".._escape"}, {"a/b\\c:d", "a_b_c_d"}, {"..", "__"}, {"line\nbreak", "line_break"}, {"ok", "ok"}};
    for (const auto& [tag, want] : cases) EXPECT_EQ(NoxAnalyze::FileComponent(tag), want) << tag;
    NoxAnalyze::Start("../escape", "say \"hi\", then go");
    NoxAnalyze::Stop("../escape");
    EXPECT_TRUE(NoxAnalyze::Flush("../escape"));
    EXPECT_FALSE(std::filesystem::exists(root / "data" / "escape"));
    const std::string csv = Read(".._escape");
    EXPECT_NE(csv.find("\"say \"\"hi\"\", then go\",0,0,0,1"), std::string::npos) << csv;
}

TEST_F(NoxAnalyzeTest, AnActionStartedUnderItselfIsWrittenOnce) {
    NoxAnalyze::Start("loop", "a");
    NoxAnalyze::Start("loop", "b");
    NoxAnalyze::Start("loop", "a");  // a under b under a
    NoxAnalyze::Stop("loop");
    NoxAnalyze::Stop("loop");
    NoxAnalyze::Stop("loop");
    EXPECT_TRUE(NoxAnalyze::Flush("loop"));
    const std::string csv = Read("loop");
    EXPECT_EQ(csv, "FuncName,FirstUse(ms),AverageUse(ms),TotalUse(ms),Calls\n\"a\",0,0,0,2\n\" b\",0,0,0,1\n") << csv;
}

TEST_F(NoxAnalyzeTest, AWriteFailureIsLoggedAndTheRestAreStillWritten) {
    NoxAnalyze::Start("good", "x");
    NoxAnalyze::Start("bad", "y");
    // A folder in the way of the file "bad_<stamp>.csv" cannot be opened as a file.
    NoxAnalyze::Instance();
    std::filesystem::create_directories(Folder());
    const std::time_t seconds = static_cast<std::time_t>(engine::Time::WallClockMilliseconds() / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%I-%M-%S", &local);
    std::filesystem::create_directories(Folder() / ("bad_" + std::string(stamp) + ".csv"));
    EXPECT_FALSE(NoxAnalyze::Release());
    EXPECT_TRUE(HasLog(engine::LogType::Error, "NoxAnalyze: cannot write"));
    EXPECT_NE(Read("good"), "<no file>");
}

}  // namespace
