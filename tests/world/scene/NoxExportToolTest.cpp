// The nox-export command: its usage, a table and an object exported, and the exit statuses of
// a failed export and of a bad command line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>

#include "ExportFixture.h"

namespace noxtest {
namespace {

using Strings = std::vector<std::string>;

// Runs the built exporter as a child process through the shell and judges it by exit status,
// captured output and the files it leaves. Run overwrites out.txt and err.txt under root at each
// call, so Out and Err tell of the latest run and must be read before the next one.
class NoxExportToolTest : public ExportTest {
protected:
    int Run(const std::string& args) {
        const std::string tool = std::string(NOX_BINARY_DIR) + "/tools/nox-export";
        const std::string command = "'" + tool + "' " + args + " > '" + (root / "out.txt").string() + "' 2> '" +
                                    (root / "err.txt").string() + "'";
        // std::system returns a wait status, not the exit code. A shell that did not exit normally
        // gives -1, which matches none of the expected 0, 1 and 2.
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Out() const { return ReadFile((root / "out.txt").string()); }
    std::string Err() const { return ReadFile((root / "err.txt").string()); }
    // Quotes keep spaces and $ in a path away from the shell; p must not hold a single quote
    // itself.
    static std::string Q(const std::string& p) { return "'" + p + "'"; }
};

TEST_F(NoxExportToolTest, HelpPrintsTheUsageAndTheTwoExportsWrite) {
    EXPECT_EQ(Run("--help"), 0);
    EXPECT_NE(Out().find("usage: nox-export list|obj <path> [--override]"), std::string::npos) << Out();
    EXPECT_EQ(Err(), "");

    const std::string table = Source("rows.json", R"([{"Id":"a","v":1}])");
    ASSERT_EQ(Run("list " + Q(table)), 0) << Err();
    int32_t count = 0;
    EXPECT_EQ(ReadStrings(table + "_bin", count), (Strings{"a", R"({"Id":"a","v":1})"}));
    const std::string object = Source("obj.json", R"({"x":[1],"y":"t"})");
    ASSERT_EQ(Run("obj " + Q(object) + " --override"), 0) << Err();
    // With --override the export replaces obj.json itself instead of writing a "_bin" file beside
    // it. Values stay JSON text, so the string keeps its quotes.
    EXPECT_EQ(ReadStrings(object, count), (Strings{"[1]", R"("t")"}));
}

TEST_F(NoxExportToolTest, AFailedExportAndABadCommandLineExitNonZero) {
    EXPECT_EQ(Run("list " + Q((root / "none.json").string())), 1);
    EXPECT_NE(Err().find("not exported: 文件不存在"), std::string::npos) << Err();
    const std::string bad = Source("bad.json", "{\"not\": \"an array\"}");
    EXPECT_EQ(Run("list " + Q(bad)), 1);
    EXPECT_NE(Err().find("解析失败，可能是错误的JSon文件"), std::string::npos) << Err();
    EXPECT_FALSE(Exists(bad + "_bin"));
    // Nothing given, no path, an unknown command, one argument too many, an option without a path.
    // A failed export gives 1, so 2 shows the arguments were refused.
    for (const std::string& args : {std::string(), std::string("list"), std::string("copy ") + Q(bad),
                                    "list " + Q(bad) + " extra", std::string("obj --override")}) {
        SCOPED_TRACE(args);
        EXPECT_EQ(Run(args), 2);
        EXPECT_NE(Err().find("usage: nox-export"), std::string::npos) << Err();
    }
}

}  // namespace
}  // namespace noxtest
