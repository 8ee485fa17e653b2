/*
 * Checks how dotted version texts become single integers and back, which texts are refused, what
 * message a code gives, and how the flag file is written, read and deleted. The conversions are
 * tried through both the throwing call and the one that reports by its result. File operations run
 * in order on one path in a temporary folder, each step building on the state the last one left.
 */
#include "launcher/version/VersionHelper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "launcher/version/NoxUpdateCode.h"
#include "support/EngineFixture.h"

namespace {
using VelaLauncher::Version::Utils::NoxUpdateCode;
using VelaLauncher::Version::Utils::VersionHelper;

// Each group takes three decimal digits, so 1.2.3 is 1 * 1000000 + 2 * 1000 + 3 = 1002003. Leading
// zero groups are lost on the way back: 0.2.3 gives 2003 and then "2.3".
TEST(VersionHelperTest, TextsAndIntegersConvertBothWays) {
    struct Case {
        const char* text;
        int64_t version;
        const char* back;  // intToStrVersion(version)
    };
    const Case cases[] = {
        {"1.2.3", 1002003, "1.2.3"}, {"3", 3, "3"},        {"", 0, ""},
        {"2.10", 2010, "2.10"},      {"1.0.0", 1000000, "1.0.0"}, {"0.2.3", 2003, "2.3"},
        {"999.999.999", 999999999, "999.999.999"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VersionHelper::strToVersion(c.text), c.version) << c.text;
        EXPECT_EQ(VersionHelper::intToStrVersion(c.version), c.back) << c.version;
    }
    // Groups count from the right: 1.1 is 1001, below 1.0.9 (1000009).
    EXPECT_LT(VersionHelper::strToVersion("1.1"), VersionHelper::strToVersion("1.0.9"));
}

// Seven groups are refused even when each is valid: the first would count in units of 10^18, and
// 999 of those do not fit in int64_t.
TEST(VersionHelperTest, GroupsThatAreNotWholeNumbersFrom0To999AreRefused) {
    for (const char* text : {"1.a", "1.1000", "1..2", "-1", "1.", ".1", " 1", "1.2.3.4.5.6.7"}) {
        EXPECT_THROW(VersionHelper::strToVersion(text), std::invalid_argument) << text;
        // Starts at 7 so that the check below shows a failed conversion setting it to 0.
        int64_t version = 7;
        std::string error;
        EXPECT_FALSE(VersionHelper::TryStrToVersion(text, version, error)) << text;
        EXPECT_EQ(version, 0) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(VersionHelperTest, MessagesOfDownloadAndRequestCodes) {
    EXPECT_EQ(NoxUpdateCode::GetDownloadError(6), "当前网络不稳定哦 ?_?");
    EXPECT_EQ(NoxUpdateCode::GetDownloadError(14), "解压资源文件失败 ?_?");
    // A download code without a text of its own gives 20000 plus the code.
    EXPECT_EQ(NoxUpdateCode::GetDownloadError(99), "20099");
    EXPECT_EQ(NoxUpdateCode::GetDownloadError(0), "20000");
    EXPECT_EQ(NoxUpdateCode::GetHttpError(NoxUpdateCode::TimedOut), "当前网络超级不稳定>_<");
    EXPECT_EQ(NoxUpdateCode::GetHttpError(NoxUpdateCode::Finished), "10003");
    // 20000 + 2147483647 exceeds the 32-bit range, so the sum must be formed in a wider type.
    EXPECT_EQ(NoxUpdateCode::GetDownloadError(INT32_MAX), "2147503647");
}

}  // namespace

namespace {
TEST(VersionHelperTest, FileOperations) {
    const std::filesystem::path dir = noxtest::MakeTempDir("noxversionfiles");
    const std::string file = (dir / "a" / "b" / "flag.txt").string();
    EXPECT_EQ(VersionHelper::LoadFile(file), "");
    EXPECT_FALSE(VersionHelper::IsFileExists(file));
    // Neither folder a nor b exists yet, so SaveFile has to create them. It ends the text with a
    // newline and replaces earlier content.
    ASSERT_TRUE(VersionHelper::SaveFile(file, "x.apk,1.0.5"));
    EXPECT_EQ(VersionHelper::LoadFile(file), "x.apk,1.0.5\n");
    ASSERT_TRUE(VersionHelper::SaveFile(file, "y"));
    EXPECT_EQ(VersionHelper::LoadFile(file), "y\n");
    EXPECT_FALSE(VersionHelper::IsFileExists((dir / "a").string()));  // a folder is no file
    EXPECT_TRUE(VersionHelper::DelFile(file));
    EXPECT_FALSE(VersionHelper::IsFileExists(file));
    EXPECT_TRUE(VersionHelper::DelFile(file));  // missing: nothing to do
    std::filesystem::remove_all(dir);
}
}  // namespace
