#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "FileTestUtil.h"
#include "core/io/FileUtils.h"
#include "core/scene/GameUtil.h"
#include "support/EngineFixture.h"

namespace fs = std::filesystem;
using VelaUtils::FileUtils;
using LauncherFiles = VelaCommon::Utils::FileUtils;
using Strings = std::vector<std::string>;

using noxtest::ReadFileText;
using noxtest::WriteFileText;

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override { root = noxtest::MakeTempDir("fileutils"); }
    void TearDown() override { fs::remove_all(root); }
    std::string P(const std::string& rel) const { return (root / rel).string(); }
    fs::path root;
};

}  // namespace

// One table for the path helpers: operation, input, expected (nullopt = no result).
TEST(FileUtilsPaths, NameHelpersFollowTheirPatterns) {
    struct Case {
        const char* op;
        std::string in;
        std::optional<std::string> want;
    };
    const Case cases[] = {
        {"GetExName", "dir/a.b.txt", "txt"},
        {"GetExName", "dir/a.txt", "txt"},
        {"GetExName", "dir/name", "me"},  // the look-behind's "." is any character
        {"GetExName", "dir/ab", std::nullopt},
        {"GetExName", "name.txt", std::nullopt},
        {"GetExName", "a\\b\\c.png", "png"},
        {"GetExName", "x/y.", std::nullopt},
        {"GetFileName", "a/b/c.txt", "c.txt"},
        {"GetFileName", "a\\b\\c.txt", "c.txt"},
        {"GetFileName", "c.txt", std::nullopt},
        {"GetFileName", "a/b/", std::nullopt},
        {"RemoveExName", "dir/a.b.txt", "dir/a"},
        {"RemoveExName", "a.b/c.txt", "a"},
        {"RemoveExName", "name", "name"},
        {"getFilePath", "a\\b\\c.txt", "a/b"},
        {"getFilePath", "name", "name"},
        {"getFilePath", "/x/y/", "/x/y"},
        {"GetDirectoryName", "a/b/c", "a/b"},
        {"GetDirectoryName", "a\\b/c", "a\\b"},
        {"GetFullPath", "root|sub\\f.txt", "root/sub/f.txt"},
        {"GetFullPath", "root/|f", "root/f"},
        {"GetFullPath", "root|/abs/f", "/abs/f"},
        {"GetFullPath", "|f", "f"},
        {"GetFullPath", "a\\b|", "a/b"},
    };
    for (const Case& c : cases) {
        std::string op = c.op;
        std::optional<std::string> got;
        if (op == "GetExName") got = FileUtils::GetExName(c.in);
        if (op == "GetFileName") got = FileUtils::GetFileName(c.in);
        if (op == "RemoveExName") got = FileUtils::RemoveExName(c.in);
        if (op == "getFilePath") got = FileUtils::getFilePath(c.in);
        if (op == "GetDirectoryName") got = FileUtils::GetDirectoryName(c.in);
        if (op == "GetFullPath") {
            size_t bar = c.in.find('|');
            got = FileUtils::GetFullPath(c.in.substr(0, bar), c.in.substr(bar + 1));
        }
        EXPECT_EQ(got, c.want) << op << "(" << c.in << ")";
    }
    EXPECT_THROW(FileUtils::GetDirectoryName("name"), std::invalid_argument);
    EXPECT_EQ(FileUtils::GetFirstMatch("id=42;", R"((?<=id=)\d+)"), "42");
    EXPECT_EQ(FileUtils::GetFirstMatch("abc", "x*"), std::nullopt);  // an empty match is no match
}

TEST(FileUtilsBase64, PassThroughRuleIsPinned) {
    // Valid Base64 already: left as it is (stored files depend on it).
    EXPECT_EQ(FileUtils::ToBase64String("abcd"), "abcd");
    EXPECT_EQ(FileUtils::FromBase64String("hello!"), "hello!");
    EXPECT_EQ(FileUtils::ToBase64String(""), "");
    EXPECT_EQ(FileUtils::ToBase64String("hello"), "aGVsbG8=");
    EXPECT_EQ(FileUtils::FromBase64String("aGVsbG8="), "hello");
    // Padding and white space as the platform's converter reads them.
    EXPECT_TRUE(FileUtils::IsBase64Formatted("aGVs\r\nbG8="));
    EXPECT_FALSE(FileUtils::IsBase64Formatted("aGVsbG8"));
    EXPECT_FALSE(FileUtils::IsBase64Formatted("aG=sbG8="));
    EXPECT_FALSE(FileUtils::IsBase64Formatted("aGVsbG8*"));
    for (std::string t : {"x", "hello world", "配置 {\"a\":1}", "ab!"}) {
        ASSERT_FALSE(FileUtils::IsBase64Formatted(t)) << t;
        EXPECT_EQ(FileUtils::FromBase64String(FileUtils::ToBase64String(t)), t);
        EXPECT_EQ(LauncherFiles::FromBase64String(FileUtils::ToBase64String(t)), t);
    }
}

