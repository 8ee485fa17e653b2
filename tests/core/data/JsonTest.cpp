#include <gtest/gtest.h>

#include <string>

#include "TestTypes.h"
#include "ThrownType.h"
#include "core/data/Json.h"
#include "platform/engine/Log.h"

using namespace VelaJson;
using coretest::Node;
using coretest::Sample;

namespace {
std::string RoundTrip(std::string_view text) {
    auto tree = Json::ToObject(text);
    return tree ? Json::ToJson(tree.get()) : std::string("<null>");
}
}  // namespace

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
              R"("list":[1,2],"dict":{"k":"v"},"pos":{"x":0,"y":0,"z":0},"id":0})");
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
        {JsonTools::GetDataType<Sample>(), "object"},   {JsonTools::GetDataType<coretest::Color>(), "other"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}
