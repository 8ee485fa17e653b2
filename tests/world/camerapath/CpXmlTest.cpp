// The camera-path XML reader: its fixed rules for declarations, comments, character data,
// tags and attributes, the lookups by name and by path, and malformed input.
#include <gtest/gtest.h>

#include <string>

#include "world/camerapath/CpXml.h"

using cp::xml::XMLNode;
using cp::xml::XMLNodeList;
using cp::xml::XMLObject;
using cp::xml::XMLParser;

namespace {

// A compact dump of the tree: name[@attr=value...](text){children}, for comparing trees.
std::string Dump(const XMLNode& node) {
    std::string out = node.name() + "(" + node.text() + "){";
    // Recurses once per level, which suits the small trees compared here but not one as deep as
    // the last test builds.
    for (const XMLNode* child : node.ListNodes()) out += Dump(*child);
    return out + "}";
}

TEST(CpXmlParser, DeclarationCommentsAndCdataReadAsWithoutThem) {
    const std::string plain = "<camerapath><positionx>1.5</positionx><looped>True</looped></camerapath>";
    // The empty comment splits "True" into "Tr" and "ue", which must join again without a gap. The
    // lone ">" in the last comment must not end it, as only "-->" does.
    const std::string dressed =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><!-- written by the path tool -->"
        "<camerapath><!-- x --><positionx><![CDATA[1.5]]></positionx>"
        "<looped>Tr<!---->ue</looped><!-- a > b --></camerapath>";
    auto a = XMLParser::Parse(plain);
    auto b = XMLParser::Parse(dressed);
    EXPECT_EQ(Dump(*a), Dump(*b));
    // A path alternates an element name with an index among the elements of that name, counted
    // from 0, and ends here on the special key _text.
    EXPECT_EQ(b->GetValue("camerapath>0>positionx>0>_text"), "1.5");
}

TEST(CpXmlParser, CdataKeepsMarkupAndNoEntityIsDecoded) {
    // Markup inside the CDATA section stays text, so a gets no child b. The entities stay as
    // written both inside and after the section, and the two runs are joined.
    auto root = XMLParser::Parse("<a><![CDATA[<b>&amp;</b>]]>&lt;</a>");
    const XMLNode* a = root->GetNode("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), "<b>&amp;</b>&lt;");
    EXPECT_TRUE(a->ListNodes().empty());
}

TEST(CpXmlParser, TextIsConcatenatedAroundChildren) {
    auto root = XMLParser::Parse("<a>one<b>x</b>two<c/>three</a>");
    const XMLNode* a = root->GetNode("a");
    ASSERT_NE(a, nullptr);
    // "<c/>" without a blank opens "c/", which swallows what follows up to "</a>".
    EXPECT_EQ(a->text(), "onetwo");
    // The "</a>" closes the innermost open element, which is "c/", so a itself is still open when
    // the input ends. It is kept all the same.
    ASSERT_NE(a->GetNode("c/"), nullptr);
    EXPECT_EQ(a->GetNode("c/")->text(), "three");
    EXPECT_EQ(a->GetNode("b")->text(), "x");
}

TEST(CpXmlParser, StrayEndTagsAndTopLevelSelfCloseStayOnTheRoot) {
    // With nothing open, an end tag or a lone "/>" must leave the root as the current node, or the
    // a that follows would be lost. The last two literals have no comma between them and form one
    // text, "<x /><a>1</a>".
    for (const char* text : {"</x></y><a>1</a>", " /><a>1</a>", "<a>1</a></a></b><b>2</b>", "<x />"
                             "<a>1</a>"}) {
        SCOPED_TRACE(text);
        auto root = XMLParser::Parse(text);
        ASSERT_NE(root->GetNode("a"), nullptr);
        EXPECT_EQ(root->GetNode("a")->text(), "1");
    }
    auto root = XMLParser::Parse("<a>1</a></a></b><b>2</b>");
    EXPECT_NE(root->GetNode("b"), nullptr);
}

TEST(CpXmlParser, EndTagNameIsNotCompared) {
    // An end tag closes whatever is innermost: "</c>" closes b, so d becomes its sibling and not
    // its child.
    auto root = XMLParser::Parse("<a><b>1</c><d>2</d></e>");
    const XMLNode* a = root->GetNode("a");
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a->GetNode("b"), nullptr);
    EXPECT_NE(a->GetNode("d"), nullptr);
}

TEST(CpXmlParser, Attributes) {
    auto root = XMLParser::Parse(
        "<a one=\"1\" two='2' three=x four mixed=\"it'><b flag /><c k=\"v\"/></a>");
    const XMLNode* a = root->GetNode("a");
    ASSERT_NE(a, nullptr);
    struct Case {
        const char* path;
        const char* value;
    };
    // An unquoted value (three=x) is dropped and reads as empty, as does a name without a value
    // that is followed by another attribute. Only a bare name right before "/>" reads as true.
    for (const Case& c : {Case{"a>0>@one", "1"}, Case{"a>0>@two", "2"}, Case{"a>0>@three", ""},
                          Case{"a>0>@four", ""}, Case{"a>0>@mixed", "it"}, Case{"a>0>b>0>@flag", "true"},
                          Case{"a>0>c>0>@k", "v"}}) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(root->GetValue(c.path), c.value);
    }
    // A valueless attribute before "/>" is the flag true, not a text.
    XMLObject flag = root->GetObject("a>0>b>0>@flag");
    ASSERT_TRUE(std::holds_alternative<bool>(flag));
    EXPECT_TRUE(std::get<bool>(flag));
    // A quote of either kind closes the value.
    EXPECT_NE(a->GetNode("b"), nullptr);
    // "/>" after a blank closed b and c: both are children of a.
    EXPECT_EQ(a->ListNodes().size(), 2u);
    // Index 0 is the variant's first alternative, which stands for nothing found.
    EXPECT_EQ(root->GetObject("a>0>@missing").index(), 0u);
}

