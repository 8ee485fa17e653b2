#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "TestTypes.h"
#include "ThrownType.h"
#include "core/data/Json.h"
#include "core/data/ValueText.h"
#include "platform/engine/Log.h"

using namespace VelaJson;
using coretest::Node;
using coretest::Sample;

namespace {
std::string RoundTrip(std::string_view text) {
    auto tree = Json::ToObject(text);
    return tree ? Json::ToJson(tree.get()) : std::string("<null>");
}

JsonData::Ptr Scalar(auto value) {
    auto node = std::make_unique<JsonData>();
    node->SetValue(value);
    return node;
}

// An enumeration without a description.
enum class Bare { A, B };

// The engine's value structures other than Sample's Vector3, and enumeration fields.
struct Shapes {
    NOX_TYPE(Shapes)
    engine::Vector2 v2;
    engine::Vector4 v4;
    engine::Quaternion q;
    engine::Color c;
    coretest::Color color = coretest::Color::Blue;
    Bare bare = Bare::B;
};
}  // namespace
NOX_DESCRIBE(Shapes) {
    t.Field("v2", &Shapes::v2);
    t.Field("v4", &Shapes::v4);
    t.Field("q", &Shapes::q);
    t.Field("c", &Shapes::c);
    t.Field("color", &Shapes::color);
    t.Field("bare", &Shapes::bare);
}

// Tree parse then ToJson: member order kept, null as the string "null", compact output, the
// library's lenient grammar and its faults (null, never a hang).
TEST(Json, TreeParseAndWrite) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {R"({"b":1,"a":[true,null,"x"]})", R"({"b":1,"a":[true,"null","x"]})"},
        {"{}", "null"},
        {"[]", "[]"},
        {"[1,,2,]", "[1,2]"},
        {R"({"a":1,"a":2})", R"({"a":2})"},
        {R"({"a":1} xyz)", R"({"a":1})"},
        {"   ", R"("null")"},
        {"", "<null>"},
        {"[1,2", "<null>"},
        {R"({"a" 1})", "<null>"},
        {R"([{"a" 1},2])", R"([null,1,"null",2])"},  // the member without a colon voids its object only
        {R"({"a":[1,2 )", "<null>"},
        {"[1:2]", "<null>"},
        {"[:]", "<null>"},
        {R"("\u00e9\q")", "\"\xC3\xA9\""},
        {R"("\ud83d\ude00")", "\"\xF0\x9F\x98\x80\""},
        {R"("\ud83d")", "\"\xEF\xBF\xBD\""},
        {R"("\u12G4")", "<null>"},
        {R"("\u12)", "<null>"},
        {R"("abc)", R"("abc")"},
        {"\"a\xFF\"", "\"a\xEF\xBF\xBD\""},
        {"\"\xE2\x82\xE2\x82\xAC\"", "\"\xEF\xBF\xBD\xE2\x82\xAC\""},  // one U+FFFD for the cut sequence
        {"\xC2\xA0[1]", "[1]"},
        // A character of several bytes is skipped whole: after a backslash, and where a name
        // is read from a position that holds no quote.
        {"\"a\\\xC3\xA9" "b\"", "\"ab\""},
        {"{\"a\":1,]\xC3\xA9x\":2}", R"({"a":1,"x":2})"},
        {"[1.5,-0.5,1e3,1.0e3,-,9223372036854775808,12x]", "[1.5,-0.5,1000,1000,0,9223372036854775808,0]"},
        {R"({"s":"a\"b\\c\n"})", R"({"s":"a\"b\\c\n"})"},
    };
    for (const Case& c : cases) EXPECT_EQ(RoundTrip(c.in), c.out) << c.in;
}

TEST(Json, NumberWords) {
    auto tree = Json::ToObject("[1e3,1.0e3,-,9223372036854775808,-0.5,7,1.5e3]");
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->Get(0)->Content(), JsonContent(1000.0));
    EXPECT_EQ(tree->Get(1)->Content(), JsonContent(1000.0));
    EXPECT_EQ(tree->Get(2)->Content(), JsonContent(int64_t{0}));
    EXPECT_EQ(tree->Get(3)->Content(), JsonContent(9223372036854775808.0));
    EXPECT_EQ(tree->Get(4)->Content(), JsonContent(-0.5));
    EXPECT_EQ(tree->Get(5)->Content(), JsonContent(int64_t{7}));
    EXPECT_EQ(tree->Get(6)->Content(), JsonContent(1500.0));
    EXPECT_EQ(tree->Get(5)->Type(), "number");
}

