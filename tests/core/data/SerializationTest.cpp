/*
 * Sends described records through the binary and XML forms and back, compares the results, and
 * feeds both readers damaged or foreign input to pin down which error each fault raises. The
 * fixture registers the shared test types before each test, because reading and type lookup depend
 * on the process-wide registry. Records private to a test are described beside it. The later tests
 * cover lookup of derived types and the text dump, including its layout and how it ends on cycles
 * and long chains.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "TestTypes.h"
#include "ThrownType.h"
#include "core/data/Dumper.h"
#include "core/data/ReflectionUtil.h"
#include "core/data/StaticExpansion.h"

using namespace VelaUtils;
using coretest::Leaf;
using coretest::Node;
using coretest::Sample;
using Bytes = std::vector<uint8_t>;

namespace {
class Serialization : public ::testing::Test {
protected:
    // Runs before each test in the fixture; repeating it is harmless because registration is
    // idempotent.
    void SetUp() override { coretest::RegisterTestTypes(); }

    // The values sit where a wrong width, sign or text form would show: 4000000000 does not fit a
    // signed 32-bit integer, 200 does not fit a signed byte, 0.1 has no exact binary form, and the
    // text mixes markup characters with a three-byte UTF-8 character. The id comes from the base
    // ConfRow and extra from Leaf itself, so each level of the inheritance chain carries data.
    static Leaf MakeLeaf() {
        Leaf l;
        l.id = 3;
        l.a = -7;
        l.b = "text <&> \xE4\xB8\xAD";
        l.small = -2;
        l.big = 4000000000u;
        l.tiny = 200;
        l.f = 1.25f;
        l.d = 0.1;
        l.flag = true;
        l.list = {1, 2, 3};
        l.dict = {{"k", "v"}};
        l.pos = {1, 2, 3};
        l.extra = 99;
        return l;
    }
    // Floating-point members are compared exactly, since a round trip must give back the same
    // bits. The dictionary is not compared here, so a caller that needs it checks it separately.
    static void ExpectSame(const Leaf& a, const Leaf& b) {
        EXPECT_EQ(a.id, b.id);
        EXPECT_EQ(a.a, b.a);
        EXPECT_EQ(a.b, b.b);
        EXPECT_EQ(a.small, b.small);
        EXPECT_EQ(a.big, b.big);
        EXPECT_EQ(a.tiny, b.tiny);
        EXPECT_EQ(a.f, b.f);
        EXPECT_EQ(a.d, b.d);
        EXPECT_EQ(a.flag, b.flag);
        EXPECT_EQ(a.list, b.list);
        EXPECT_EQ(a.pos, b.pos);
        EXPECT_EQ(a.extra, b.extra);
    }
};
}  // namespace

TEST_F(Serialization, BinaryRoundTrip) {
    Leaf l = MakeLeaf();
    Bytes bytes = StaticExpansion::BinarySerialize(l);
    Leaf back = StaticExpansion::BinaryDeSerialize<Leaf>(bytes);
    ExpectSame(l, back);
    EXPECT_EQ(back.dict, l.dict);

    // A record that contains its own type, both through a pointer and by value in a list. Only the
    // second child gets a name, so a reader that mixed up the positions would be noticed.
    Node n;
    n.s = "root";
    n.next = std::make_shared<Node>();
    n.next->s = "next";
    n.children.resize(2);
    n.children[1].s = "c";
    Node nb = StaticExpansion::BinaryDeSerialize<Node>(StaticExpansion::BinarySerialize(n));
    ASSERT_TRUE(nb.next);
    EXPECT_EQ(nb.next->s, "next");
    // The end of the chain must come back as null, not as a default-made Node.
    EXPECT_FALSE(nb.next->next);
    EXPECT_EQ(nb.children.at(1).s, "c");
}

TEST_F(Serialization, BinaryRejectsForeignOrBrokenBytes) {
    Bytes good = StaticExpansion::BinarySerialize(MakeLeaf());
    Bytes wrongVersion = good;
    // The header takes five bytes: four of magic, then the version at index 4.
    wrongVersion[4] = 9;
    Bytes huge = StaticExpansion::BinarySerialize(std::vector<int32_t>{1});
    // Bytes 5 to 8 hold the element count, low byte first, so this claims 0x7FFFFFFF (2147483647)
    // elements while four bytes of data follow. The reader must refuse the count before it tries
    // to allocate for it.
    huge[5] = 0xFF, huge[6] = 0xFF, huge[7] = 0xFF, huge[8] = 0x7F;
    coretest::Unregistered u;
    // The header and the record checks fail as runtime_error; bytes that end inside a value
    // fail in the byte reader, as out_of_range.
    struct Case {
        const char* name;
        Bytes bytes;
        const char* error;
    } cases[] = {
        {"empty", {}, "std::runtime_error"},
        {"bad magic", {'X', 'X', 'O', 'B', 1}, "std::runtime_error"},
        {"wrong version", wrongVersion, "std::runtime_error"},
        {"truncated", Bytes(good.begin(), good.end() - 3), "std::out_of_range"},
        {"other record type", StaticExpansion::BinarySerialize(Node{}), "std::runtime_error"},
    };
    // Comparing the type name demands the exact class; EXPECT_THROW would also accept a class
    // derived from the expected one.
    for (const Case& c : cases)
        EXPECT_EQ(coretest::ThrownType([&] { StaticExpansion::BinaryDeSerialize<Leaf>(c.bytes); }), c.error) << c.name;
    EXPECT_THROW(StaticExpansion::BinaryDeSerialize<std::vector<int32_t>>(huge), std::runtime_error);
    EXPECT_THROW(StaticExpansion::BinaryDeSerialize<coretest::Unregistered>(StaticExpansion::BinarySerialize(u)),
                 std::runtime_error);
    // Every cut of a good graph fails cleanly: inside the header as a bad header
    // (runtime_error); after it either as a count that passes the bytes left (runtime_error) or
    // as a value that the byte reader finds cut (out_of_range).
    for (size_t n = 0; n < good.size(); ++n) {
        const std::string thrown =
            coretest::ThrownType([&] { StaticExpansion::BinaryDeSerialize<Leaf>(Bytes(good.begin(), good.begin() + n)); });
        // Cuts of 0 to 4 bytes leave the header incomplete; from 5 on the header is whole and the
        // fault lies in the record.
        if (n < 5) {
            EXPECT_EQ(thrown, "std::runtime_error") << n;
        } else {
            EXPECT_THAT(thrown, testing::AnyOf("std::runtime_error", "std::out_of_range")) << n;
        }
    }
}

TEST_F(Serialization, BinaryStopsOnCycles) {
    auto a = std::make_shared<Node>();
    a->next = a;
    EXPECT_THROW(StaticExpansion::BinarySerialize(*a), std::invalid_argument);
    // The node owns itself through next, so without this reset its count would never reach zero
    // and it would leak.
    a->next.reset();
}

namespace {
// Has no dictionary, unlike Leaf, because the XML writer refuses dictionaries.
struct XmlRow {
    NOX_TYPE(XmlRow)
    int32_t id = 0;
    uint64_t big = 0;
    double d = 0;
    bool flag = false;
    coretest::Color color = coretest::Color::Red;
    std::string text;
    std::vector<std::string> names;
    engine::Vector3 pos;
    std::shared_ptr<Node> node;
};
}  // namespace
// The order of these calls is the order of the elements in the expected XML text below.
NOX_DESCRIBE(XmlRow) {
    t.Field("id", &XmlRow::id);
    t.Field("big", &XmlRow::big);
    t.Field("d", &XmlRow::d);
    t.Field("flag", &XmlRow::flag);
    t.Field("color", &XmlRow::color);
    t.Field("text", &XmlRow::text);
    t.Field("names", &XmlRow::names);
    t.Field("pos", &XmlRow::pos);
    t.Field("node", &XmlRow::node);
}

TEST_F(Serialization, XmlRoundTrip) {
    // The fixture does not register this type, and the XML reader refuses a type that is not
    // registered.
    TypeRegistry::Instance().Register<XmlRow>();
    XmlRow r;
    r.id = -4;
    // The largest 64-bit unsigned value; passing it through a double or a signed integer would
    // change it.
    r.big = 18446744073709551615ull;
    r.d = 0.1;
    r.flag = true;
    r.color = coretest::Color::Blue;
    r.text = "a <&> \xE4\xB8\xAD";
    r.names = {"x", "y"};
    r.pos = {1.5f, 2, 3};
    // The node is still null here, and the expected text shows that a null pointer writes no
    // element at all. The enumeration appears by member name, Blue, not by its value 4, and list
    // items are named after their element type.
    std::optional<std::string> xml = StaticExpansion::XmlSerialize(r);
    ASSERT_TRUE(xml);
    EXPECT_EQ(*xml,
              "<?xml version=\"1.0\" encoding=\"utf-8\"?><XmlRow><id>-4</id><big>18446744073709551615</big>"
              "<d>0.1</d><flag>true</flag><color>Blue</color><text>a &lt;&amp;&gt; \xE4\xB8\xAD</text>"
              "<names><string>x</string><string>y</string></names><pos><x>1.5</x><y>2</y><z>3</z></pos></XmlRow>");
    // Set only after the text comparison, so that the long literal above stays free of the nested
    // record.
    r.node = std::make_shared<Node>();
    r.node->s = "n";
    r.node->children.resize(1);
    std::optional<XmlRow> back = StaticExpansion::XmlDeserialize<XmlRow>(*StaticExpansion::XmlSerialize(r));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->id, r.id);
    EXPECT_EQ(back->big, r.big);
    EXPECT_EQ(back->d, r.d);
    EXPECT_TRUE(back->flag);
    EXPECT_EQ(back->color, coretest::Color::Blue);
    EXPECT_EQ(back->text, r.text);
    EXPECT_EQ(back->names, r.names);
    EXPECT_EQ(back->pos, r.pos);
    ASSERT_TRUE(back->node);
    EXPECT_EQ(back->node->s, "n");
    EXPECT_EQ(back->node->children.size(), 1u);
    // Empty text and a null pointer count as "no value" and give an empty optional; malformed text
    // throws instead, as the next test shows.
    EXPECT_FALSE(StaticExpansion::XmlDeserialize<XmlRow>(""));
    EXPECT_FALSE(StaticExpansion::XmlSerialize(std::shared_ptr<Node>()));
    // Dictionaries have no XML form.
    EXPECT_THROW(StaticExpansion::XmlSerialize(MakeLeaf()), std::invalid_argument);
}

TEST_F(Serialization, XmlRefusesDtdsForeignRootsAndUnregisteredTypes) {
    struct Case {
        const char* name;
        const char* xml;
    } cases[] = {
        {"malformed", "<Leaf><a>1</Leaf>"},
        {"doctype", "<?xml version=\"1.0\"?><!DOCTYPE Leaf [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><Leaf><b>&x;</b></Leaf>"},
        {"other root", "<Node><s>x</s></Node>"},
        {"bad number", "<Leaf><a>x</a></Leaf>"},
    };
    // Each case must throw, not return a partly filled Leaf; the document type declaration is
    // refused as such, so its entity is never put into b.
    for (const Case& c : cases) EXPECT_THROW(StaticExpansion::XmlDeserialize<Leaf>(c.xml), std::runtime_error) << c.name;
    EXPECT_THROW(StaticExpansion::XmlDeserialize<coretest::Unregistered>("<Unregistered><v>1</v></Unregistered>"),
                 std::runtime_error);
}

TEST_F(Serialization, TypeFinder) {
    auto rows = ReflectionUtil::GetDecodeByType<coretest::ConfRow>();
    // Derived types come back in registration order, without the queried type itself: Sample, then
    // Leaf, which derives from ConfRow indirectly.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], &TypeOf<Sample>());
    EXPECT_EQ(rows[1], &TypeOf<Leaf>());
    EXPECT_TRUE(ReflectionUtil::GetDecodeByType<Leaf>().empty());
    auto named = ReflectionUtil::GetInterfaceByType<coretest::IHasName>();
    // The interface query, by contrast, includes the interface itself, so the count is three:
    // IHasName, Sample and Leaf.
    ASSERT_EQ(named.size(), 3u);
    EXPECT_EQ(named[0], &TypeOf<coretest::IHasName>());
    EXPECT_EQ(named[2], &TypeOf<Leaf>());
    EXPECT_TRUE(ReflectionUtil::GetDecodeByType<engine::Vector3>().empty());
}

namespace {
struct Inner {
    NOX_TYPE(Inner)
    std::string s;
};
struct Outer {
    NOX_TYPE(Outer)
    int32_t a = 0;
    Inner b;
};
}  // namespace
NOX_DESCRIBE(Inner) { t.Field("s", &Inner::s); }
NOX_DESCRIBE(Outer) {
    t.Field("a", &Outer::a);
    t.Field("b", &Outer::b);
}

TEST_F(Serialization, DumperLayout) {
    Outer r;
    r.a = 1;
    r.b.s = "x";
    std::ostringstream out;
    // A plain value is indented two past its owner's brace and a nested record one past it: a
    // stands at 2, b at 1, and s inside b at 3.
    Dumper::WriteObject(r, "r", 0, out);
    EXPECT_EQ(out.str(), "r:{\n  a:1\n b:{\n   s:x\n }\n}\n");

    std::ostringstream list;
    // List elements have no names of their own, so each line repeats the name of the list.
    Dumper::WriteObject(std::vector<int32_t>{1, 2}, "n", 0, list);
    EXPECT_EQ(list.str(), "n:{\n  n:1\n  n:2\n}\n");

    // Base's non-public fields first, then public ones (statics and inherited included).
    std::ostringstream sample;
    Sample s;
    Dumper::WriteObject(s, "s", 0, sample);
    // Searching backwards from position 0 makes this a "starts with" check. The protected field of
    // the base is printed, while Sample's own private field must not be.
    EXPECT_EQ(sample.str().rfind("s:{\n  loaded:7\n  a:0\n  S:5\n", 0), 0u) << sample.str();
    EXPECT_EQ(sample.str().find("hidden"), std::string::npos);

    std::ostringstream none;
    Dumper::WriteObject(std::shared_ptr<Node>(), "x", 0, none);
    // Takes no stream, so this checks just that the call returns without throwing; the null
    // pointer above must write nothing, not even its name.
    Dumper::Dump(s);
    EXPECT_EQ(none.str(), "");
}

TEST_F(Serialization, DumperStopsOnCyclesAndDepth) {
    auto a = std::make_shared<Node>();
    a->s = "a";
    a->next = std::make_shared<Node>();
    // Two nodes that own each other: the dump may enter each once and must mark the link back to
    // the first.
    a->next->next = a;
    std::ostringstream out;
    Dumper::WriteObject(*a, "a", 0, out);
    EXPECT_NE(out.str().find("next:<cycle>"), std::string::npos) << out.str();
    // Breaks the ownership loop so that both nodes are freed.
    a->next->next.reset();

    auto deep = std::make_shared<Node>();
    Node* tail = deep.get();
    // There is no cycle here, so only a limit on depth can end the dump early; 200 links must be
    // beyond that limit.
    for (int i = 0; i < 200; ++i) {
        tail->next = std::make_shared<Node>();
        tail = tail->next.get();
    }
    std::ostringstream deepOut;
    Dumper::WriteObject(*deep, "d", 0, deepOut);
    EXPECT_NE(deepOut.str().find("<too deep>"), std::string::npos);
    // Release the chain iteratively (the default destructor would recurse 200 levels; fine,
    // but keep the test independent of stack size).
    while (deep->next) deep = std::move(deep->next);
}
