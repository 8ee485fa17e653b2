/*
 * Exercises the text helpers together: placeholder formatting, regular expressions, typed splits,
 * and the XML parser with its table loaders and file access. The XML fixture points the global
 * AppPath::RootPath at a fresh temporary directory, so relative paths given to the parser resolve
 * to files the test has just written. FormatHelper is a shared instance that must be initialised
 * before use and is released at the end of its test. Bad input is reported in several ways, by
 * null, false, a default value or an exception, and the tests pin down which one applies to each
 * call.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/config/AppPath.h"
#include "core/data/XMLParser.h"
#include "core/text/FormatHelper.h"
#include "core/text/StringHelper.h"
#include "support/EngineFixture.h"

namespace fs = std::filesystem;
using engine::Variant;
using Strings = std::vector<std::string>;

TEST(StringHelperFormat, ReplacesEveryPlaceholderThatHasAValueOnce) {
    struct Case {
        const char* text;
        std::vector<Variant> values;
        const char* want;
    };
    // The last case passes 13 values so that index 12 exists, which shows that a placeholder
    // number may have two digits.
    const Case cases[] = {
        {"{0}-{0}-{1}", {"a"}, "a-a-{1}"},           // both occurrences; no value for 1
        {"{1}", {"a", "b"}, "b"},                    // one match, yet placeholder 1 has a value
        {"{0}{1}", {"{1}", "x"}, "{1}x"},            // replacement text is not substituted again
        {"{00} {0x} {-0} {", {"a"}, "{00} {0x} {-0} {"},  // not placeholders
        {"no braces", {"a"}, "no braces"},
        {"{0} {1} {2} {3}", {int32_t(7), 1.5, true, nullptr}, "7 1.5 True "},
        {"{12}", std::vector<Variant>(13, Variant("z")), "z"},
    };
    // The template is printed on failure, since the loop itself doesn't say which case it was at.
    for (const Case& c : cases) EXPECT_EQ(StringHelper::Format(c.text, c.values), c.want) << c.text;
}

TEST(FormatHelper, GetParamsFillsNamedPlaceholders) {
    FormatHelper::Initilize();
    FormatHelper& f = *FormatHelper::Instance();
    FormatHelper::Initilize();  // keeps the first instance
    EXPECT_EQ(&f, FormatHelper::Instance());
    EXPECT_EQ(f.mLanguage, "zh_cn");
    EXPECT_EQ(f.GetParams("", {"{a}", "1"}), "");
    // The list alternates names and values. The later "Bob" overrides "Ann", {missing} has no
    // value and vanishes, and the two characters backslash and n in the template come out as a
    // real line break.
    EXPECT_EQ(f.GetParams("{name} is {LV}\\n{missing}.", {"{name}", "Ann", "{LV}", "3", "{name}", "Bob", "{tail}"}),
              "Bob is 3\n.");
    // MyReplace looks up the values left by the last GetParams call, so these two checks must stay
    // ahead of the next one.
    EXPECT_EQ(f.MyReplace("{LV}"), "3");
    EXPECT_EQ(f.MyReplace("{tail}"), "");  // a trailing name without a value is ignored
    EXPECT_EQ(f.GetParams("{x}", {}), "");   // values of the previous call are gone
    FormatHelper::Release();
}

class StringHelperTest : public noxtest::EngineTest {};

TEST_F(StringHelperTest, RegularExpressionOperations) {
    EXPECT_EQ(StringHelper::GetFirstMatch("hp=30;mp=7", R"((?<=mp=)\d+)"), "7");
    EXPECT_EQ(StringHelper::GetAllMatchs("a1b22c333", R"(\d+)"), (Strings{"1", "22", "333"}));
    // No match gives an empty optional here, not an empty list.
    EXPECT_EQ(StringHelper::GetAllMatchs2("abc", R"(\d+)"), std::nullopt);
    EXPECT_EQ(StringHelper::Split("a1b22c", R"(\d+)"), (Strings{"a", "b", "c"}));
    EXPECT_EQ(StringHelper::Split("a,b;c", "([,;])"), (Strings{"a", ",", "b", ";", "c"}));  // captures kept
    // Separators at either end produce empty pieces, which are kept.
    EXPECT_EQ(StringHelper::Split2(",a,", ","), (Strings{"", "a", ""}));
    EXPECT_EQ(StringHelper::Replace("k=v, x=y", R"((\w)=(\w))", "$2=$1 $$ $9"), "v=k $ $9, y=x $ $9");
    EXPECT_EQ(StringHelper::Replace("Price", "(?i)price(?=$)", "cost"), "cost");
    EXPECT_EQ(StringHelper::RemoveReturn("a\r\nb\rc\nd"), "abcd");
    EXPECT_EQ(StringHelper::GetExName("a.b.c"), "c");
    // Without a dot there is no extension to return, while RemoveExName below hands the same text
    // back unchanged.
    EXPECT_EQ(StringHelper::GetExName("abc"), std::nullopt);
    EXPECT_EQ(StringHelper::RemoveExName("a.b.c"), "a.b");
    EXPECT_EQ(StringHelper::RemoveExName("abc"), "abc");
    EXPECT_THROW(StringHelper::Split("x", "(unclosed"), std::invalid_argument);
}

TEST_F(StringHelperTest, RunawayBacktrackingEndsAsNoMatch) {
    std::string text(40, 'a');
    text += "!";
    // Giving up must look like an ordinary failed match to the caller; the single warning is what
    // tells the two apart.
    EXPECT_EQ(StringHelper::GetFirstMatch(text, "(a+)+$"), std::nullopt);
    EXPECT_EQ(CountLog(engine::LogType::Warning), 1);
}

TEST(StringHelperUnicode, CodeUnitsAndTypedSplits) {
    EXPECT_EQ(StringHelper::String2Unicode("A"), 65);
    EXPECT_EQ(StringHelper::String2Unicode("中"), 0x4E2D);
    EXPECT_EQ(StringHelper::String2Unicode("AB"), 0x00420041);
    EXPECT_EQ(StringHelper::String2Unicode("ABC"), 0x00420041);  // only four bytes count
    EXPECT_EQ(StringHelper::String2Unicodes("A\xF0\x9F\x98\x80"), (std::vector<int32_t>{65, 0xD83D, 0xDE00}));

    // Empty text gives no items at all, not one empty item that would then fail to convert.
    EXPECT_TRUE(StringHelper::SplitToArr<int32_t>("", ',').empty());
    // A leading space and an explicit plus sign are both accepted in a number.
    EXPECT_EQ(StringHelper::SplitToArr<int32_t>(" 1,-2,+3", ','), (std::vector<int32_t>{1, -2, 3}));
    EXPECT_EQ(StringHelper::SplitToArr<std::string>("a,,b", ','), (Strings{"a", "", "b"}));
    EXPECT_EQ(StringHelper::SplitToArr<float>("1.5|2e1", '|'), (std::vector<float>{1.5f, 20.0f}));
    EXPECT_EQ(StringHelper::SplitToArr<bool>("True,false", ','), (std::vector<bool>{true, false}));
    EXPECT_THROW(StringHelper::SplitToArr<int32_t>("1,,2", ','), std::invalid_argument);
    // 99999999999 is a well-formed number but exceeds the int32_t maximum of 2147483647, so the
    // exception differs from the one for malformed text.
    EXPECT_THROW(StringHelper::SplitToArr<int32_t>("99999999999", ','), std::out_of_range);
    EXPECT_THROW(StringHelper::SplitToArr<bool>("1", ','), std::invalid_argument);
}

// Gives each test its own directory as the application root. The root path is global state, so
// tests using this fixture can't run at the same time within one process.
class XMLParserTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = noxtest::MakeTempDir("xmlparser");
        AppPath::RootPath = root.string();
    }
    void TearDown() override {
        // Cleared so that later tests don't inherit a path to a directory that is about to be
        // deleted.
        AppPath::RootPath.clear();
        fs::remove_all(root);
    }
    void Write(const std::string& rel, const std::string& text) {
        // Creates the missing parent folders first, because an ofstream doesn't create directories
        // and would fail to open the file.
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel, std::ios::binary) << text;
    }
    fs::path root;
};

TEST_F(XMLParserTest, TableMapsKeepTheFirstRowAndColumn) {
    // Four rows give two entries: the second row repeats key 1 and is dropped, and the row without
    // children is skipped. The key " 1 " is trimmed before it is read as a number.
    Write("Tables/items.xml", R"(<root>
        <row><key> 1 </key><name> Sword </name><count_i>3</count_i><_i>x</_i><name>dup</name><empty/></row>
        <row><key>1</key><name>Second</name></row>
        <row/>
        <row><key>2</key><lvl_k>9</lvl_k><mode_x>m</mode_x></row>
    </root>)");
    std::optional<XMLParser::IntMap> ints;
    // The backslash in the path must reach the file that was written with a forward slash.
    ASSERT_TRUE(XMLParser::LoadIntMap("Tables\\items.xml", false, ints));
    ASSERT_TRUE(ints);
    ASSERT_EQ(ints->size(), 2u);
    // A reference into the map held by ints, so it may be used only until ints is loaded again
    // further down.
    const auto& one = ints->at(1);
    EXPECT_EQ(one.at("name"), "Sword");  // trimmed, first of its name
    EXPECT_EQ(one.at("count"), "3");     // suffix cut
    EXPECT_EQ(one.at("_i"), "x");        // two characters: kept
    EXPECT_EQ(one.at("empty"), "");
    EXPECT_EQ(ints->at(2).at("lvl"), "9");
    // Only certain endings are cut: _i and _k go, _x stays part of the name.
    EXPECT_EQ(ints->at(2).at("mode_x"), "m");

    std::string key;
    Write("Tables/names.xml", "<r><row><k>a</k><v>1</v></row><row><k>a</k><v>2</v></row><row><k>b</k></row></r>");
    XMLParser::Map map = XMLParser::LoadMap("Tables/names.xml", key);
    // The key argument receives the file name without folder or extension.
    EXPECT_EQ(key, "names");
    EXPECT_EQ(map.at("a").at("v"), "1");
    // Row b holds nothing but its key, and the key isn't stored as a column, so its entry exists
    // but is empty.
    EXPECT_TRUE(map.at("b").empty());

    std::optional<XMLParser::Map> flagged;
    EXPECT_FALSE(XMLParser::LoadMap("Tables/missing.xml", flagged));
    EXPECT_FALSE(flagged);
    // One key that isn't a number fails the whole load and also clears ints, which still held the
    // items table.
    Write("Tables/badkey.xml", "<r><row><k>one</k></row></r>");
    EXPECT_FALSE(XMLParser::LoadIntMap("Tables/badkey.xml", false, ints));
    EXPECT_FALSE(ints);
    // With true the path is used as given, here an absolute one; the earlier calls passed false
    // and a path below the root.
    EXPECT_TRUE(XMLParser::LoadIntMap((root / "Tables/items.xml").string(), true, ints));  // outer path
}

TEST_F(XMLParserTest, ParsingIsBoundedAndLoadsNothingExternal) {
    EXPECT_EQ(XMLParser::LoadXML("<a><b></a>"), nullptr);
    EXPECT_EQ(XMLParser::LoadXML(""), nullptr);
    Write("secret.txt", "SECRET");
    std::string withEntity = "<!DOCTYPE r [<!ENTITY x SYSTEM \"file://" + (root / "secret.txt").string() +
                             "\">]><r>&x;</r>";
    // The parser may either refuse this document or return it; both pass as long as the content of
    // the referenced file doesn't show up in the text.
    auto doc = XMLParser::LoadXML(withEntity);
    if (doc) {
        EXPECT_EQ(doc->text.find("SECRET"), std::string::npos);
    }
    std::string deep;
    // The thousand nested elements are well formed, so the null result comes from a limit on depth
    // and not from a syntax error.
    for (int i = 0; i < 1000; ++i) deep += "<d>";
    for (int i = 0; i < 1000; ++i) deep += "</d>";
    EXPECT_EQ(XMLParser::LoadXML(deep), nullptr);

    auto e = XMLParser::LoadXML(R"(<e name="n" text="a[n]b[color='red']c[color]" dur="1.5" id="9000000000" skin=""/>)");
    ASSERT_TRUE(e);
    EXPECT_EQ(XMLParser::ParseName(*e), "n");
    // [n] becomes a line break, [color='red'] an opening tag and the bare [color] its closing tag.
    EXPECT_EQ(XMLParser::ParseText(*e), "a\nb<color='red'>c</color>");
    EXPECT_EQ(XMLParser::ParseDuration(*e), 1.5f);
    // 9000000000 needs more than 32 bits: the 64-bit reader returns it, the int reader below
    // throws.
    EXPECT_EQ(XMLParser::Parseid(*e), 9000000000);
    EXPECT_THROW(XMLParser::ParseIntid(*e), std::out_of_range);
    EXPECT_EQ(XMLParser::ParseSkin(*e), 0);
    EXPECT_EQ(XMLParser::Load("missing.xml"), nullptr);
}

TEST(XMLParserValues, AttributeParsers) {
    EXPECT_EQ(XMLParser::ParseInt(""), 0);
    // ParseInt turns unreadable text into 0, whereas ParseFloat does so only for empty text and
    // throws on "2,5".
    EXPECT_EQ(XMLParser::ParseInt("x"), 0);
    EXPECT_EQ(XMLParser::ParseInt("-12"), -12);
    EXPECT_EQ(XMLParser::ParseFloat("2.5"), 2.5f);
    EXPECT_EQ(XMLParser::ParseFloat(""), 0.0f);
    EXPECT_THROW(XMLParser::ParseFloat("2,5"), std::invalid_argument);
    EXPECT_EQ(XMLParser::ParseLong("123456789012"), 123456789012);
    // Any of the numeric forms tried here works, with non-zero meaning true; a word such as "yes"
    // throws.
    EXPECT_TRUE(XMLParser::ParseBool("2"));
    EXPECT_FALSE(XMLParser::ParseBool("0"));
    EXPECT_FALSE(XMLParser::ParseBool(""));
    EXPECT_THROW(XMLParser::ParseBool("yes"), std::invalid_argument);
    // A surplus third component is ignored, but a missing second one is an error.
    EXPECT_EQ(XMLParser::ParseVector2("1,2,3"), engine::Vector2(1, 2));
    EXPECT_THROW(XMLParser::ParseVector2("1"), std::invalid_argument);
    // The unreadable y also leaves z at 0, although its "3" is valid.
    EXPECT_EQ(XMLParser::ParseVector3("1,x,3"), engine::Vector3(1, 0, 0));
    EXPECT_EQ(XMLParser::ParseVector3("1, 2 ,3"), engine::Vector3(1, 2, 3));
    // Empty text means opaque white, not black or transparent.
    engine::Color white = XMLParser::ParseColor("");
    EXPECT_EQ(white.a, 1.0f);
    EXPECT_EQ(white.r, 1.0f);
    engine::Color c = XMLParser::ParseColor("0.5,0,1,0.25");
    EXPECT_EQ(c.r, 0.5f);
    EXPECT_EQ(c.a, 0.25f);
}

TEST_F(XMLParserTest, SaveReplacesTheFile) {
    // Saving takes the full path and must create out/sub itself; loading takes the path relative
    // to the root.
    std::string file = (root / "out/sub/t.txt").string();
    XMLParser::SaveText(file, "first, longer text");
    // The second text is shorter on purpose: if the old content weren't cut off, the file would
    // read "second longer text".
    XMLParser::SaveText(file, "second");
    EXPECT_EQ(XMLParser::LoadText("out/sub/t.txt"), "second");
    XMLParser::SaveBytes(file, {1, 2});
    EXPECT_EQ(XMLParser::LoadBytes("out/sub/t.txt"), (std::vector<uint8_t>{1, 2}));
}
