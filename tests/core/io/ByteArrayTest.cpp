#include <gtest/gtest.h>

#include <stdexcept>

#include "core/io/ByteArray.h"

using VelaUtils::ByteArray;
using Strict = VelaCommon::Utils::ByteArray;
using Bytes = std::vector<uint8_t>;

namespace {
template <class B>
B Over(Bytes bytes, int32_t position = 0) {
    B b(std::move(bytes));
    b.SetPosition(position);
    return b;
}
}  // namespace

TEST(ByteArray, IntIsLittleEndianAndCountsLength) {
    ByteArray b;
    b.WriteInt(7);
    EXPECT_EQ(b.Buffer(), (Bytes{7, 0, 0, 0}));
    EXPECT_EQ(b.Position(), 4);
    EXPECT_EQ(b.Capacity(), 4);
    EXPECT_EQ(b.BytesAvailable(), 0);
}

TEST(ByteArray, StringsCarryTheirUtf8ByteCount) {
    ByteArray b;
    b.WriteUTF("");
    b.WriteUTF("\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97");  // three 3-byte characters
    EXPECT_EQ(b.Capacity(), 4 + 4 + 9);
    b.SetPosition(0);
    EXPECT_EQ(b.ReadUTFString(), "");
    EXPECT_EQ(b.Position(), 4);
    EXPECT_EQ(b.ReadInt(), 9);
    b.SetPosition(4);
    EXPECT_EQ(b.ReadUTFString(), "\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97");
}

