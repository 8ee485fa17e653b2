// The shared UTF-8 encoder: the byte forms at every length boundary, surrogates and values past
// U+10FFFF written as U+FFFD, and the order and length of every scalar value's encoding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Utf8Encode.h"

namespace {

std::string Encode(char32_t cp) {
    std::string out;
    base::AppendUtf8(out, cp);
    return out;
}

TEST(Utf8EncodeTest, BoundariesSurrogatesAndOutOfRange) {
    const std::string replacement = "\xEF\xBF\xBD";
    struct Case {
        char32_t cp;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {0x0, std::string(1, '\0')},
        {0x41, "A"},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0xE9, "\xC3\xA9"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xD7FF, "\xED\x9F\xBF"},
        {0xD800, replacement},  // high surrogate
        {0xDBFF, replacement},
        {0xDC00, replacement},  // low surrogate
        {0xDFFF, replacement},
        {0xE000, "\xEE\x80\x80"},
        {0xFFFD, replacement},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x1F600, "\xF0\x9F\x98\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0x110000, replacement},
        {0x1FFFFF, replacement},
        {0x7FFFFFFF, replacement},
        {0xFFFFFFFF, replacement},
    };
    for (const Case& c : cases) EXPECT_EQ(Encode(c.cp), c.bytes) << std::hex << static_cast<uint32_t>(c.cp);
}

TEST(Utf8EncodeTest, AppendsAfterWhatIsThere) {
    std::string out = "x\xFF";  // even bytes that are not UTF-8 are left alone
    base::AppendUtf8(out, 0x20AC);
    base::AppendUtf8(out, 'y');
    EXPECT_EQ(out, "x\xFF\xE2\x82\xAC" "y");
}

TEST(Utf8EncodeTest, EveryScalarValueHasItsLengthAndEncodingsSortLikeCodePoints) {
    std::string previous;
    for (char32_t cp = 0; cp <= 0x10FFFF; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        const std::string bytes = Encode(cp);
        const size_t length = cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
        ASSERT_EQ(bytes.size(), length) << std::hex << static_cast<uint32_t>(cp);
        // Lead byte then continuation bytes 10xxxxxx.
        for (size_t i = 1; i < bytes.size(); ++i)
            ASSERT_EQ(static_cast<unsigned char>(bytes[i]) & 0xC0, 0x80) << std::hex << static_cast<uint32_t>(cp);
        // Byte order equals code point order, so no two values share an encoding.
        if (cp > 0) {
            const auto less = std::lexicographical_compare(
                previous.begin(), previous.end(), bytes.begin(), bytes.end(),
                [](char a, char b) { return static_cast<unsigned char>(a) < static_cast<unsigned char>(b); });
            ASSERT_TRUE(less) << std::hex << static_cast<uint32_t>(cp);
        }
        previous = bytes;
    }
}

}  // namespace