TEST(Json, DeepNestingIsAParseError) {
    std::string ok(kMaxDepth, '['), deep(kMaxDepth + 1, '[');
    ok += std::string(kMaxDepth, ']');
    deep += std::string(kMaxDepth + 1, ']');
    EXPECT_TRUE(Json::ToObject(ok));
    EXPECT_FALSE(Json::ToObject(deep));
    EXPECT_TRUE(Json::Deserialize(deep).IsNull());
    EXPECT_FALSE(Json::ToObject(std::string(100000, '{')));
}

// A container that fails gives up its level of nesting: many failed siblings are each null
// (or their text read on as the grammar says), never a parse error of the whole text.
TEST(Json, FailedContainersRestoreTheNesting) {
    struct Case {
        const char* sibling;
        int32_t count;  // elements of the outer array
    } cases[] = {
        {"{x},", 1201},               // each: a null object, then '}' read as the string "null"
        {"{\"k\" 1},", 1801},         // a member without a colon: null, 1, "null"
        {"{\"a\":[x,\"b\":1},", 601},  // a failed array inside each object
    };
    for (const Case& c : cases) {
        std::string text = "[";
        for (int i = 0; i < 600; ++i) text += c.sibling;
        text += "1]";
        auto tree = Json::ToObject(text);
        ASSERT_TRUE(tree) << c.sibling;
        EXPECT_EQ(tree->Count(), c.count) << c.sibling;
        EXPECT_EQ(tree->Get(c.count - 1)->ToInt(), 1) << c.sibling;
        JsonValue plain = Json::Deserialize(text);
        ASSERT_EQ(plain.kind(), JsonValue::Kind::List) << c.sibling;
        EXPECT_EQ(plain.AsList().size(), static_cast<size_t>(c.count)) << c.sibling;
    }
    auto objects = Json::ToObject(std::string("[") + "{\"a\":[x,\"b\":1}," + "1]");
    ASSERT_TRUE(objects);
    EXPECT_TRUE(objects->Get(0)->Has("a"));
    EXPECT_FALSE(objects->Get(0)->Get("a"));
    EXPECT_EQ(Json::ToJson(objects.get()), R"([{"a":null,"b":1},1])");
}

TEST(Json, EmptyObjectAndArrayNodes) {
    auto empty = Json::ToObject("{}");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->Type(), "");
    EXPECT_FALSE(empty->GetKeys());
    auto arr = Json::ToObject("[]");
    EXPECT_EQ(arr->Type(), "array");
    EXPECT_EQ(arr->Count(), 0);
}

TEST(Json, PlainParse) {
    JsonValue list = Json::Deserialize("[1,,2,]");
    ASSERT_EQ(list.kind(), JsonValue::Kind::List);
    EXPECT_EQ(list.AsList(), (JsonList{int64_t{1}, int64_t{2}}));
    JsonValue dict = Json::Deserialize(R"({"a":1,"a":2,"b":[true,null,"x"]})");
    ASSERT_EQ(dict.AsDict().size(), 2u);
    EXPECT_EQ(*dict.Find("a"), JsonValue(int64_t{2}));
    EXPECT_EQ(dict.Find("b")->AsList()[1], JsonValue());
    EXPECT_TRUE(Json::Deserialize("   ").IsNull());
    EXPECT_TRUE(Json::Deserialize("").IsNull());
    EXPECT_TRUE(Json::Deserialize("[1:2]").IsNull());
    EXPECT_EQ(Json::Serialize(dict), R"({"a":2,"b":[true,null,"x"]})");
}

