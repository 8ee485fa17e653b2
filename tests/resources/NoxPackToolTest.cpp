// The nox-pack tool: pack a folder, list it, extract it, and refuse entries that climb out.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ResourcesFixture.h"

namespace fs = std::filesystem;
using namespace noxtest;

namespace {

class NoxPackToolTest : public EngineTest {
protected:
    int Run(const std::string& args) {
        const std::string tool = std::string(NOX_BINARY_DIR) + "/tools/nox-pack";
        const std::string command = "'" + tool + "' " + args + " > '" + (root / "out.txt").string() + "' 2>&1";
        int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Output() {
        Bytes b = ReadFile(root / "out.txt");
        return std::string(b.begin(), b.end());
    }
    std::string Q(const fs::path& p) { return "'" + p.string() + "'"; }
};

TEST_F(NoxPackToolTest, PackListAndExtractRoundTrip) {
    WriteFile(root / "src" / "Main.lua", ToBytes("print(1)"));
    WriteFile(root / "src" / "ui" / "login.lua", ToBytes("login"));
    ASSERT_EQ(Run("pack " + Q(root / "src") + " " + Q(root / "out" / "scripts.pkg")), 0) << Output();
    ASSERT_EQ(Run("list " + Q(root / "out" / "scripts.pkg")), 0) << Output();
    // Sub-folders come before a folder's own files.
    EXPECT_EQ(Output(), "ui/login.lua\t16\t5\nmain.lua\t21\t8\n");
    ASSERT_EQ(Run("extract " + Q(root / "out" / "scripts.pkg") + " " + Q(root / "x")), 0) << Output();
    EXPECT_EQ(ReadFile(root / "x" / "main.lua"), ToBytes("print(1)"));
    EXPECT_EQ(ReadFile(root / "x" / "ui" / "login.lua"), ToBytes("login"));
}

TEST_F(NoxPackToolTest, ExtractRefusesEntriesOutsideTheFolder) {
    WriteFile(root / "bad.pkg", ArchiveImage::Build({{"../evil.txt", ToBytes("e")},
                                                     {"/abs.txt", ToBytes("a")},
                                                     {"ok.txt", ToBytes("ok")}}).bytes);
    EXPECT_EQ(Run("extract " + Q(root / "bad.pkg") + " " + Q(root / "x")), 1);
    EXPECT_FALSE(fs::exists(root / "evil.txt"));
    EXPECT_EQ(ReadFile(root / "x" / "ok.txt"), ToBytes("ok"));
}

TEST_F(NoxPackToolTest, BadArchivesAndUsageFail) {
    WriteFile(root / "junk.pkg", ToBytes("not an archive at all"));
    EXPECT_EQ(Run("list " + Q(root / "junk.pkg")), 1);
    EXPECT_EQ(Run("list " + Q(root / "none.pkg")), 1);
    EXPECT_EQ(Run("pack " + Q(root / "no-folder") + " " + Q(root / "o.pkg")), 1);
    EXPECT_EQ(Run("frobnicate"), 2);
}

}  // namespace
