// Whole-file reads: exact bytes for files of any size (past the read chunk too), defined
// failures for a missing file and a directory, and files whose size the system cannot tell.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/base/FileRead.h"
#include "support/EngineFixture.h"

namespace {

class FileReadTest : public ::testing::Test {
protected:
    void SetUp() override { dir = noxtest::MakeTempDir("noxread"); }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path Write(const std::string& name, const std::string& bytes) {
        auto path = dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::filesystem::path dir;
};

TEST_F(FileReadTest, ReadsEveryByteOfFilesOfAnySize) {
    for (size_t size : {size_t{0}, size_t{1}, size_t{16 * 1024 - 1}, size_t{16 * 1024}, size_t{100000}}) {
        std::string bytes(size, '\0');
        for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + 7) & 0xFF);  // NUL, CR, LF, 0xFF...
        auto path = Write("f" + std::to_string(size), bytes);
        base::ReadFailure why = base::ReadFailure::Open;
        auto text = base::ReadFileText(path, &why);
        ASSERT_TRUE(text) << size;
        EXPECT_EQ(*text, bytes) << size;
        EXPECT_EQ(why, base::ReadFailure::None);
        auto raw = base::ReadFileBytes(path.string());
        ASSERT_TRUE(raw) << size;
        EXPECT_EQ(std::string(raw->begin(), raw->end()), bytes) << size;
    }
}

TEST_F(FileReadTest, MissingFileFailsAtOpenWithTheSystemsReason) {
    base::ReadFailure why = base::ReadFailure::None;
    errno = 0;
    EXPECT_FALSE(base::ReadFileText(dir / "absent.txt", &why));
    EXPECT_EQ(why, base::ReadFailure::Open);
    EXPECT_EQ(errno, ENOENT);
    why = base::ReadFailure::None;
    EXPECT_FALSE(base::ReadFileBytes(dir / "no" / "such" / "folder", &why));
    EXPECT_EQ(why, base::ReadFailure::Open);
    EXPECT_FALSE(base::ReadFileText(""));
}

TEST_F(FileReadTest, DirectoryIsAFailureNotAnEmptyFile) {
    base::ReadFailure why = base::ReadFailure::None;
    EXPECT_FALSE(base::ReadFileText(dir, &why));
    EXPECT_NE(why, base::ReadFailure::None);
    EXPECT_FALSE(base::ReadFileBytes(dir));
}

TEST_F(FileReadTest, FileWhoseSizeIsNotKnownAheadIsReadToItsEnd) {
    // /proc entries report size 0 but have content.
    auto text = base::ReadFileText("/proc/self/status");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->rfind("Name:", 0), 0u);
    EXPECT_NE(text->find("\nPid:"), std::string::npos);
}

}  // namespace