// Large objects keep first-insertion order and replace repeated names in place.
TEST(Json, LargeObjectsReplaceRepeatedNames) {
    std::string text = "{";
    for (int i = 0; i < 40; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    text += "\"k3\":99}";
    auto tree = Json::ToObject(text);
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->GetKeys()->size(), 40u);
    EXPECT_EQ(tree->Get("k3")->ToInt(), 99);
    EXPECT_EQ(tree->GetKeys()->at(3), "k3");
    JsonValue plain = Json::Deserialize(text);
    EXPECT_EQ(plain.AsDict().size(), 40u);
    EXPECT_EQ(plain.AsDict()[3].second, JsonValue(int64_t{99}));
}

TEST(Json, StringEscapingWithAndWithoutUnicode) {
    std::string s = "a/b\x01\xC3\xA9\xF0\x9F\x98\x80\"\\\t";
    EXPECT_EQ(Json::Serialize(JsonValue(s), false), "\"a/b\x01\xC3\xA9\xF0\x9F\x98\x80\\\"\\\\\\t\"");
    EXPECT_EQ(Json::Serialize(JsonValue(s), true), R"("a/b\u0001\u00e9\ud83d\ude00\"\\\t")");
}

// Doubles are written in the shortest form that reads back, the form std::to_chars gives
// (fixed or exponent, whichever is shorter), whatever path the writer takes for them.
TEST(Json, DoublesWriteTheirShortestText) {
    auto shortest = [](double v) {
        char buf[64];
        return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
    };
    std::vector<double> values = {0.1,    -2.75,  123.25,  1000.0,  10000.0, 99999.99, 100000.0, 1e6,   0.001,
                                   0.0001, 0.0015, 1.0 / 3, 2.5e-3,  -0.5,    5e-324,   1e300,    0.3,   99999.999999,
                                   1.005,  4.35,   0.07,    1234.5678, 65536.0, -0.0,    0.0};
    // Decimal fractions of up to seven places and arbitrary bit patterns, from a fixed seed.
    uint64_t x = 0x9E3779B97F4A7C15ull;
    auto next = [&] { return x ^= x << 13, x ^= x >> 7, x ^= x << 17; };
    for (int i = 0; i < 20000; ++i) {
        values.push_back(static_cast<double>(next() % 2000000000) / std::pow(10.0, static_cast<double>(next() % 8)));
        double bits;
        uint64_t raw = next();
        std::memcpy(&bits, &raw, sizeof bits);
        if (std::isfinite(bits)) values.push_back(bits);
    }
    for (double v : values) ASSERT_EQ(Json::Serialize(JsonValue(v)), shortest(v)) << v;
}

TEST(Json, NodeTextConversions) {
    auto tree = Json::ToObject(R"({"i":"12","f":1.5,"b":"TRUE","n":true,"w":"x"})");
    EXPECT_EQ(tree->Get("i")->ToInt(), 12);
    EXPECT_DOUBLE_EQ(tree->Get("f")->ToFloat(), 1.5);
    EXPECT_TRUE(tree->Get("b")->ToBool());
    EXPECT_EQ(tree->Get("n")->ToString(), "True");
    EXPECT_THROW((void)tree->Get("w")->ToInt(), std::invalid_argument);
    EXPECT_THROW((void)tree->Get("f")->ToInt(), std::invalid_argument);
    JsonData none;
    EXPECT_EQ(none.ToInt(), 0);
    EXPECT_FALSE(none.ToBool());
}

TEST(Json, BuiltTreesWriteOnlyListedKeys) {
    auto root = std::make_unique<JsonData>();
    auto a = std::make_unique<JsonData>();
    a->SetValue(1.25f);
    root->SetValue("a", std::move(a));
    auto hidden = std::make_unique<JsonData>();
    hidden->SetValue(5);
    root->Set("h", std::move(hidden));
    root->SetValue("n", nullptr);
    std::vector<JsonData::Ptr> items;
    items.push_back(nullptr);
    items.push_back(std::make_unique<JsonData>());
    items.back()->SetValue(uint64_t{18446744073709551615ull});
    auto arr = std::make_unique<JsonData>();
    arr->SetValue(std::move(items));
    root->SetValue("arr", std::move(arr));
    EXPECT_EQ(Json::ToJson(root.get()), R"({"a":1.25,"n":null,"arr":[null,18446744073709551615]})");
    EXPECT_EQ(root->Get("h")->ToInt(), 5);
    EXPECT_THROW(Json::ToJson(static_cast<JsonData*>(nullptr)), std::invalid_argument);
}

