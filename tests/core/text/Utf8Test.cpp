// The decoder's treatment of broken text: one U+FFFD for each maximal subpart (the longest
// start of a well-formed sequence, or a single byte when no well-formed sequence starts there),
// and valid text after a broken part decoding as usual.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/Utf8.h"

using VelaUtils::Utf8;

namespace {

constexpr char32_t R = Utf8::kReplacement;

struct Step {
    char32_t codePoint;
    size_t bytes;  // what Next consumed for it
};

std::vector<Step> Decode(std::string_view text) {
    std::vector<Step> steps;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t start = pos;
        const char32_t cp = Utf8::Next(text, pos);
        steps.push_back({cp, pos - start});
    }
    return steps;
}

std::string Encoded(const std::vector<Step>& steps) {
    std::string out;
    for (const Step& s : steps) Utf8::Append(out, s.codePoint);
    return out;
}

struct Case {
    const char* name;
    std::string in;
    std::vector<Step> want;
};

const std::vector<Case>& BrokenCases() {
    static const std::vector<Case> cases = {
        {"lone continuation byte", "a\x80z", {{'a', 1}, {R, 1}, {'z', 1}}},
        {"two continuation bytes are two subparts", "\x80\xBF", {{R, 1}, {R, 1}}},
        {"truncated 3-byte sequence at the end", "\xE2\x82", {{R, 2}}},
        {"truncated 3-byte sequence before ASCII", "\xE2\x82" "A", {{R, 2}, {'A', 1}}},
        {"truncated 4-byte sequence", "\xF0\x9F\x98", {{R, 3}}},
        {"overlong 2-byte form: C0 never starts a sequence", "\xC0\xAF", {{R, 1}, {R, 1}}},
        {"overlong 3-byte form: E0 needs A0..BF next", "\xE0\x80\xAF", {{R, 1}, {R, 1}, {R, 1}}},
        {"surrogate encoding", "\xED\xA0\x80", {{R, 1}, {R, 1}, {R, 1}}},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {{R, 1}, {R, 1}, {R, 1}, {R, 1}}},
        {"F5 and FF never start a sequence", "\xF5\x80\xFF", {{R, 1}, {R, 1}, {R, 1}}},
        {"valid sequence after a broken one", "\xE2\x82\xE2\x82\xAC", {{R, 2}, {0x20AC, 3}}},
        {"broken lead then a 2-byte character", "\xC3\xC3\xA9", {{R, 1}, {0xE9, 2}}},
        {"broken 4-byte start then a 4-byte character", "\xF0\x9F\xF0\x9F\x98\x80", {{R, 2}, {0x1F600, 4}}},
        {"the mixed line of Unicode's own example",
         "\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
         {{'a', 1}, {R, 3}, {R, 2}, {R, 1}, {'b', 1}, {R, 1}, {'c', 1}, {R, 1}, {R, 1}, {'d', 1}}},
    };
    return cases;
}

}  // namespace

TEST(Utf8, BrokenTextGivesOneReplacementPerMaximalSubpart) {
    for (const Case& c : BrokenCases()) {
        const std::vector<Step> got = Decode(c.in);
        ASSERT_EQ(got.size(), c.want.size()) << c.name;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(static_cast<uint32_t>(got[i].codePoint), static_cast<uint32_t>(c.want[i].codePoint)) << c.name << " step " << i;
            EXPECT_EQ(got[i].bytes, c.want[i].bytes) << c.name << " step " << i;
        }
        EXPECT_FALSE(Utf8::IsValid(c.in)) << c.name;
        const std::string repaired = Utf8::Sanitize(c.in);
        EXPECT_EQ(repaired, Encoded(c.want)) << c.name;
        EXPECT_TRUE(Utf8::IsValid(repaired)) << c.name;
        EXPECT_EQ(Utf8::Utf16Length(c.in), Utf8::Utf16Length(repaired)) << c.name;
    }
}

TEST(Utf8, WellFormedTextAtTheEdgesOfEachRangeDecodes) {
    const std::vector<std::pair<std::string, char32_t>> cases = {
        {"\x7F", 0x7F},
        {"\xC2\x80", 0x80},
        {"\xDF\xBF", 0x7FF},
        {"\xE0\xA0\x80", 0x800},
        {"\xED\x9F\xBF", 0xD7FF},
        {"\xEE\x80\x80", 0xE000},
        {"\xEF\xBF\xBD", 0xFFFD},  // a real U+FFFD is a character, not a failure
        {"\xEF\xBF\xBF", 0xFFFF},
        {"\xF0\x90\x80\x80", 0x10000},
        {"\xF4\x8F\xBF\xBF", 0x10FFFF},
    };
    for (const auto& [text, cp] : cases) {
        const std::vector<Step> got = Decode(text);
        ASSERT_EQ(got.size(), 1u) << std::hex << static_cast<uint32_t>(cp);
        EXPECT_EQ(static_cast<uint32_t>(got[0].codePoint), static_cast<uint32_t>(cp));
        EXPECT_EQ(got[0].bytes, text.size());
        EXPECT_TRUE(Utf8::IsValid(text)) << std::hex << static_cast<uint32_t>(cp);
        EXPECT_EQ(Utf8::Sanitize(text), text);
    }
}

TEST(Utf8, ToLowerUsesUnicodesSimpleLowerCaseMapping) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ABC xyz 09/_.-", "abc xyz 09/_.-"},                 // ASCII as before
        {"Dir/\xC3\x89te.lua", "dir/\xC3\xA9te.lua"},          // É -> é
        {"\xC3\x80\xC3\x9E\xC3\x9F", "\xC3\xA0\xC3\xBE\xC3\x9F"},  // À Þ -> à þ; ß has no simple lower form
        {"\xCE\x91\xCE\xA9", "\xCE\xB1\xCF\x89"},             // Greek Α Ω -> α ω
        {"\xD0\x90\xD0\xAF", "\xD0\xB0\xD1\x8F"},             // Cyrillic А Я -> а я
        {"\xC4\xB0", "i"},                                    // İ -> i: one code point, the simple mapping
        {"\xE1\xBA\x9E", "\xC3\x9F"},                         // ẞ -> ß (3 bytes to 2)
        {"\xE2\x84\xAA", "k"},                                // the Kelvin sign -> k
        {"\xEF\xBC\xA1", "\xEF\xBD\x81"},                     // full-width Ａ -> ａ
        {"\xF0\x90\x90\x80", "\xF0\x90\x90\xA8"},             // Deseret, past the 16-bit range
        {"\xE4\xB8\xAD\xE6\x96\x87", "\xE4\xB8\xAD\xE6\x96\x87"},  // no case: kept
        {"", ""},
    };
    for (const auto& [in, want] : cases) EXPECT_EQ(Utf8::ToLower(in), want) << in;
}

TEST(Utf8, ToLowerKeepsBrokenBytesAsTheyAre) {
    // Broken parts are copied unchanged (not replaced), so a name holding them still matches
    // itself; the valid characters around them are lower-cased.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"A\xFF" "B", "a\xFF" "b"},
        {"\xC3" "\xC3\x89", "\xC3" "\xC3\xA9"},
        {"X\xE2\x82", "x\xE2\x82"},
        {"\xED\xA0\x80Q", "\xED\xA0\x80q"},
        {"\xC0\xAF\xF4\x90\x80\x80", "\xC0\xAF\xF4\x90\x80\x80"},
    };
    for (const auto& [in, want] : cases) EXPECT_EQ(Utf8::ToLower(in), want);
}
