#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "LuaFixture.h"
#include "platform/engine/scene/GameObject.h"

namespace noxtest {
namespace {

using LuaBind::FunctionRef;

class LuaStackTest : public LuaTest {
protected:
    void SetUp() override {
        LuaTest::SetUp();
        ASSERT_TRUE(Run("function same(...) return ... end"));
        same = lua->GetFunction("same");
    }
    FunctionRef same;
};

TEST_F(LuaStackTest, Int64CrossesExactlyAsLuaInteger) {
    for (int64_t v : {(int64_t{1} << 53) + 1, std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min(), int64_t{-1}}) {
        EXPECT_EQ(same.Evaluate<int64_t>(v), v);
    }
    ASSERT_TRUE(Run("function plusOne(x) return math.type(x), x + 1 end"));
    lua_getglobal(L, "plusOne");
    LuaBind::Push(L, (int64_t{1} << 53) + 1);
    ASSERT_TRUE(LuaBind::ProtectedCall(L, 1, 2));
    EXPECT_EQ(LuaBind::Read<std::string>(L, -2), "integer");
    EXPECT_EQ(LuaBind::Read<int64_t>(L, -1), (int64_t{1} << 53) + 2);
    lua_pop(L, 2);
    EXPECT_EQ(Eval<int64_t>("9007199254740993"), 9007199254740993);
}

TEST_F(LuaStackTest, NumbersAreReadStrictly) {
    EXPECT_EQ(Eval<int32_t>("3.0"), 3);                          // integral float is an integer
    EXPECT_EQ(Eval<int32_t>("3.5"), std::nullopt);
    EXPECT_EQ(Eval<int32_t>("2^40 // 1 | 0"), std::nullopt);     // out of int32 range
    EXPECT_EQ(Eval<uint8_t>("-1"), std::nullopt);
    EXPECT_EQ(Eval<int32_t>("'7'"), std::nullopt);               // a numeric string is not a number
    EXPECT_EQ(Eval<std::string>("7"), std::nullopt);             // and a number is not a string
    EXPECT_EQ(Eval<bool>("nil"), std::nullopt);
    EXPECT_EQ(same.Evaluate<float>(1.25f), 1.25f);
    EXPECT_EQ(same.Evaluate<double>(0.1), 0.1);
    ASSERT_TRUE(Run("function kind(x) return math.type(x) end"));
    EXPECT_EQ(lua->GetFunction("kind").Evaluate<std::string>(2.0f), "float");
    EXPECT_EQ(lua->GetFunction("kind").Evaluate<std::string>(int32_t{2}), "integer");
}

TEST_F(LuaStackTest, TextAndBytesKeepEmbeddedZeros) {
    const std::string text("a\0b\0", 4);
    EXPECT_EQ(same.Evaluate<std::string>(text), text);
    ASSERT_TRUE(Run("function len(s) return #s end"));
    EXPECT_EQ(lua->GetFunction("len").Evaluate<int>(text), 4);

    const std::vector<uint8_t> bytes{0, 255, 0, 7};
    EXPECT_EQ(same.Evaluate<std::vector<uint8_t>>(bytes), bytes);  // a vector crosses as a Lua string
    EXPECT_EQ(lua->GetFunction("len").Evaluate<int>(bytes), 4);
}

TEST_F(LuaStackTest, ByteArrayIsAUserdataHolderOfBytes) {
    ASSERT_TRUE(Run("b = LuaBind.ByteArray.New('x\\0y')"));
    EXPECT_EQ(Eval<int>("#b"), 3);
    EXPECT_EQ(Eval<std::string>("b.data"), std::string("x\0y", 3));
    EXPECT_EQ(Eval<std::vector<uint8_t>>("b"), (std::vector<uint8_t>{'x', 0, 'y'}));
    EXPECT_TRUE(Run("b.data = 'abcd'"));
    EXPECT_EQ(Eval<int>("#b"), 4);
    EXPECT_EQ(Eval<int>("#LuaBind.ByteArray.New()"), 0);

    LuaBind::Push(L, LuaBind::ByteArray{{1, 2, 3}});
    lua_setglobal(L, "fromCpp");
    EXPECT_EQ(Eval<std::string>("tostring(fromCpp):match('^LuaBind.ByteArray')"), "LuaBind.ByteArray");
    EXPECT_EQ(Eval<std::string>("fromCpp.data"), std::string("\1\2\3"));
    EXPECT_FALSE(Run("fromCpp.size = 3"));  // not a writable property
    EXPECT_NE(LastError().find("no writable property 'size'"), std::string::npos);
}

TEST_F(LuaStackTest, VariantsRoundTripByKind) {
    auto* go = engine::GameObject::Create("boxed");
    const std::vector<engine::Variant> cases{
        engine::Variant(), engine::Variant(true), engine::Variant(int64_t{1} << 60), engine::Variant(2.5),
        engine::Variant(std::string("t\0x", 3)), engine::Variant(std::vector<uint8_t>{0, 1}), engine::Variant(go)};
    for (const auto& v : cases) {
        auto back = same.Evaluate<engine::Variant>(v);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->kind(), v.kind());
        EXPECT_EQ(back->AsInt(), v.AsInt());
        EXPECT_EQ(back->AsDouble(), v.AsDouble());
        EXPECT_EQ(back->AsText(), v.AsText());
        EXPECT_EQ(back->AsObject(), v.AsObject());
    }
    EXPECT_EQ(Eval<engine::Variant>("{}"), engine::Variant(engine::Variant::Array{}));  // an empty sequence
    EXPECT_EQ(Eval<engine::Variant>("{a = 1}")->kind(), engine::Variant::Kind::Nil);  // records have no Variant form
}

TEST_F(LuaStackTest, VariantArraysCrossAsSequenceTables) {
    using engine::Variant;
    const Variant nested(Variant::Array{int64_t{1}, Variant::Array{"x", Variant::Array{}, 2.5}, true});
    // To Lua: a sequence table whose elements Lua reads by index.
    ASSERT_TRUE(Run("function shape(t) return #t .. ':' .. math.type(t[1]) .. ':' .. #t[2] .. t[2][1] .. #t[2][2] .. "
                    "':' .. tostring(t[2][3]) .. ':' .. tostring(t[3]) end"));
    EXPECT_EQ(lua->GetFunction("shape").Evaluate<std::string>(nested), "3:integer:3x0:2.5:true");
    // And back: the same array, kind by kind.
    EXPECT_EQ(same.Evaluate<Variant>(nested), nested);

    // Sequence tables made in Lua read as arrays; a nil element stays in place when it is
    // not at the end.
    EXPECT_EQ(Eval<Variant>("{1, 'a', {true}}"), Variant(Variant::Array{int64_t{1}, "a", Variant::Array{true}}));
    // Tables with other keys, or holes, have no Variant form.
    for (const char* table : {"{a = 1}", "{1, 2, x = 3}", "{[2] = 1}", "{[1] = 1, [3] = 3}", "{[1.5] = 1}"}) {
        SCOPED_TRACE(table);
        EXPECT_TRUE(Eval<Variant>(table)->IsNil());
    }
    // Inside an array the same holds element by element: functions and records read as nil.
    EXPECT_EQ(Eval<Variant>("{print, {k = 1}, 3}"), Variant(Variant::Array{Variant(), Variant(), int64_t{3}}));
}

TEST_F(LuaStackTest, TablesThatHoldThemselvesOrNestTooDeepReadAsNilWithAnError) {
    using engine::Variant;
    ASSERT_TRUE(Run("loop = {1}; loop[2] = loop"));
    const std::optional<Variant> loop = Eval<Variant>("loop");
    ASSERT_TRUE(loop);
    EXPECT_EQ(*loop, Variant(Variant::Array{int64_t{1}, Variant()}));  // the repeat is cut
    EXPECT_TRUE(HasLog(engine::LogType::Error, "a table that holds itself"));

    // Shared, not cyclic: read in full at each place.
    EXPECT_EQ(Eval<Variant>("(function() local s = {7} return {s, s} end)()"),
              Variant(Variant::Array{Variant::Array{int64_t{7}}, Variant::Array{int64_t{7}}}));

    ASSERT_TRUE(Run("deep = {} local t = deep for i = 1, 100 do t[1] = {} t = t[1] end"));
    const int errors = CountLog(engine::LogType::Error);
    const std::optional<Variant> deep = Eval<Variant>("deep");
    ASSERT_TRUE(deep);
    EXPECT_EQ(CountLog(engine::LogType::Error), errors + 1);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "LuaBind: a table nested deeper than 64 levels reads as nil"));
    int depth = 0;
    for (const Variant* v = &*deep; v->kind() == Variant::Kind::Array && !v->AsArray().empty(); v = &v->AsArray()[0]) ++depth;
    EXPECT_EQ(depth, 64);  // 64 tables read as arrays; the 65th reads as nil inside the last
    EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(LuaStackTest, ArraysAndOptionals) {
    EXPECT_EQ(Eval<std::vector<std::string>>("{'a', 'b'}"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(same.Evaluate<std::vector<int64_t>>(std::vector<int64_t>{1, 2, 3}), (std::vector<int64_t>{1, 2, 3}));
    EXPECT_EQ(Eval<std::optional<int>>("nil"), std::optional<std::optional<int>>(std::optional<int>()));
    EXPECT_EQ(Eval<std::optional<int>>("'x'"), std::nullopt);
    LuaBind::Push(L, std::vector<int>{1});
    EXPECT_THROW(LuaBind::Check<std::vector<std::string>>(L, -1), LuaBind::LuaError);  // element 1 is no string
    EXPECT_THROW(LuaBind::Check<std::string>(L, -1), LuaBind::LuaError);
    lua_pop(L, 1);
}

}  // namespace
}  // namespace noxtest