// The key list (what GetKeys gives and ToJson writes) is in the order in which names were
// first listed, whatever stored them first.
TEST(Json, KeysKeepTheOrderOfFirstListing) {
    JsonData root;
    root.Set("a", Scalar(1));
    root.Set("b", Scalar(2));
    root.SetValue("b", Scalar(3));
    root.SetValue("a", Scalar(4));
    root.SetChild("c", Scalar(5));
    root.SetValue("d", Scalar(6));
    root.SetValue("c", Scalar(7));
    root.SetValue("b", Scalar(8));  // already listed: keeps its place
    EXPECT_EQ(Json::ToJson(&root), R"({"b":8,"a":4,"d":6,"c":7})");
    EXPECT_EQ(*root.GetKeys(), (std::vector<std::string>{"b", "a", "d", "c"}));

    // Past the size at which lookups go through a name index, and in a parsed tree: every
    // name still finds its own child after the list is reordered.
    auto big = Json::ToObject("{\"x\":0}");
    for (int i = 0; i < 20; ++i) big->Set("k" + std::to_string(i), Scalar(i));
    EXPECT_EQ(big->Get("k7")->ToInt(), 7);  // builds the index
    big->SetValue("k19", Scalar(119));
    big->SetValue("k3", Scalar(103));
    EXPECT_EQ(Json::ToJson(big.get()), R"({"x":0,"k19":119,"k3":103})");
    for (int i = 0; i < 20; ++i) EXPECT_EQ(big->Get("k" + std::to_string(i))->ToInt(), i == 19 ? 119 : i == 3 ? 103 : i);
}

// A parsed tree changed through every operation: replaced children (parsed and built), built
// children holding their own trees, texts longer than a node holds in place, content values
// handed out before a change. The sanitizer build checks that nothing leaks or is freed twice.
TEST(Json, ParsedTreesTakeChanges) {
    auto tree = Json::ToObject(R"({"s":"short","list":[1,{"deep":[true]}],"n":2.5})");
    ASSERT_TRUE(tree);
    const JsonContent& n = tree->Get("n")->Content();
    EXPECT_EQ(n, JsonContent(2.5));
    tree->Get("n")->SetValue(std::string("a text longer than any node keeps in place"));
    EXPECT_EQ(n, JsonContent(std::string("a text longer than any node keeps in place")));

    auto built = std::make_unique<JsonData>();
    built->SetValue("inner", Json::ToObject(R"(["parsed","inside","built"])"));
    tree->SetValue("built", std::move(built));
    tree->SetValue("list", Scalar("replaced a parsed subtree"));
    tree->SetValue("s", Scalar(7));
    tree->SetValue("s", Scalar(8));  // replaces a built child
    tree->Get("built")->SetChild(3, Scalar(true));
    tree->Set("hidden", Scalar(1));
    EXPECT_EQ(Json::ToJson(tree.get()),
              R"({"s":8,"list":"replaced a parsed subtree","n":"a text longer than any node keeps in place",)"
              R"("built":{"inner":["parsed","inside","built"]}})");
    EXPECT_TRUE(tree->Get("built")->Get(3)->ToBool());

    // A parsed tree as the child of a built one.
    JsonData holder;
    holder.SetValue("t", std::move(tree));
    holder.Get("t")->SetValue("more", Scalar(1.5f));
    EXPECT_EQ(holder.Get("t")->Get("more")->ToString(), "1.5");
    EXPECT_THROW(holder.SetValue(static_cast<const char*>(nullptr)), std::invalid_argument);
}

TEST(Json, LauncherSideLogsParseErrors) {
    std::vector<std::string> logged;
    engine::Debug::SetMainThread();
    int64_t id = engine::Debug::AddListener([&](const engine::LogEntry& e) { logged.push_back(e.message); });
    EXPECT_FALSE(VelaCommon::Json::Json::ToObject("[1:2]"));
    EXPECT_FALSE(Json::ToObject("[1:2]"));
    engine::Debug::RemoveListener(id);
    EXPECT_EQ(logged.size(), 1u);
}

