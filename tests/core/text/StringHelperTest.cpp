/*
 * Checks the string helper through plain input and output pairs: numbered placeholders, regular
 * expressions, UTF-16 code units and splits into typed values. The regular expression tests run on
 * the engine fixture because one of them reads the captured log; the others need no fixture.
 * Failure takes different forms that callers must tell apart: an empty optional when nothing
 * matches, an exception for a malformed pattern or value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/StringHelper.h"
#include "support/EngineFixture.h"

using engine::Variant;
using Strings = std::vector<std::string>;

TEST(StringHelperFormat, ReplacesEveryPlaceholderThatHasAValueOnce) {
    struct Case {
        const char* text;
        std::vector<Variant> values;
        const char* want;
    };
    // Values are written as text by type: true becomes "True" and nullptr becomes nothing, which
    // leaves the trailing space in "7 1.5 True ".
    const Case cases[] = {
        {"{0}-{0}-{1}", {"a"}, "a-a-{1}"},           // both occurrences; no value for 1
        {"{1}", {"a", "b"}, "b"},                    // one match, yet placeholder 1 has a value
        {"{0}{1}", {"{1}", "x"}, "{1}x"},            // replacement text is not substituted again
        {"{00} {0x} {-0} {", {"a"}, "{00} {0x} {-0} {"},  // not placeholders
        {"no braces", {"a"}, "no braces"},
        {"{0} {1} {2} {3}", {int32_t(7), 1.5, true, nullptr}, "7 1.5 True "},
        {"{12}", std::vector<Variant>(13, Variant("z")), "z"},
    };
    for (const Case& c : cases) EXPECT_EQ(StringHelper::Format(c.text, c.values), c.want) << c.text;
}

class StringHelperTest : public noxtest::EngineTest {};

TEST_F(StringHelperTest, RegularExpressionOperations) {
    EXPECT_EQ(StringHelper::GetFirstMatch("hp=30;mp=7", R"((?<=mp=)\d+)"), "7");
    EXPECT_EQ(StringHelper::GetAllMatchs("a1b22c333", R"(\d+)"), (Strings{"1", "22", "333"}));
    EXPECT_EQ(StringHelper::GetAllMatchs2("abc", R"(\d+)"), std::nullopt);
    EXPECT_EQ(StringHelper::Split("a1b22c", R"(\d+)"), (Strings{"a", "b", "c"}));
    EXPECT_EQ(StringHelper::Split("a,b;c", "([,;])"), (Strings{"a", ",", "b", ";", "c"}));  // captures kept
    EXPECT_EQ(StringHelper::Split2(",a,", ","), (Strings{"", "a", ""}));
    // $2 and $1 swap the two groups, $$ yields one dollar sign, and $9 stays as written because
    // the pattern has no ninth group.
    EXPECT_EQ(StringHelper::Replace("k=v, x=y", R"((\w)=(\w))", "$2=$1 $$ $9"), "v=k $ $9, y=x $ $9");
    EXPECT_EQ(StringHelper::Replace("Price", "(?i)price(?=$)", "cost"), "cost");
    EXPECT_EQ(StringHelper::RemoveReturn("a\r\nb\rc\nd"), "abcd");
    EXPECT_EQ(StringHelper::GetExName("a.b.c"), "c");
    EXPECT_EQ(StringHelper::GetExName("abc"), std::nullopt);
    EXPECT_EQ(StringHelper::RemoveExName("a.b.c"), "a.b");
    EXPECT_EQ(StringHelper::RemoveExName("abc"), "abc");
    EXPECT_THROW(StringHelper::Split("x", "(unclosed"), std::invalid_argument);
}

TEST_F(StringHelperTest, RunawayBacktrackingEndsAsNoMatch) {
    // The final "!" keeps $ from matching after the run of 'a', and the nested + can divide that
    // run in exponentially many ways, so only the step limit ends the search.
    std::string text(40, 'a');
    text += "!";
    EXPECT_EQ(StringHelper::GetFirstMatch(text, "(a+)+$"), std::nullopt);
    EXPECT_EQ(CountLog(engine::LogType::Warning), 1);
    EXPECT_TRUE(HasLog(engine::LogType::Warning,
                       "regular expression gave up after 1000000 steps on a text of 41 bytes; treated as no match"));
}

TEST(StringHelperUnicode, CodeUnitsAndTypedSplits) {
    EXPECT_EQ(StringHelper::String2Unicode("A"), 65);
    EXPECT_EQ(StringHelper::String2Unicode("中"), 0x4E2D);
    // The two UTF-16 units share one integer, the first in the low half: 0x41 + (0x42 << 16) =
    // 0x00420041.
    EXPECT_EQ(StringHelper::String2Unicode("AB"), 0x00420041);
    EXPECT_EQ(StringHelper::String2Unicode("ABC"), 0x00420041);  // only four bytes count
    // U+1F600 lies past 16 bits and becomes a surrogate pair: 0xF600 remains after subtracting
    // 0x10000, giving 0xD800 + 0x3D and 0xDC00 + 0x200.
    EXPECT_EQ(StringHelper::String2Unicodes("A\xF0\x9F\x98\x80"), (std::vector<int32_t>{65, 0xD83D, 0xDE00}));

    EXPECT_TRUE(StringHelper::SplitToArr<int32_t>("", ',').empty());
    EXPECT_EQ(StringHelper::SplitToArr<int32_t>(" 1,-2,+3", ','), (std::vector<int32_t>{1, -2, 3}));
    EXPECT_EQ(StringHelper::SplitToArr<std::string>("a,,b", ','), (Strings{"a", "", "b"}));
    EXPECT_EQ(StringHelper::SplitToArr<float>("1.5|2e1", '|'), (std::vector<float>{1.5f, 20.0f}));
    EXPECT_EQ(StringHelper::SplitToArr<bool>("True,false", ','), (std::vector<bool>{true, false}));
    // An empty item is kept when splitting to strings but is an error for numbers.
    EXPECT_THROW(StringHelper::SplitToArr<int32_t>("1,,2", ','), std::invalid_argument);
    EXPECT_THROW(StringHelper::SplitToArr<int32_t>("99999999999", ','), std::out_of_range);
    EXPECT_THROW(StringHelper::SplitToArr<bool>("1", ','), std::invalid_argument);
}
