/*
 * Runs the XML table loader, the element and attribute parsers and the file helpers against files
 * in a temporary directory. The fixture points the application's root path there, so relative
 * names resolve inside it, and undoes this after each test. The cases fix which input gives a
 * default, which gives an empty result and which throws, as that differs from parser to parser.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/config/AppPath.h"
#include "core/data/XMLParser.h"
#include "support/EngineFixture.h"

namespace fs = std::filesystem;

class XMLParserTest : public ::testing::Test {
protected:
    // The root path is global state, so it must be set before any relative load and cleared again
    // in TearDown.
    void SetUp() override {
        root = noxtest::MakeTempDir("xmlparser");
        AppPath::RootPath = root.string();
    }
    void TearDown() override {
        AppPath::RootPath.clear();
        fs::remove_all(root);
    }
    // Creates the missing parent directories first, because opening an output file does not.
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel, std::ios::binary) << text;
    }
    fs::path root;
};

TEST_F(XMLParserTest, TableMapsKeepTheFirstRowAndColumn) {
    Write("Tables/items.xml", R"(<root>
        <row><key> 1 </key><name> Sword </name><count_i>3</count_i><_i>x</_i><name>dup</name><empty/></row>
        <row><key>1</key><name>Second</name></row>
        <row/>
        <row><key>2</key><lvl_k>9</lvl_k><mode_x>m</mode_x></row>
    </root>)");
    std::optional<XMLParser::IntMap> ints;
    // The backslash is accepted as a separator. False resolves the name under the root path, while
    // true, used at the end of this test, takes the path as given.
    ASSERT_TRUE(XMLParser::LoadIntMap("Tables\\items.xml", false, ints));
    ASSERT_TRUE(ints);
    // Four rows give two entries: the second row repeats key 1 and is dropped, and the empty row
    // has no key.
    ASSERT_EQ(ints->size(), 2u);
    const auto& one = ints->at(1);
    EXPECT_EQ(one.at("name"), "Sword");  // trimmed, first of its name
    EXPECT_EQ(one.at("count"), "3");     // suffix cut
    EXPECT_EQ(one.at("_i"), "x");        // two characters: kept
    EXPECT_EQ(one.at("empty"), "");
    EXPECT_EQ(ints->at(2).at("lvl"), "9");
    EXPECT_EQ(ints->at(2).at("mode_x"), "m");

    std::string key;
    Write("Tables/names.xml", "<r><row><k>a</k><v>1</v></row><row><k>a</k><v>2</v></row><row><k>b</k></row></r>");
    XMLParser::Map map = XMLParser::LoadMap("Tables/names.xml", key);
    // The key output receives the file name without directory or extension.
    EXPECT_EQ(key, "names");
    EXPECT_EQ(map.at("a").at("v"), "1");
    // A row that holds just its key still gets an entry, with no columns.
    EXPECT_TRUE(map.at("b").empty());

    std::optional<XMLParser::Map> flagged;
    EXPECT_FALSE(XMLParser::LoadMap("Tables/missing.xml", flagged));
    EXPECT_FALSE(flagged);
    Write("Tables/badkey.xml", "<r><row><k>one</k></row></r>");
    EXPECT_FALSE(XMLParser::LoadIntMap("Tables/badkey.xml", false, ints));
    // The map held the items table before this call, so a failed load must clear it and not leave
    // old data behind.
    EXPECT_FALSE(ints);
    EXPECT_TRUE(XMLParser::LoadIntMap((root / "Tables/items.xml").string(), true, ints));  // outer path
}

TEST_F(XMLParserTest, ParsingIsBoundedAndLoadsNothingExternal) {
    EXPECT_EQ(XMLParser::LoadXML("<a><b></a>"), nullptr);
    EXPECT_EQ(XMLParser::LoadXML(""), nullptr);
    Write("secret.txt", "SECRET");
    std::string withEntity = "<!DOCTYPE r [<!ENTITY x SYSTEM \"file://" + (root / "secret.txt").string() +
                             "\">]><r>&x;</r>";
    auto doc = XMLParser::LoadXML(withEntity);
    // The parser may refuse the document or return it with the entity unresolved; in either case
    // the file's content must not appear.
    if (doc) {
        EXPECT_EQ(doc->text.find("SECRET"), std::string::npos);
    }
    std::string deep;
    // Well-formed but nested 1000 levels deep, so a null result comes from a depth limit and not
    // from a syntax error.
    for (int i = 0; i < 1000; ++i) deep += "<d>";
    for (int i = 0; i < 1000; ++i) deep += "</d>";
    EXPECT_EQ(XMLParser::LoadXML(deep), nullptr);

    auto e = XMLParser::LoadXML(R"(<e name="n" text="a[n]b[color='red']c[color]" dur="1.5" id="9000000000" skin=""/>)");
    ASSERT_TRUE(e);
    EXPECT_EQ(XMLParser::ParseName(*e), "n");
    // The [n] mark becomes a line break, and the square-bracket colour marks become angle-bracket
    // tags.
    EXPECT_EQ(XMLParser::ParseText(*e), "a\nb<color='red'>c</color>");
    EXPECT_EQ(XMLParser::ParseDuration(*e), 1.5f);
    EXPECT_EQ(XMLParser::Parseid(*e), 9000000000);
    // 9000000000 fits 64 bits but exceeds the 32-bit maximum of 2147483647, so it must throw and
    // not be cut.
    EXPECT_THROW(XMLParser::ParseIntid(*e), std::out_of_range);
    EXPECT_EQ(XMLParser::ParseSkin(*e), 0);
    EXPECT_EQ(XMLParser::Load("missing.xml"), nullptr);
}

TEST(XMLParserValues, AttributeParsers) {
    EXPECT_EQ(XMLParser::ParseInt(""), 0);
    // Integers are lenient, with bad text giving 0; floats and booleans throw on bad text and give
    // a default just for empty text.
    EXPECT_EQ(XMLParser::ParseInt("x"), 0);
    EXPECT_EQ(XMLParser::ParseInt("-12"), -12);
    EXPECT_EQ(XMLParser::ParseFloat("2.5"), 2.5f);
    EXPECT_EQ(XMLParser::ParseFloat(""), 0.0f);
    EXPECT_THROW(XMLParser::ParseFloat("2,5"), std::invalid_argument);
    EXPECT_EQ(XMLParser::ParseLong("123456789012"), 123456789012);
    // A number other than zero counts as true, not just 1.
    EXPECT_TRUE(XMLParser::ParseBool("2"));
    EXPECT_FALSE(XMLParser::ParseBool("0"));
    EXPECT_FALSE(XMLParser::ParseBool(""));
    EXPECT_THROW(XMLParser::ParseBool("yes"), std::invalid_argument);
    // Extra components are ignored, but a missing one throws.
    EXPECT_EQ(XMLParser::ParseVector2("1,2,3"), engine::Vector2(1, 2));
    EXPECT_THROW(XMLParser::ParseVector2("1"), std::invalid_argument);
    // Reading stops at the first bad component, so the valid 3 after it is not used and z stays 0.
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
    std::string file = (root / "out/sub/t.txt").string();
    XMLParser::SaveText(file, "first, longer text");
    // Shorter than the first text on purpose: if the file were overwritten without being cut, the
    // tail of the old text would remain. The first save also has to create out/sub, which does not
    // exist yet.
    XMLParser::SaveText(file, "second");
    EXPECT_EQ(XMLParser::LoadText("out/sub/t.txt"), "second");
    XMLParser::SaveBytes(file, {1, 2});
    EXPECT_EQ(XMLParser::LoadBytes("out/sub/t.txt"), (std::vector<uint8_t>{1, 2}));
}
