// The boxed value: typed reads by kind (numbers across integer and floating types, a fraction
// or an out-of-range value no integer, other kinds only as themselves), arrays that nest and
// copy deeply, and object references that go nil with their object.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Variant.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "support/EngineFixture.h"

namespace {

using engine::Variant;
using Array = Variant::Array;
using Bytes = std::vector<uint8_t>;

// One value with the expected result of each typed read. An empty optional means that the read
// must be refused, not that it gives zero or an empty value.
struct ReadCase {
    const char* name;
    Variant value;
    std::optional<int64_t> asInt64;
    std::optional<int32_t> asInt32;
    std::optional<int16_t> asInt16;
    std::optional<uint8_t> asUint8;
    std::optional<double> asDouble;
    std::optional<bool> asBool;
    std::optional<std::string> asText;
    std::optional<Bytes> asBytes;
    std::optional<Array> asArray;
};

TEST(VariantTest, TypedReadsFollowTheKindAndTheTargetRange) {
    // One more than the largest int64, and exact as a double. Its negative is the smallest int64,
    // so only the negative one can be read as an integer.
    constexpr double kTwo63 = 9223372036854775808.0;
    // Rows follow the field order of ReadCase. For example, 40000 fits int32 but is over 32767 and
    // 255, so the int16 and uint8 columns are empty, while -1 fails only for uint8 among the
    // integers. Booleans and numeric text do not convert to numbers.
    const std::vector<ReadCase> cases{
        {"nil", Variant(), {}, {}, {}, {}, {}, {}, {}, {}, {}},
        {"bool", Variant(true), {}, {}, {}, {}, {}, true, {}, {}, {}},
        {"int32", Variant(int32_t{42}), 42, 42, 42, 42, 42.0, {}, {}, {}, {}},
        {"negative", Variant(int32_t{-1}), -1, -1, -1, {}, -1.0, {}, {}, {}, {}},
        {"int16 edge", Variant(int32_t{-32768}), -32768, -32768, int16_t{-32768}, {}, -32768.0, {}, {}, {}, {}},
        {"past int16", Variant(int32_t{40000}), 40000, 40000, {}, {}, 40000.0, {}, {}, {}, {}},
        {"int64", Variant(int64_t{1} << 40), int64_t{1} << 40, {}, {}, {}, 1099511627776.0, {}, {}, {}, {}},
        {"float fraction", Variant(0.25f), {}, {}, {}, {}, 0.25, {}, {}, {}, {}},
        {"whole double", Variant(3.0), 3, 3, 3, 3, 3.0, {}, {}, {}, {}},
        {"double past int32", Variant(3e9), int64_t{3000000000}, {}, {}, {}, 3e9, {}, {}, {}, {}},
        {"2^63", Variant(kTwo63), {}, {}, {}, {}, kTwo63, {}, {}, {}, {}},
        {"-2^63", Variant(-kTwo63), std::numeric_limits<int64_t>::min(), {}, {}, {}, -kTwo63, {}, {}, {}, {}},
        {"infinity", Variant(std::numeric_limits<double>::infinity()), {}, {}, {}, {}, std::numeric_limits<double>::infinity(), {}, {}, {}, {}},
        {"numeric text", Variant("12"), {}, {}, {}, {}, {}, {}, std::string("12"), {}, {}},
        {"bytes", Variant(Bytes{1, 2}), {}, {}, {}, {}, {}, {}, {}, Bytes{1, 2}, {}},
        {"array", Variant(Array{1, "x"}), {}, {}, {}, {}, {}, {}, {}, {}, Array{1, "x"}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares whole optionals, so a wrong value and a read that should have been refused both
        // fail.
        EXPECT_EQ(c.value.To<int64_t>(), c.asInt64);
        EXPECT_EQ(c.value.To<int32_t>(), c.asInt32);
        EXPECT_EQ(c.value.To<int16_t>(), c.asInt16);
        EXPECT_EQ(c.value.To<uint8_t>(), c.asUint8);
        EXPECT_EQ(c.value.To<double>(), c.asDouble);
        // Float has no column of its own: it must succeed exactly when the double read does, with
        // the value narrowed.
        EXPECT_EQ(c.value.To<float>(), c.asDouble ? std::optional<float>(static_cast<float>(*c.asDouble)) : std::nullopt);
        EXPECT_EQ(c.value.To<bool>(), c.asBool);
        EXPECT_EQ(c.value.To<std::string>(), c.asText);
        EXPECT_EQ(c.value.To<Bytes>(), c.asBytes);
        EXPECT_EQ(c.value.To<Array>(), c.asArray);
        // Reading as a Variant gives the value itself, except nil.
        EXPECT_EQ(c.value.To<Variant>(), c.value.IsNil() ? std::nullopt : std::optional<Variant>(c.value));
    }
    // NaN is no integer but still reads as a double. It stands outside the table because it never
    // equals itself, so a comparison with an expected value would fail.
    EXPECT_FALSE(Variant(std::nan("")).To<int32_t>());
    EXPECT_TRUE(std::isnan(*Variant(std::nan("")).To<double>()));
}

TEST(VariantTest, ArraysNestAndCopyDeeply) {
    // Mixes text, bytes and nil, so the nested checks cover elements of different kinds.
    Array inner{"x", Bytes{0, 7}, Variant()};
    Variant nested(Array{int32_t{1}, inner, Array{}});
    EXPECT_EQ(nested.kind(), Variant::Kind::Array);
    ASSERT_EQ(nested.AsArray().size(), 3u);
    // The first index picks inner, the second its byte array. The zero byte must survive as data
    // and not end it.
    EXPECT_EQ(nested.AsArray()[1].AsArray()[1].AsBytes(), (Bytes{0, 7}));
    EXPECT_TRUE(nested.AsArray()[1].AsArray()[2].IsNil());
    EXPECT_TRUE(nested.AsArray()[2].AsArray().empty());

    Variant copy = nested;
    EXPECT_EQ(copy, nested);
    inner.push_back(2);  // the Variant copied inner when it was built
    // Still three elements, although inner now has four.
    EXPECT_EQ(nested.AsArray()[1].AsArray().size(), 3u);
    // Gives an array of its own to change. If it shared storage with nested, the edit would show
    // on both sides and the comparison below would find them equal.
    Array changed = *copy.To<Array>();
    changed[1] = Variant("other");
    EXPECT_NE(Variant(changed), nested);

    // Other kinds have no elements; equal values of different kinds are different values.
    EXPECT_TRUE(Variant(5).AsArray().empty());
    EXPECT_NE(Variant(1), Variant(1.0));
    // An array that is only the start of a longer one is not equal to it.
    EXPECT_NE(Variant(Array{1}), Variant(Array{1, 1}));
}

// These cases create scene objects and so use the engine fixture, unlike the plain value tests
// above.
class VariantObjectTest : public noxtest::EngineTest {};

TEST_F(VariantObjectTest, ObjectReferencesReadAsTheirClassAndGoNilWithTheObject) {
    auto* go = engine::GameObject::Create("boxed");
    auto* transform = go->transform();
    Variant v(go);
    EXPECT_EQ(v.To<engine::GameObject*>(), go);
    // The reference also reads as a base class of the object, so callers need not know the exact
    // type.
    EXPECT_EQ(v.To<engine::Object*>(), static_cast<engine::Object*>(go));
    EXPECT_FALSE(v.To<engine::Transform*>());  // another class
    EXPECT_FALSE(v.To<int32_t>());
    EXPECT_EQ(Variant(transform).To<engine::Transform*>(), transform);
    // Boxed again while the object still lives, so that its end has to reach this second copy as
    // well.
    Variant inArray(Array{v});
    // Destroys at once, so the checks that follow need no frame in between.
    engine::Object::DestroyImmediate(go);
    EXPECT_TRUE(v.IsNil());
    // After the object is gone the typed read is refused, so the caller gets an empty optional and
    // not a dangling pointer.
    EXPECT_FALSE(v.To<engine::GameObject*>());
    EXPECT_TRUE(inArray.AsArray()[0].IsNil());  // the copy inside the array is weak too
}

}  // namespace