TEST(CpXmlParser, GreaterThanInsideQuotesDoesNotEndTheTag) {
    // If the ">" in the quotes ended the tag, the value would be cut to "x" and the rest would
    // spill into the text of a.
    auto root = XMLParser::Parse("<a v=\"x>y/>\">t</a>");
    EXPECT_EQ(root->GetValue("a>0>@v"), "x>y/>");
    EXPECT_EQ(root->GetValue("a>0>_text"), "t");
}

TEST(CpXmlNode, PathsListsAndRepeatedElements) {
    auto root = XMLParser::Parse(
        "<camerapath><keyframe><value>1</value><value>2</value></keyframe>"
        "<keyframe><value>3</value></keyframe><empty></empty></camerapath>");
    const XMLNode* cp = root->GetNode("camerapath");
    ASSERT_NE(cp, nullptr);
    EXPECT_EQ(cp->name(), "camerapath");
    // A repeated element: GetNode takes the first.
    EXPECT_EQ(cp->GetNode("keyframe")->GetNode("value")->text(), "1");
    EXPECT_EQ(cp->GetNodeList("keyframe").size(), 2u);
    EXPECT_TRUE(cp->GetNodeList("nothing").empty());
    EXPECT_EQ(cp->GetNode("nothing"), nullptr);

    // keyframe>1 is the second keyframe, and value>0 the first value inside it.
    EXPECT_EQ(root->GetValue("camerapath>0>keyframe>1>value>0>_text"), "3");
    EXPECT_EQ(root->GetValue("camerapath>0>keyframe>0>value>1"), "2");  // ends on a node
    EXPECT_EQ(root->GetValue("camerapath>0>_name"), "camerapath");
    // Missing keys, indexes past the end and garbage indexes give nothing.
    for (const char* path : {"camerapath>0>nothing>0>_text", "camerapath>5>_text", "camerapath>x",
                             "camerapath>0>keyframe>-1", "camerapath>0>_text>more", "", "camerapath>0>empty>0>_text"}) {
        SCOPED_TRACE(path);
        // An element that exists but has no text gives the same empty string as a missing one, so
        // GetValue cannot tell the two apart.
        EXPECT_EQ(root->GetValue(path), "");
    }
    EXPECT_EQ(root->GetObject("camerapath>0>nothing").index(), 0u);
    // A path ending on a list gives the list.
    XMLObject list = root->GetObject("camerapath>0>keyframe");
    // The result refers to the list inside the tree by plain pointer, so root has to stay alive
    // while it is used.
    ASSERT_TRUE(std::holds_alternative<const XMLNodeList*>(list));
    EXPECT_EQ(std::get<const XMLNodeList*>(list)->size(), 2u);
    XMLObject node = root->GetObject("camerapath>0>keyframe>1");
    ASSERT_TRUE(std::holds_alternative<const XMLNode*>(node));
    EXPECT_EQ(std::get<const XMLNode*>(node)->GetNode("value")->text(), "3");
}

TEST(CpXmlParser, MalformedInputBuildsWhatWasRead) {
    EXPECT_TRUE(XMLParser::Parse("")->ListNodes().empty());
    // Elements still open at the end of the input are already attached to their parents, so
    // nothing read so far is lost.
    auto unclosed = XMLParser::Parse("<a><b>text");
    ASSERT_NE(unclosed->GetNode("a"), nullptr);
    EXPECT_NE(unclosed->GetNode("a")->GetNode("b"), nullptr);
    // Each text stops or goes wrong in the middle of a token. The parser must come back with its
    // nameless root, neither looping nor reading past the end; what else the tree holds is left
    // open.
    for (const char* text : {"<", "<!", "<![CDATA[", "<![CDATA[x", "<?", "<!-- -", "<a x=\"", "<a x='y",
                             "< >", "<>", "</", "/>", "<a/ >", "<a b=/>"}) {
        SCOPED_TRACE(text);
        auto root = XMLParser::Parse(text);
        EXPECT_EQ(root->name(), "");
    }
}

TEST(CpXmlParser, ADeeplyNestedDocumentIsBuiltAndFreedWithoutExhaustingTheStack) {
    std::string text;
    // No tag is closed, so each element is the child of the one before and the tree is 200000
    // levels deep.
    for (int i = 0; i < 200000; ++i) text += "<a>";
    auto root = XMLParser::Parse(text);
    const XMLNode* node = root.get();
    // Walks down in a loop, as a recursive helper such as Dump could run out of stack at this
    // depth.
    int depth = 0;
    while ((node = node->GetNode("a"))) ++depth;
    EXPECT_EQ(depth, 200000);
    root.reset();  // a recursive release would overflow the stack here
}

}  // namespace
