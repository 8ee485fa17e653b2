// Package URLs and the Android asset reader: what they serve and what they refuse.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/android/kvnative.h"
#include "platform/engine/PackageFiles.h"
#include "support/EngineFixture.h"

namespace fs = std::filesystem;
using engine::PackageFiles;

namespace {

class PackageFilesTest : public noxtest::EngineTest {
protected:
    // Lays out a small package, plus one file beside it. Because outside.txt really exists, a URL
    // that climbs out of the package has something to find, and an empty result means refusal.
    void SetUp() override {
        EngineTest::SetUp();
        package = (root / "package").string();
        Put(root / "package" / "assets" / "rreess", "zip bytes");
        Put(root / "package" / "assets" / "sub" / "empty.bin", "");
        Put(root / "outside.txt", "not the package's");
    }
    // Creates the parent folders first, since opening an output stream does not. Binary mode keeps
    // the byte counts as written.
    static void Put(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    std::string Read(const std::string& url, std::string& error) {
        auto bytes = PackageFiles::ReadUrl(url, error);
        return bytes ? std::string(bytes->begin(), bytes->end()) : "<none>";
    }
    std::string package;
};

TEST(PackageNames, SafeRelativeNames) {
    // Dots matter only when they make up a whole segment, so "..a" and "a.." pass. Doubled
    // separators pass too.
    for (const char* ok : {"a", "a/b.txt", "a//b", "a\\b", "..a", "a..", ".hidden"}) EXPECT_TRUE(PackageFiles::IsSafeRelativeName(ok)) << ok;
    // Backslash counts as a separator here, so "a\\..\\b" is refused just like "a/../b", and a
    // drive prefix is refused like a leading slash.
    for (const char* bad : {"", "/a", "\\a", "C:a", "..", "../a", "a/..", "a/../b", "a\\..\\b", "./a", "a/./b"})
        EXPECT_FALSE(PackageFiles::IsSafeRelativeName(bad)) << bad;
    // The explicit length of 3 keeps the null byte inside the name. Without it the view would end
    // after "a", which is an accepted name.
    EXPECT_FALSE(PackageFiles::IsSafeRelativeName(std::string_view("a\0b", 3)));
}

TEST_F(PackageFilesTest, UrlsOfThePackageAreServed) {
    std::string error;
    // In the jar form "!" ends the package path and the entry follows. The file form and the bare
    // path name the same file directly.
    EXPECT_EQ(Read("jar:file://" + package + "!/assets/rreess", error), "zip bytes");
    EXPECT_EQ(Read("file://" + package + "/assets/rreess", error), "zip bytes");
    EXPECT_EQ(Read(package + "/assets/rreess", error), "zip bytes");
    EXPECT_EQ(Read(package + "/assets/sub/empty.bin", error), "");
    EXPECT_EQ(Read("jar:file://" + package + "!/assets/none", error), "<none>");
    EXPECT_NE(error.find("not found"), std::string::npos);
}

TEST_F(PackageFilesTest, UrlsOutsideThePackageAreRefused) {
    const std::string outside = (root / "outside.txt").string();
    // Besides climbing paths, the list has a jar path that is not the package, a jar URL without
    // "!", the package folder itself and a relative path. Each must also set an error text.
    for (const std::string& url : std::vector<std::string>{"jar:file://" + root.string() + "!/assets/../outside.txt",
                                  "jar:file://" + package + "!/assets/../../outside.txt",
                                  "jar:file://" + root.string() + "/other!/assets/rreess",
                                  "jar:file://" + package + "/assets/rreess",
                                  "file://" + outside, outside, "file://" + package + "/../outside.txt",
                                  package + "/assets/../../outside.txt", package, std::string("relative/x")}) {
        SCOPED_TRACE(url);
        std::string error;
        EXPECT_EQ(Read(url, error), "<none>");
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(PackageFilesTest, AssetReaderGivesSizesAndBytes) {
    // "zip bytes" is 9 characters long. An empty asset gives 0 and a failure a negative number, so
    // callers must test the sign and not compare with zero for failure.
    EXPECT_EQ(getFileSize("rreess"), 9);
    EXPECT_EQ(getFileSize("sub/empty.bin"), 0);
    EXPECT_LT(getFileSize("none"), 0);
    EXPECT_LT(getFileSize("../outside.txt"), 0);
    EXPECT_LT(getFileSize((root / "outside.txt").c_str()), 0);
    EXPECT_LT(getFileSize("sub"), 0);  // a folder is no asset
    EXPECT_LT(getFileSize(nullptr), 0);
    // The call takes no length, so the buffer has to be as large as the reported size beforehand.
    std::string buffer(9, '\0');
    getNativeStreamFromAssets("rreess", reinterpret_cast<uint8_t*>(buffer.data()));
    EXPECT_EQ(buffer, "zip bytes");
    // A missing asset leaves the buffer as it was, so the caller gets no sign of failure from the
    // bytes themselves.
    std::string untouched(4, 'x');
    getNativeStreamFromAssets("none", reinterpret_cast<uint8_t*>(untouched.data()));
    EXPECT_EQ(untouched, "xxxx");
}

}  // namespace