TEST_F(FileUtilsTest, LoadAndSave) {
    EXPECT_EQ(FileUtils::LoadFile(P("missing.txt")), "");
    EXPECT_EQ(FileUtils::LoadByteFile(P("missing.bin")), std::nullopt);

    FileUtils::SaveFile(P("deep/er/x.txt"), "x");
    EXPECT_EQ(ReadFileText(root / "deep/er/x.txt"), "x\n");
    EXPECT_EQ(FileUtils::LoadFile(P("deep/er/x.txt")), "x\n");

    FileUtils::SaveFileByByte(P("b/bytes.bin"), {0, 1, 2});
    LauncherFiles::WriteAllBytes(P("c/bytes.bin"), {3});
    EXPECT_EQ(FileUtils::LoadByteFile(P("b/bytes.bin")), (std::vector<uint8_t>{0, 1, 2}));
    EXPECT_EQ(FileUtils::LoadByteFile(P("c/bytes.bin")), (std::vector<uint8_t>{3}));

    WriteFileText(root / "bom8.txt", "\xEF\xBB\xBFok");
    WriteFileText(root / "bom16.txt", std::string("\xFF\xFEo\0k\0", 6));
    EXPECT_EQ(FileUtils::LoadFile(P("bom8.txt")), "ok");
    EXPECT_EQ(FileUtils::LoadFile(P("bom16.txt")), "ok");

    FileUtils::ListSaveFile(P("list.txt"), {"a", "b"});
    EXPECT_EQ(ReadFileText(root / "list.txt"), "a\nb\n");
    FileUtils::ListSaveFile(P("list.txt"), {"c"});  // exists: unchanged
    EXPECT_EQ(ReadFileText(root / "list.txt"), "a\nb\n");
    FileUtils::ListSaveFile(P("none.txt"), {});
    EXPECT_FALSE(fs::exists(root / "none.txt"));
    EXPECT_THROW(FileUtils::ListSaveFile(P("nofolder/list.txt"), {"a"}), fs::filesystem_error);
}

TEST_F(FileUtilsTest, FolderCreationAndClearing) {
    WriteFileText(root / "blocker", "file");
    FileUtils::RecursionCreateFolder(P("blocker/"));  // a file of the folder's name goes
    EXPECT_TRUE(fs::is_directory(root / "blocker"));
    FileUtils::CheckFileSavePath(P("p\\q/r.txt"));
    EXPECT_TRUE(fs::is_directory(root / "p/q"));
    WriteFileText(root / "full/a.txt", "a");
    FileUtils::ClearDirection(P("full"));
    EXPECT_TRUE(fs::is_directory(root / "full"));
    EXPECT_TRUE(fs::is_empty(root / "full"));
    FileUtils::DelFile(P("missing"));
    EXPECT_FALSE(FileUtils::IsFileExists(P("full")));
    EXPECT_TRUE(FileUtils::IsDirectoryExists(P("full")));
}

TEST_F(FileUtilsTest, DeleteFilesKeepsBootAndDollarFolders) {
    WriteFileText(root / "top/a.txt", "a");
    WriteFileText(root / "top/Boot/keep.txt", "k");
    WriteFileText(root / "top/sub/b.txt", "b");
    EXPECT_FALSE(FileUtils::DeleteFiles(P("top")));  // Boot stays, so top cannot go
    EXPECT_FALSE(fs::exists(root / "top/a.txt"));
    EXPECT_FALSE(fs::exists(root / "top/sub"));
    EXPECT_TRUE(fs::exists(root / "top/Boot/keep.txt"));

    WriteFileText(root / "Boot2/x/y.txt", "y");
    EXPECT_FALSE(FileUtils::DeleteFiles(P("Boot2")));  // every sub-folder path contains "Boot"
    EXPECT_TRUE(fs::exists(root / "Boot2/x/y.txt"));

    WriteFileText(root / "plain/s/t.txt", "t");
    EXPECT_TRUE(FileUtils::DeleteFiles(P("plain")));
    EXPECT_FALSE(fs::exists(root / "plain"));
    EXPECT_FALSE(FileUtils::DeleteFiles(P("plain")));
}