TEST(ByteArray, InvalidUtf8ReadsWithReplacementCharacters) {
    ByteArray b(Bytes{2, 0, 0, 0, 'a', 0xFF});
    EXPECT_EQ(b.ReadUTFString(), "a\xEF\xBF\xBD");
    // A truncated 3-byte sequence is one broken part; a surrogate encoding is three.
    ByteArray truncated(Bytes{3, 0, 0, 0, 0xE2, 0x82, 'b'});
    EXPECT_EQ(truncated.ReadUTFString(), "\xEF\xBF\xBD" "b");
    ByteArray surrogate(Bytes{3, 0, 0, 0, 0xED, 0xA0, 0x80});
    EXPECT_EQ(surrogate.ReadUTFString(), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

// Writes inside the content overwrite, past the end they append at the real end.
TEST(ByteArray, WritePositionRules) {
    struct Case {
        const char* name;
        int32_t position;
        void (*write)(ByteArray&);
        Bytes expected;
        int32_t positionAfter;
    };
    const Case cases[] = {
        {"short inside", 2, [](ByteArray& b) { b.WriteShort(0x0A0B); }, {1, 2, 0x0B, 0x0A}, 4},
        {"int runs past end", 2, [](ByteArray& b) { b.WriteInt(0x05060708); }, {1, 2, 8, 7, 6, 5}, 6},
        {"byte inside jumps to end", 1, [](ByteArray& b) { b.WriteByte(9); }, {1, 9, 3, 4}, 4},
        {"byte at end appends", 4, [](ByteArray& b) { b.WriteByte(9); }, {1, 2, 3, 4, 9}, 5},
        {"beyond end appends", 10, [](ByteArray& b) { b.WriteInt(1); }, {1, 2, 3, 4, 1, 0, 0, 0}, 8},
        {"byte array appends whatever the position", 0,
         [](ByteArray& b) { b.WriteByteArray(ByteArray(Bytes{7, 8})); }, {1, 2, 3, 4, 7, 8}, 6},
        {"bool", 0, [](ByteArray& b) { b.WriteBool(true); }, {1, 2, 3, 4}, 1},
    };
    for (const Case& c : cases) {
        ByteArray b = Over<ByteArray>({1, 2, 3, 4}, c.position);
        c.write(b);
        EXPECT_EQ(b.Buffer(), c.expected) << c.name;
        EXPECT_EQ(b.Position(), c.positionAfter) << c.name;
    }
}

TEST(ByteArray, NumbersRoundTrip) {
    ByteArray b;
    b.WriteBool(true);
    b.WriteByte(200);
    b.WriteShort(-2);
    b.WriteUShort(65535);
    b.WriteInt(-123456);
    b.WriteUInt(4000000000u);
    b.WriteLong(-(int64_t{1} << 40));
    b.WriteULong(~uint64_t{0});
    b.WriteFloat(1.5f);
    b.SetPosition(0);
    EXPECT_TRUE(b.ReadBool());
    EXPECT_EQ(b.ReadByte(), 200);
    EXPECT_EQ(b.ReadShort(), -2);
    EXPECT_EQ(b.ReadUShort(), 65535);
    EXPECT_EQ(b.ReadInt(), -123456);
    EXPECT_EQ(b.ReadUInt(), 4000000000u);
    EXPECT_EQ(b.ReadLong(), -(int64_t{1} << 40));
    EXPECT_EQ(b.ReadULong(), ~uint64_t{0});
    EXPECT_EQ(b.ReadFloat(), 1.5f);
    EXPECT_EQ(b.BytesAvailable(), 0);
}

TEST(ByteArray, VectorsKeepTwoDecimalsAndSaturate) {
    ByteArray b;
    b.WriteVector3({1.234f, -2.5f, 0});
    b.WriteVector2({400.0f, -1000.0f});
    b.SetPosition(0);
    EXPECT_EQ(b.ReadShort(), 123);
    EXPECT_EQ(b.ReadShort(), -250);
    EXPECT_EQ(b.ReadShort(), 0);
    EXPECT_EQ(b.ReadShort(), 32767);
    EXPECT_EQ(b.ReadShort(), -32768);
    b.SetPosition(0);
    engine::Vector3 v = b.ReadVector3();
    EXPECT_FLOAT_EQ(v.x, 1.23f);
    EXPECT_FLOAT_EQ(v.y, -2.5f);
    EXPECT_FLOAT_EQ(v.z, 0.0f);
    engine::Vector2 w = b.ReadVector2();
    EXPECT_FLOAT_EQ(w.x, 327.67f);
    EXPECT_FLOAT_EQ(w.y, -327.68f);
}

// A read past the content fails and keeps both the content and the position.
template <class B>
void ExpectShortReadsKeepState() {
    struct Case {
        const char* name;
        Bytes content;
        int32_t position;
        void (*read)(B&);
    };
    const Case cases[] = {
        {"int on 2 bytes", {1, 2}, 0, [](B& b) { (void)b.ReadInt(); }},
        {"int at 6 of 8", {1, 2, 3, 4, 5, 6, 7, 8}, 6, [](B& b) { (void)b.ReadInt(); }},
        {"long at end", {1, 2, 3, 4}, 4, [](B& b) { (void)b.ReadLong(); }},
        {"negative position", {1, 2, 3, 4}, -1, [](B& b) { (void)b.ReadShort(); }},
        {"byte beyond end", {1}, 5, [](B& b) { (void)b.ReadByte(); }},
        {"vector3 on 4 bytes", {1, 2, 3, 4}, 0, [](B& b) { (void)b.ReadVector3(); }},
        {"negative bytes length", {1, 2}, 0, [](B& b) { (void)b.ReadBytes(-1); }},
        {"bytes past end", {1, 2}, 1, [](B& b) { (void)b.ReadBytes(2); }},
        {"negative string length", {0xFF, 0xFF, 0xFF, 0xFF, 1}, 0, [](B& b) { (void)b.ReadUTFString(); }},
    };
    for (const Case& c : cases) {
        B b = Over<B>(c.content, c.position);
        EXPECT_THROW(c.read(b), std::out_of_range) << c.name;
        EXPECT_EQ(b.Buffer(), c.content) << c.name;
        EXPECT_EQ(b.Position(), c.position) << c.name;
    }
}

TEST(ByteArray, ShortReadsFailWithoutLosingContent) { ExpectShortReadsKeepState<ByteArray>(); }
TEST(ByteArrayStrict, ShortReadsFailWithoutLosingContent) { ExpectShortReadsKeepState<Strict>(); }

// Game side: a string longer than the content reads as empty, with content and position kept.
// The strict variant throws.
TEST(ByteArray, ShortStringReadsEmptyOnGameSideAndThrowsOnStrictSide) {
    Bytes content{100, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    ByteArray game(content);
    EXPECT_EQ(game.ReadUTFString(), "");
    EXPECT_EQ(game.Buffer(), content);
    EXPECT_EQ(game.Position(), 0);
    Bytes tiny{1, 0};
    ByteArray game2(tiny);
    EXPECT_EQ(game2.ReadUTFString(), "");
    EXPECT_EQ(game2.Buffer(), tiny);

    Strict strict(content);
    EXPECT_THROW((void)strict.ReadUTFString(), std::out_of_range);
    EXPECT_EQ(strict.Buffer(), content);
    EXPECT_EQ(strict.Position(), 0);
}

TEST(ByteArray, NegativePositionWriteFails) {
    ByteArray b = Over<ByteArray>({1, 2}, -3);
    EXPECT_THROW(b.WriteInt(1), std::out_of_range);
    EXPECT_THROW(b.WriteByte(1), std::out_of_range);
    EXPECT_EQ(b.Buffer(), (Bytes{1, 2}));
}

TEST(ByteArray, CloneIsIndependentAndStartsAtZero) {
    ByteArray b(Bytes{1, 2, 3, 4, 5, 6});
    b.SetPosition(5);
    ByteArray c = b.Clone();
    EXPECT_EQ(c.Position(), 0);
    EXPECT_EQ(c.Buffer(), b.Buffer());
    c.WriteByte(42);
    EXPECT_EQ(b.Buffer()[0], 1);
}

TEST(ByteArray, ResetClearAndSubBuffers) {
    ByteArray b(Bytes{1, 2, 3, 4});
    b.SetPosition(3);
    b.resetBuff({9, 8, 7});
    EXPECT_EQ(b.Position(), 0);
    EXPECT_EQ(b.Buffer(), (Bytes{9, 8, 7}));
    ByteArray sub = b.ReadByteArray(2);
    EXPECT_EQ(sub.Buffer(), (Bytes{9, 8}));
    EXPECT_EQ(sub.Position(), 0);
    EXPECT_EQ(b.Position(), 2);
    b.WriteByteArray(b);
    EXPECT_EQ(b.Buffer(), (Bytes{9, 8, 7, 9, 8, 7}));
    b.Clear();
    EXPECT_EQ(b.Capacity(), 0);
    EXPECT_EQ(b.Position(), 0);
}
