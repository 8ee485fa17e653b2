// The one MD5: the published test vectors, every wrapper agreeing with it in its own format,
// and a failing digest logged and answered with the failure value. The one SHA-1: its test
// vectors, over bytes and over files read in blocks.
#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/data/StaticExpansion.h"
#include "core/io/FileUtils.h"
#include "core/scene/GameUtil.h"
#include "core/text/MessageDigest.h"
#include "support/EngineFixture.h"

namespace {

using VelaUtils::MessageDigest;
using LauncherFiles = VelaCommon::Utils::FileUtils;

// The input is a std::string rather than a C string so that it carries its own length: the entry
// made of one zero byte would otherwise read as empty text. The digest is kept as 32 lower-case
// hex digits, the form the other formats are derived from.
struct Vector {
    std::string input;
    const char* md5;
};

// The test suite of the MD5 definition (RFC 1321), a long input, a zero byte and UTF-8 text.
std::vector<Vector> Vectors() {
    return {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {std::string(1000000, 'a'), "7707d6ae4e027c70eea2a935c2296f21"},
        {std::string("\0", 1), "93b885adfe0da089cdf634904fd59f71"},
        {"\xE4\xB8\xAD", "aed1dfbc31703955e64806b799b67645"},
    };
}

// The wrappers' formats of a lower-case hex digest.
std::string UpperPairs(const std::string& hex) {
    // Puts a dash before each pair but the first, so "d41d8c" becomes "D4-1D-8C". The length must
    // be even, because each step also reads the digit at i + 1.
    std::string out;
    for (size_t i = 0; i < hex.size(); i += 2) {
        if (i) out += '-';
        // toupper is defined only for values an unsigned char can hold (and EOF), hence the cast
        // before the call.
        out += static_cast<char>(std::toupper(static_cast<unsigned char>(hex[i])));
        out += static_cast<char>(std::toupper(static_cast<unsigned char>(hex[i + 1])));
    }
    return out;
}

class MessageDigestTest : public noxtest::EngineTest {};

TEST_F(MessageDigestTest, KnownVectorsAndEveryWrapperAgree) {
    for (const Vector& v : Vectors()) {
        // Names the input in a failure message. The longest of the other inputs has exactly 80
        // characters, so only the million-character one is replaced by a short label.
        SCOPED_TRACE(v.input.size() > 80 ? "a million 'a'" : v.input);
        const auto digest = MessageDigest::Md5(v.input);
        // Must be an ASSERT: the lines below dereference the optional.
        ASSERT_TRUE(digest);
        EXPECT_EQ(MessageDigest::LowerHex(digest->data(), digest->size()), v.md5);
        EXPECT_EQ(MessageDigest::Md5Hex(v.input), v.md5);
        const auto named = MessageDigest::Compute("MD5", v.input);
        ASSERT_TRUE(named);
        // Compute picks the algorithm by name and its result is compared as a byte vector, so the
        // bytes from Md5 are copied into one first.
        EXPECT_EQ(*named, std::vector<uint8_t>(digest->begin(), digest->end()));

        EXPECT_EQ(GameUtil::Md5Hash(v.input), v.md5);
        EXPECT_EQ(LauncherFiles::Md5Hash(v.input), v.md5);
        EXPECT_EQ(StaticExpansion::MD5(v.input), UpperPairs(v.md5));
    }
    // None of the successful digests above may have logged an error, whichever wrapper asked for
    // it.
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

TEST_F(MessageDigestTest, OtherAlgorithmsGoThroughTheSameCheckedPath) {
    const auto sha256 = MessageDigest::Compute("SHA256", "abc");
    ASSERT_TRUE(sha256);
    // The length comes from the result itself: 32 bytes here, giving 64 hex digits, against 16
    // bytes for MD5.
    EXPECT_EQ(MessageDigest::LowerHex(sha256->data(), sha256->size()),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(MessageDigestTest, Sha1OfBytesAndOfFilesOfAnySizeAgreeWithTheTestVectors) {
    struct Sha1Vector {
        std::string input;
        const char* sha1;
    };
    const std::vector<Sha1Vector> vectors = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        // A million 'a' and then some: the file is read in more than one block, the last short.
        {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
        {std::string(2500000, 'a'), ""},
    };
    for (const Sha1Vector& v : vectors) {
        SCOPED_TRACE(v.input.size());
        const auto digest = MessageDigest::Sha1(v.input);
        ASSERT_TRUE(digest);
        // An entry without an expected digest skips the comparison with a constant; its file
        // digest must still equal the one computed from memory.
        if (*v.sha1) {
            EXPECT_EQ(MessageDigest::LowerHex(digest->data(), digest->size()), v.sha1);
        }
        const auto file = root / "input.bin";
        // The stream is a temporary, destroyed at the end of this statement, so the data is
        // flushed and the file closed before Sha1File opens it. Binary mode keeps the bytes
        // unchanged.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << v.input;
        const auto fromFile = MessageDigest::Sha1File(file.string());
        ASSERT_TRUE(fromFile);
        EXPECT_EQ(*fromFile, *digest);
    }
    // Has to come before the missing file below, which logs an error on purpose.
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);

    EXPECT_EQ(MessageDigest::Sha1File((root / "missing.bin").string()), std::nullopt);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "digest SHA1: cannot open"));
    // The flag is set before the call, and input.bin still exists from the loop, so the empty
    // result comes from the cancellation and not from a failed open.
    const std::atomic<bool> cancel{true};
    EXPECT_EQ(MessageDigest::Sha1File((root / "input.bin").string(), &cancel), std::nullopt);
}

TEST_F(MessageDigestTest, AFailingDigestIsLoggedAndGivesTheFailureValue) {
    for (const char* name : {"NO-SUCH-DIGEST", ""}) {
        SCOPED_TRACE(name);
        // Counting from here shows that each bad name adds exactly one error, whatever the earlier
        // pass logged.
        const int before = CountLog(engine::LogType::Error);
        EXPECT_EQ(MessageDigest::Compute(name, "abc"), std::nullopt);
        EXPECT_EQ(CountLog(engine::LogType::Error), before + 1);
    }
    EXPECT_TRUE(HasLog(engine::LogType::Error, "digest NO-SUCH-DIGEST: looking up the algorithm failed"));
}

}  // namespace