// ---- typed values ----

TEST(JsonTyped, SerializeRecordWritesPublicInstanceFields) {
    Sample s;
    s.a = 1;
    s.b = "x";
    s.list = {1, 2};
    s.dict = {{"k", "v"}};
    s.d = 0.1;
    s.big = 4000000000u;
    EXPECT_EQ(Json::Serialize(s),
              R"({"a":1,"b":"x","small":0,"big":4000000000,"tiny":0,"f":0,"d":0.1,"flag":false,)"
              R"j("list":[1,2],"dict":{"k":"v"},"pos":"(0.00, 0.00, 0.00)","id":0})j");
    EXPECT_EQ(Json::Serialize(coretest::Color::Blue), R"("Blue")");
    EXPECT_EQ(Json::Serialize(int64_t{5}), "5");
    EXPECT_EQ(Json::Serialize(0.1), "0.1");
}

TEST(JsonTyped, MapsByFieldName) {
    auto s = Json::ToObject<Sample>(
        R"({"a":"12","c":3,"b":true,"f":1.5,"small":-3,"big":4000000000,"tiny":255,"flag":"True",)"
        R"("list":[1,2,3],"dict":{"x":"1","y":2},"pos":{"x":1,"y":2,"z":3},"id":9,"hidden":5})");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->a, 12);
    EXPECT_EQ(s->b, "True");
    EXPECT_FLOAT_EQ(s->f, 1.5f);
    EXPECT_EQ(s->small, -3);
    EXPECT_EQ(s->big, 4000000000u);
    EXPECT_EQ(s->tiny, 255);
    EXPECT_TRUE(s->flag);
    EXPECT_EQ(s->list, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(s->dict, (std::map<std::string, std::string>{{"x", "1"}, {"y", "2"}}));
    EXPECT_EQ(s->pos, engine::Vector3(1, 2, 3));
    EXPECT_EQ(s->id, 9);
    EXPECT_EQ(Json::Serialize(*s).find("hidden"), std::string::npos);
    EXPECT_EQ(Json::ToObject<Sample>(R"({"b":1.5})")->b, "1.5");
    EXPECT_EQ(Json::ToObject<Sample>(R"({"d":7})")->d, 7.0);
}

TEST(JsonTyped, MappingFaultsThrow) {
    // A value of the wrong kind is an invalid_argument, a number that does not fit out_of_range.
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"a":1.5})", "std::invalid_argument"},        // fraction into int32
        {R"({"a":"word"})", "std::invalid_argument"},     // not a number
        {R"({"tiny":256})", "std::out_of_range"},         // outside uint8
        {R"({"a":3000000000})", "std::out_of_range"},     // outside int32
        {R"({"dict":[1]})", "std::invalid_argument"},     // dictionary from a non-object
    };
    for (const Case& c : cases) EXPECT_EQ(coretest::ThrownType([&] { Json::ToObject<Sample>(c.text); }), c.error) << c.text;
    // A list field from a non-array is an empty list.
    EXPECT_TRUE(Json::ToObject<Sample>(R"({"list":5})")->list.empty());
}

TEST(JsonTyped, NestedAndNullableRecords) {
    auto n = Json::ToObject<Node>(R"({"s":"root","next":{"s":"n1"},"children":[{"s":"c1"},{"s":"c2","children":[{}]}]})");
    ASSERT_TRUE(n);
    ASSERT_TRUE(n->next);
    EXPECT_EQ(n->next->s, "n1");
    EXPECT_FALSE(n->next->next);
    ASSERT_EQ(n->children.size(), 2u);
    EXPECT_EQ(n->children[1].children.size(), 1u);
    EXPECT_EQ(Json::Serialize(*n->next), R"({"s":"n1","next":null,"children":[]})");
    EXPECT_FALSE(Json::ToObject<coretest::NoPublic>(R"({"x":1})"));
    EXPECT_FALSE(Json::ToObject<Node>("[1,"));
}

