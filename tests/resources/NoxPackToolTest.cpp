// The nox-pack tool: pack a folder, list it, extract it, refuse entries that climb out or
// would be written through a link, and its command line.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ResourcesFixture.h"

namespace fs = std::filesystem;
using namespace noxtest;

namespace {

// The tests run the built nox-pack program through the shell and judge it by its exit code, its
// two output streams and the files it leaves. Code 0 means done, 1 that the work failed or was
// only partly done, 2 that the command line was wrong. Each Run overwrites the captured streams,
// so Output and Errors must be read before the next one.
class NoxPackToolTest : public EngineTest {
protected:
    // The arguments reach the shell as written, so paths in them go through Q first.
    int Run(const std::string& args) {
        const std::string tool = std::string(NOX_BINARY_DIR) + "/tools/nox-pack";
        const std::string command = "'" + tool + "' " + args + " > '" + (root / "out.txt").string() + "' 2> '" +
                                    (root / "err.txt").string() + "'";
        int status = std::system(command.c_str());
        // The call returns a wait status, not an exit code. The -1 marks a shell that did not exit
        // normally and cannot be mistaken for a real code, which lies in 0..255.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // What the last run wrote on standard output (the engine log among it) and on standard error.
    std::string Output() {
        Bytes b = ReadFile(root / "out.txt");
        return std::string(b.begin(), b.end());
    }
    std::string Errors() {
        Bytes b = ReadFile(root / "err.txt");
        return std::string(b.begin(), b.end());
    }
    // Single quotes keep spaces and other shell characters literal; the path itself must not
    // contain a single quote.
    std::string Q(const fs::path& p) { return "'" + p.string() + "'"; }
};

TEST_F(NoxPackToolTest, PackListAndExtractRoundTrip) {
    WriteFile(root / "src" / "Main.lua", ToBytes("print(1)"));
    WriteFile(root / "src" / "ui" / "login.lua", ToBytes("login"));
    // The test does not create the "out" folder itself; pack has to manage without it.
    ASSERT_EQ(Run("pack " + Q(root / "src") + " " + Q(root / "out" / "scripts.pkg")), 0) << Output();
    // Each listed line is path, position and size, split by tabs: login's 5 bytes start at 16, so
    // main.lua follows at 21.
    ASSERT_EQ(Run("list " + Q(root / "out" / "scripts.pkg")), 0) << Output();
    // Sub-folders come before a folder's own files.
    EXPECT_EQ(Output(), "ui/login.lua\t16\t5\nmain.lua\t21\t8\n");
    ASSERT_EQ(Run("extract " + Q(root / "out" / "scripts.pkg") + " " + Q(root / "x")), 0) << Output();
    // Main.lua comes back under its stored, lower-cased name.
    EXPECT_EQ(ReadFile(root / "x" / "main.lua"), ToBytes("print(1)"));
    EXPECT_EQ(ReadFile(root / "x" / "ui" / "login.lua"), ToBytes("login"));
}

TEST_F(NoxPackToolTest, ExtractRefusesEntriesOutsideTheFolder) {
    // Seen from the destination x, "../evil.txt" would land directly in the root, where the check
    // below looks for it.
    WriteFile(root / "bad.pkg", ArchiveImage::Build({{"../evil.txt", ToBytes("e")},
                                                     {"/abs.txt", ToBytes("a")},
                                                     {"ok.txt", ToBytes("ok")}}).bytes);
    EXPECT_EQ(Run("extract " + Q(root / "bad.pkg") + " " + Q(root / "x")), 1);
    EXPECT_FALSE(fs::exists(root / "evil.txt"));
    // Refusal is per entry: the exit code is 1, yet the harmless entry after the bad ones is still
    // extracted.
    EXPECT_EQ(ReadFile(root / "x" / "ok.txt"), ToBytes("ok"));
}

TEST_F(NoxPackToolTest, BadArchivesAndUsageFail) {
    // This text is 21 bytes, longer than the head, so it is not turned away for being too short.
    WriteFile(root / "junk.pkg", ToBytes("not an archive at all"));
    EXPECT_EQ(Run("list " + Q(root / "junk.pkg")), 1);
    EXPECT_EQ(Run("list " + Q(root / "none.pkg")), 1);
    EXPECT_EQ(Run("pack " + Q(root / "no-folder") + " " + Q(root / "o.pkg")), 1);
    // Bad usage gives 2, which lets a script tell it from the failed work above.
    EXPECT_EQ(Run("frobnicate"), 2);
}

TEST_F(NoxPackToolTest, HelpGoesToStandardOutputAndBadUsageIsNamedBeforeTheUsage) {
    // Asking for help wins even after a command that lacks its arguments.
    for (const char* help : {"--help", "-h", "list --help"}) {
        EXPECT_EQ(Run(help), 0) << help;
        // Position 0 means that nothing, not even a log line, is printed before the usage.
        EXPECT_EQ(Output().find("usage: nox-pack pack <folder> <archive>"), 0u) << help << Output();
        EXPECT_EQ(Errors(), "") << help;
    }
    struct Case {
        std::string args, said;
    };
    // An unknown option is named as such, even where a command and its archive are otherwise
    // complete.
    const std::vector<Case> cases = {
        {"", "no command given"},
        {"frobnicate", "unknown command \"frobnicate\""},
        {"--verbose", "unknown option \"--verbose\""},
        {"list --verbose a.pkg", "unknown option \"--verbose\""},
        {"pack onlyone", "pack needs <folder> <archive>"},
        {"list", "list needs <archive>"},
        {"list a.pkg b.pkg", "list needs <archive>"},
        {"extract a.pkg", "extract needs <archive> <folder>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.args), 2) << c.args;
        const std::string err = Errors();
        const size_t said = err.find("nox-pack: " + c.said), usage = err.find("usage: nox-pack");
        EXPECT_NE(said, std::string::npos) << c.args << ": " << err;
        // This check is needed besides the order check: npos is the largest value, so a missing
        // usage would still compare as later.
        EXPECT_NE(usage, std::string::npos) << c.args;
        EXPECT_LT(said, usage) << c.args;
        EXPECT_EQ(Output(), "") << c.args;
    }
}

TEST_F(NoxPackToolTest, ExtractNeverWritesThroughALinkAlreadyInTheFolder) {
    // Links planted in the destination, pointing out of it: a folder and a file.
    const fs::path outside = root / "outside", dest = root / "x";
    // The content differs from what the archive holds for file.txt, so a write through the link
    // would show.
    WriteFile(outside / "target.txt", ToBytes("keep"));
    fs::create_directories(dest / "deep");
    fs::create_directory_symlink(outside, dest / "linked");
    // This link sits below a real folder, so checking only the first part of an entry's path would
    // miss it.
    fs::create_directory_symlink(outside, dest / "deep" / "linked");
    // Here the link is at the entry's own place; opening it for writing would follow it and
    // overwrite target.txt.
    fs::create_symlink(outside / "target.txt", dest / "file.txt");
    WriteFile(root / "a.pkg", ArchiveImage::Build({{"linked/evil.txt", ToBytes("e")},
                                                   {"deep/linked/evil2.txt", ToBytes("e")},
                                                   {"file.txt", ToBytes("over")},
                                                   {"ok.txt", ToBytes("ok")},
                                                   {"deep/fine.txt", ToBytes("fine")}})
                                  .bytes);
    EXPECT_EQ(Run("extract " + Q(root / "a.pkg") + " " + Q(dest)), 1);
    // Nothing written outside, the link targets untouched, the safe entries written.
    EXPECT_EQ(ReadFile(outside / "target.txt"), ToBytes("keep"));
    std::vector<fs::path> outsideFiles;
    for (const auto& e : fs::directory_iterator(outside)) outsideFiles.push_back(e.path().filename());
    // Comparing the whole listing catches a stray file under any name, not just evil.txt and
    // evil2.txt.
    EXPECT_EQ(outsideFiles, std::vector<fs::path>{"target.txt"});
    // The link is left as it was, not replaced by a regular file.
    EXPECT_TRUE(fs::is_symlink(dest / "file.txt"));
    EXPECT_EQ(ReadFile(dest / "ok.txt"), ToBytes("ok"));
    // A folder that contains a link is not barred itself; only paths that pass through the link
    // are.
    EXPECT_EQ(ReadFile(dest / "deep" / "fine.txt"), ToBytes("fine"));
    // Each refused entry has its warning in the log and is reported on standard error.
    const std::string out = Output(), err = Errors();
    for (const char* warning : {"[Warning] archive entry \"linked/evil.txt\" not extracted: a symbolic link is on its path",
                                "[Warning] archive entry \"deep/linked/evil2.txt\" not extracted: a symbolic link is on its path",
                                "[Warning] archive entry \"file.txt\" not extracted: a symbolic link is at its place"})
        EXPECT_NE(out.find(warning), std::string::npos) << warning << "\n" << out;
    EXPECT_NE(err.find("nox-pack: 3 of 5 entries not extracted"), std::string::npos) << err;
}

}  // namespace
