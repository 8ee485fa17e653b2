// FileUtils::DeleteFiles reports what it could not delete: every path whose deletion failed
// is listed (and logged with its reason), the rest of the folder is still deleted, and the
// sub-folders kept on purpose ("$", "Boot") are told apart from failures.
//
// A deletion that fails for every user, root included, is made with paths that are too long
// for the system: folders nested (through directory descriptors) until the full path of a
// file or folder inside passes the path length limit, so removing or listing it by its path
// fails. Where the test runs without root, a folder without write permission is a second case.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <dirent.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "FileTestUtil.h"
#include "core/io/FileUtils.h"
#include "support/EngineFixture.h"

namespace fs = std::filesystem;
using VelaUtils::FileUtils;
using LauncherFiles = VelaCommon::Utils::FileUtils;
using Strings = std::vector<std::string>;

namespace {

// Removes dirfd/name and everything below it through descriptors, so a tree whose paths are
// too long for path-based calls can still be cleaned up.
void RemoveTreeAt(int dirfd, const std::string& name) {
    const int fd = openat(dirfd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    if (fd >= 0) {
        DIR* dir = fdopendir(fd);
        ASSERT_NE(dir, nullptr);
        std::vector<std::pair<std::string, bool>> entries;
        while (dirent* e = readdir(dir)) {
            const std::string n = e->d_name;
            if (n != "." && n != "..") entries.emplace_back(n, e->d_type == DT_DIR);
        }
        for (const auto& [n, isDir] : entries) {
            if (isDir) RemoveTreeAt(::dirfd(dir), n);
            else EXPECT_EQ(unlinkat(::dirfd(dir), n.c_str(), 0), 0) << n;
        }
        closedir(dir);
        EXPECT_EQ(unlinkat(dirfd, name.c_str(), AT_REMOVEDIR), 0) << name;
    } else {
        EXPECT_EQ(errno, ENOENT) << name;
    }
}

class FileUtilsDeleteFilesTest : public ::testing::Test {
protected:
    void SetUp() override { root = noxtest::MakeTempDir("deletefiles"); }
    void TearDown() override {
        chmod(root.c_str(), 0755);
        for (const fs::path& locked : lockedFolders) chmod(locked.c_str(), 0755);
        const int fd = open(root.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
        ASSERT_GE(fd, 0);
        RemoveTreeAt(fd, root.filename().string());
        close(fd);
    }
    std::string P(const std::string& rel) const { return (root / rel).string(); }

    // Folders below base, made through descriptors, until the deepest one's full path is
    // `length` characters long. Returns that path.
    std::string NestTo(const std::string& base, size_t length) {
        int fd = open(base.c_str(), O_RDONLY | O_DIRECTORY);
        EXPECT_GE(fd, 0);
        std::string path = base;
        while (path.size() < length) {
            const size_t room = length - path.size() - 1;  // minus the "/"
            // Whole 200-character names while a full one fits with room for a last short one.
            const size_t n = room >= 201 + 1 ? 200 : room;
            const std::string name(n, 'd');
            EXPECT_EQ(mkdirat(fd, name.c_str(), 0755), 0);
            const int next = openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY);
            EXPECT_GE(next, 0);
            close(fd);
            fd = next;
            path += "/" + name;
        }
        deepest = fd;
        return path;
    }
    void CreateAt(const std::string& name) {
        const int f = openat(deepest, name.c_str(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(f, 0) << name;
        close(f);
    }
    bool ExistsAt(const std::string& name) const { return faccessat(deepest, name.c_str(), F_OK, AT_SYMLINK_NOFOLLOW) == 0; }

    fs::path root;
    std::vector<fs::path> lockedFolders;
    int deepest = -1;
};

}  // namespace

TEST_F(FileUtilsDeleteFilesTest, PathsTooLongToDeleteAreReportedAndTheRestIsDeleted) {
    noxtest::WriteFileText(root / "tree/a.txt", "a");
    noxtest::WriteFileText(root / "tree/sub/b.txt", "b");
    // A folder whose path is 3990 characters: a short name inside still fits the limit, a
    // 200-character one does not.
    const std::string deep = NestTo(P("tree/sub"), 3990);
    static_assert(PATH_MAX == 4096);
    const std::string longName(200, 'f');
    CreateAt("s");
    CreateAt(longName);
    ASSERT_EQ(mkdirat(deepest, std::string(200, 'D').c_str(), 0755), 0);

    const VelaUtils::DeleteFilesResult result = FileUtils::DeleteFiles(P("tree"));
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.removed);
    // Files of a folder come before its sub-folders, each group in name order.
    EXPECT_EQ(result.failed, (Strings{deep + "/" + longName, deep + "/" + std::string(200, 'D')}));
    EXPECT_TRUE(result.kept.empty());
    // Everything that could go went; the folders above the failures stay, holding them.
    EXPECT_FALSE(fs::exists(root / "tree/a.txt"));
    EXPECT_FALSE(fs::exists(root / "tree/sub/b.txt"));
    EXPECT_FALSE(ExistsAt("s"));
    EXPECT_TRUE(ExistsAt(longName));
    EXPECT_TRUE(fs::is_directory(root / "tree/sub"));
    close(deepest);
}

TEST_F(FileUtilsDeleteFilesTest, AFileInAFolderWithoutWritePermissionIsReported) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop root; the long-path test covers root";
    noxtest::WriteFileText(root / "tree/open.txt", "o");
    noxtest::WriteFileText(root / "tree/locked/stays.txt", "s");
    noxtest::WriteFileText(root / "tree/locked/inner/x.txt", "x");
    lockedFolders.push_back(root / "tree/locked");
    ASSERT_EQ(chmod((root / "tree/locked").c_str(), 0555), 0);

    for (auto deleteFiles : {std::function(FileUtils::DeleteFiles), std::function(LauncherFiles::DeleteFiles)}) {
        const VelaUtils::DeleteFilesResult result = deleteFiles(P("tree"));
        EXPECT_FALSE(result);
        // inner's file goes (inner is writable), inner itself cannot leave the locked folder.
        EXPECT_EQ(result.failed, (Strings{P("tree/locked/stays.txt"), P("tree/locked/inner")}));
        EXPECT_TRUE(fs::exists(root / "tree/locked/stays.txt"));
        EXPECT_FALSE(fs::exists(root / "tree/locked/inner/x.txt"));
        EXPECT_FALSE(fs::exists(root / "tree/open.txt"));
    }
}

TEST_F(FileUtilsDeleteFilesTest, KeptFoldersAreNotFailuresAndAWholeDeleteReportsNothing) {
    noxtest::WriteFileText(root / "top/a.txt", "a");
    noxtest::WriteFileText(root / "top/Boot/keep.txt", "k");
    noxtest::WriteFileText(root / "top/x$y/keep.txt", "k");
    noxtest::WriteFileText(root / "top/sub/b.txt", "b");
    VelaUtils::DeleteFilesResult kept = FileUtils::DeleteFiles(P("top"));
    EXPECT_FALSE(kept);  // the kept folders hold top
    EXPECT_TRUE(kept.failed.empty());
    EXPECT_EQ(kept.kept, (Strings{P("top/Boot"), P("top/x$y")}));
    EXPECT_TRUE(fs::exists(root / "top/Boot/keep.txt"));
    EXPECT_FALSE(fs::exists(root / "top/sub"));

    noxtest::WriteFileText(root / "plain/s/t.txt", "t");
    VelaUtils::DeleteFilesResult whole = FileUtils::DeleteFiles(P("plain"));
    EXPECT_TRUE(whole);
    EXPECT_TRUE(whole.removed && whole.failed.empty() && whole.kept.empty() && !whole.missing);

    VelaUtils::DeleteFilesResult missing = FileUtils::DeleteFiles(P("plain"));
    EXPECT_FALSE(missing);
    EXPECT_TRUE(missing.missing);
    EXPECT_TRUE(missing.failed.empty());
}