TEST(JsonTyped, Classification) {
    struct Case {
        std::string_view got, want;
    } cases[] = {
        {JsonTools::GetDataType<int32_t>(), "number"},  {JsonTools::GetDataType<uint16_t>(), "number"},
        {JsonTools::GetDataType<int8_t>(), "number"},   {JsonTools::GetDataType<double>(), "number"},
        {JsonTools::GetDataType<std::string>(), "string"}, {JsonTools::GetDataType<bool>(), "bool"},
        {JsonTools::GetDataType<std::vector<int>>(), "array"},
        {JsonTools::GetDataType<std::map<std::string, int>>(), "array"},
        {JsonTools::GetDataType<Sample>(), "object"},   {JsonTools::GetDataType<engine::Vector3>(), "object"},
        // An enumeration is a value type whose members are public fields: "object" when it
        // has any, "other" without a description.
        {JsonTools::GetDataType<coretest::Color>(), "object"}, {JsonTools::GetDataType<Bare>(), "other"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

// Engine value structures are written as their text form in quotes (the engine's own text for
// Vector3) and read back from it; the member form still maps.
TEST(JsonTyped, ValueStructuresAsText) {
    engine::Vector3 pos(1.5f, -2, 0.25f);
    EXPECT_EQ(VelaUtils::ValueText::Format(pos), pos.ToString());
    Sample s;
    s.pos = pos;
    s.dict = {{"k", "v"}};  // an empty one writes {}, which maps onto no dictionary
    auto back = Json::ToObject<Sample>(Json::Serialize(s));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pos, pos);

    Shapes shapes;
    shapes.v2 = {1, 2.5f};
    shapes.v4 = {1, 2, 3, -4};
    shapes.q = {0, 0.5f, 0, 0.75f};
    shapes.c = {1, 0.5f, 0.25f, 1};
    const std::string text = Json::Serialize(shapes);
    EXPECT_EQ(text, R"j({"v2":"(1.00, 2.50)","v4":"(1.00, 2.00, 3.00, -4.00)","q":"(0.00, 0.50, 0.00, 0.75)",)j"
                    R"j("c":"RGBA(1.000, 0.500, 0.250, 1.000)","color":"Blue","bare":"1"})j");
    auto read = Json::ToObject<Shapes>(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->v2, shapes.v2);
    EXPECT_EQ(read->v4, shapes.v4);
    EXPECT_EQ(Json::Serialize(read->q), Json::Serialize(shapes.q));
    EXPECT_EQ(read->c, shapes.c);
    EXPECT_EQ(Json::ToObject<Shapes>(R"j({"v2":" ( 3 ,4e0 ) "})j")->v2, engine::Vector2(3, 4));
    EXPECT_EQ(Json::ToObject<Shapes>(R"({"c":{"r":1,"g":1,"b":1,"a":0}})")->c, engine::Color(1, 1, 1, 0));

    struct Case {
        const char* text;
    } bad[] = {{R"j({"v2":"(1, 2, 3)"})j"}, {R"j({"v2":"1, 2"})j"}, {R"j({"c":"(1, 1, 1, 1)"})j"}, {R"j({"v4":"(1, x, 3, 4)"})j"}};
    for (const Case& c : bad) EXPECT_EQ(coretest::ThrownType([&] { Json::ToObject<Shapes>(c.text); }), "std::invalid_argument") << c.text;
}

// An enumeration field is classified "object": a member of the node gives it the fresh (zero)
// value; an absent member leaves it alone, and an undescribed enumeration ("other") is never
// touched.
TEST(JsonTyped, EnumerationFieldsMapAsValueStructures) {
    auto present = Json::ToObject<Shapes>(R"({"color":"Red","bare":"A"})");
    ASSERT_TRUE(present);
    EXPECT_EQ(static_cast<int>(present->color), 0);
    EXPECT_EQ(present->bare, Bare::B);
    EXPECT_EQ(Json::ToObject<Shapes>("{\"x\":1}")->color, coretest::Color::Blue);
    EXPECT_EQ(static_cast<int>(*Json::ToObject<coretest::Color>("4")), 0);
    EXPECT_FALSE(Json::ToObject<Bare>("1"));
}
