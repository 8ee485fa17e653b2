// ASCII case helpers: only A-Z and a-z change; the letters' neighbours, control bytes and every
// byte at or above 0x80 (UTF-8 sequences, Latin-1 letters) are left as they are.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/AsciiCase.h"

namespace {

TEST(AsciiCaseTest, LowersOnlyAsciiLetters) {
    struct Case {
        std::string in, out;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {"HeLLo World 09", "hello world 09"},
        {"@AZ[`az{", "@az[`az{"},                               // neighbours of the letter ranges
        {"\xC3\x89T\xC3\xA9", "\xC3\x89t\xC3\xA9"},              // É stays É (UTF-8)
        {"\xC0\xC9\xD6\xDE", "\xC0\xC9\xD6\xDE"},              // Latin-1 capitals stay
        {std::string("A\0B", 3), std::string("a\0b", 3)},
        {"\x80\xFF\x7F\x1F", "\x80\xFF\x7F\x1F"},
        {"\xE2\x84\xAA", "\xE2\x84\xAA"},                      // KELVIN SIGN is not ASCII K
    };
    for (const Case& c : cases) {
        EXPECT_EQ(base::AsciiLowered(c.in), c.out) << c.in;
        std::string inPlace = c.in;
        base::AsciiLowerInPlace(inPlace);
        EXPECT_EQ(inPlace, c.out) << c.in;
    }
    for (int c = 0; c < 256; ++c) {
        const char ch = static_cast<char>(c);
        const char expected = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : ch;
        EXPECT_EQ(base::AsciiLower(ch), expected) << c;
    }
}

TEST(AsciiCaseTest, ComparesIgnoringAsciiCaseOnly) {
    struct Case {
        std::string a, b;
        bool equal;
    };
    const std::vector<Case> cases = {
        {"", "", true},
        {"Content-Type", "content-TYPE", true},
        {"abc", "abcd", false},
        {"abc", "abd", false},
        {"@", "`", false},                    // 0x40 and 0x60 differ by the case bit but are not letters
        {"[", "{", false},
        {"\xC3\x89", "\xC3\xA9", false},      // É and é differ outside ASCII
        {"\xC9", "\xE9", false},
        {"\xC3\x89X", "\xC3\x89x", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(base::AsciiEqualsIgnoreCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
        EXPECT_EQ(base::AsciiEqualsIgnoreCase(c.b, c.a), c.equal) << c.b << " / " << c.a;
    }
    EXPECT_TRUE(base::AsciiStartsWithIgnoreCase("HTTPS://host", "https"));
    EXPECT_FALSE(base::AsciiStartsWithIgnoreCase("http", "https"));
    EXPECT_TRUE(base::AsciiEndsWithIgnoreCase("scene.ASSET", "asset"));
    EXPECT_FALSE(base::AsciiEndsWithIgnoreCase("set", "asset"));
    EXPECT_TRUE(base::AsciiEndsWithIgnoreCase("x", ""));
}

}  // namespace