TEST_F(FileUtilsTest, WalksWithIncludeAndExcludeSuffixes) {
    WriteFileText(root / "w/a.TXT", "");
    WriteFileText(root / "w/b.bin", "");
    WriteFileText(root / "w/s/c.txt", "");
    WriteFileText(root / "w/only/skip.meta", "");
    fs::create_directories(root / "w/empty");
    const std::string w = P("w");

    Strings all;
    FileUtils::searchAllFiles(w, all, nullptr);
    EXPECT_EQ(all, (Strings{w + "/only/skip.meta", w + "/s/c.txt", w + "/a.TXT", w + "/b.bin"}));

    Strings none, txtGame, txtLauncher;
    Strings empty;
    FileUtils::searchAllFiles(w, none, &empty);
    EXPECT_TRUE(none.empty());
    Strings include{".txt"};
    FileUtils::searchAllFiles(w, txtGame, &include);
    LauncherFiles::searchAllFiles(w, txtLauncher, &include);
    EXPECT_EQ(txtGame, (Strings{w + "/s/c.txt", w + "/a.TXT"}));  // game side ignores case
    EXPECT_EQ(txtLauncher, (Strings{w + "/s/c.txt"}));

    Strings files, emptyFolders;
    Strings exclude{".meta"};
    FileUtils::getAllFiles(w, files, &emptyFolders, &exclude);
    EXPECT_EQ(files, (Strings{w + "/s/c.txt", w + "/a.TXT", w + "/b.bin"}));
    EXPECT_EQ(emptyFolders, (Strings{w + "/empty"}));  // "only" had a file before exclusion

    EXPECT_EQ(FileUtils::GetDirectoryFilesByEx(w, "bin"), (Strings{w + "/b.bin"}));
    EXPECT_EQ(FileUtils::GetDirectoryFiles(w, "bin"), (Strings{w + "/a.TXT"}));
    EXPECT_EQ(FileUtils::GetAllFilesExcept(w, "meta"), (Strings{w + "/a.TXT", w + "/b.bin", w + "/s/c.txt"}));
    EXPECT_EQ(FileUtils::GetSubFolders(w), (Strings{w + "/empty", w + "/only", w + "/s"}));
    EXPECT_EQ(FileUtils::GetSubFolders(P("nope")), std::nullopt);
    EXPECT_EQ(FileUtils::GetDirectoryFiles(P("nope"), "x"), std::nullopt);
    EXPECT_THROW(FileUtils::GetSubFilesExcept(P("nope"), "x"), fs::filesystem_error);
}

TEST_F(FileUtilsTest, WalksDoNotFollowSymbolicLinks) {
    WriteFileText(root / "outside/secret.txt", "s");
    WriteFileText(root / "w/a.txt", "a");
    fs::create_directory_symlink(root / "outside", root / "w/link");
    fs::create_directory_symlink(root / "w", root / "w/loop");
    Strings files;
    FileUtils::getAllFiles(P("w"), files, nullptr, nullptr);
    EXPECT_EQ(files, (Strings{P("w") + "/a.txt", P("w") + "/link", P("w") + "/loop"}));
    EXPECT_TRUE(FileUtils::DeleteFiles(P("w")));
    EXPECT_TRUE(fs::exists(root / "outside/secret.txt"));
}

TEST_F(FileUtilsTest, CopiesKeepTheTreeShape) {
    WriteFileText(root / "src/a.txt", "a");
    WriteFileText(root / "src/Sub/B.TXT", "b");
    WriteFileText(root / "src/skip.meta", "m");
    fs::create_directories(root / "src/Empty");
    Strings exclude{".meta"};
    FileUtils::CopyFiles(P("src/"), P("dst/"), &exclude);
    EXPECT_EQ(ReadFileText(root / "dst/Sub/B.TXT"), "b");
    EXPECT_TRUE(fs::is_directory(root / "dst/Empty"));
    EXPECT_FALSE(fs::exists(root / "dst/skip.meta"));

    FileUtils::CopyFilesToLower(P("src/"), P("low/"), &exclude);
    EXPECT_EQ(ReadFileText(root / "low/sub/b.txt"), "b");
    EXPECT_TRUE(fs::is_directory(root / "low/empty"));

    FileUtils::CopyFolder(P("src"), P("copy/"));
    EXPECT_EQ(ReadFileText(root / "copy/Sub/B.TXT"), "b");
    FileUtils::CutFolder(P("src"), P("cut/"));
    EXPECT_EQ(ReadFileText(root / "cut/a.txt"), "a");
    EXPECT_FALSE(fs::exists(root / "src/a.txt"));
    EXPECT_TRUE(fs::is_directory(root / "src/Sub"));  // source folders stay
}

class AssetFolderTest : public noxtest::EngineTest {};

TEST_F(AssetFolderTest, CreateAssetFolderSitsBesideTheDataFolder) {
    // The data folder is the package folder; its parent gets the new folder.
    FileUtils::CreateAssetFolder("Assets/Made");
    EXPECT_TRUE(fs::is_directory(root / "Assets/Made"));
}

TEST(LauncherFileUtils, ScramblerIsTheGameSidesOwn) {
    const std::string plain = "uid=42&ts=1767225600";
    std::string scrambled = LauncherFiles::passport_encrypt(plain, "k3y");
    EXPECT_EQ(GameUtil::passport_decrypt(scrambled, "k3y"), plain);
    EXPECT_EQ(LauncherFiles::passport_decrypt(GameUtil::passport_encrypt(plain, "k3y"), "k3y"), plain);
    EXPECT_EQ(LauncherFiles::passport_key(LauncherFiles::passport_key("abc", "k"), "k"), "abc");
    EXPECT_EQ(LauncherFiles::Md5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_THROW(LauncherFiles::passport_decrypt("not base64!", "k3y"), std::invalid_argument);
}
