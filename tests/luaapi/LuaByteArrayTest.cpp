// VelaUtils.ByteArray from Lua: every write read back in order, the encoding seen by C++,
// int64 beyond 2^53 exact, position and overwrite rules, and reads past the end as Lua errors.
#include "core/io/ByteArray.h"
#include "luaapi/LuaByteArray.h"
#include "platform/lua/LuaState.h"
#include "support/EngineFixture.h"
#include "support/LuaEval.h"

namespace noxtest {
namespace {

class LuaByteArrayTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        state = std::make_unique<LuaBind::LuaState>();
        LuaByteArray::Bind(state->L());
    }
    void TearDown() override {
        state.reset();
        EngineTest::TearDown();
    }
    template <class T>
    std::optional<T> Eval(const std::string& expr) {
        return EvalLua<T>(state->L(), expr);
    }
    void Run(const std::string& code) { ASSERT_TRUE(state->DoString(code)) << code; }
    std::unique_ptr<LuaBind::LuaState> state;
};

TEST_F(LuaByteArrayTest, EveryWriteReadsBackAndTheBytesAreTheBuffersEncoding) {
    Run(R"(
        b = VelaUtils.ByteArray.New()
        b:WriteBool(true); b:WriteByte(255); b:WriteShort(-2); b:WriteUShort(65535)
        b:WriteInt(-7); b:WriteUInt(4294967295); b:WriteLong(9007199254740993); b:WriteULong(-1)
        b:WriteFloat(1.5); b:WriteVector2(Vector2.New(1.234, -2.5)); b:WriteVector3(1, 2, 3)
        b:WriteUTF("名字"); b:WriteBytes("\1\2")
        other = VelaUtils.ByteArray.New("\9"); b:WriteByteArray(other)
        bytes = b.Buffer
        b.Position = 0
        r = {b:ReadBool(), b:ReadByte(), b:ReadShort(), b:ReadUShort(), b:ReadInt(), b:ReadUInt(),
             b:ReadLong(), b:ReadULong(), b:ReadFloat()}
        v2 = b:ReadVector2(); v3 = b:ReadVector3()
        s = b:ReadUTFString(); raw = b:ReadBytes(2); tail = b:ReadByteArray(1)
    )");
    EXPECT_EQ(Eval<bool>("r[1]"), true);
    EXPECT_EQ(Eval<int>("r[2]"), 255);
    EXPECT_EQ(Eval<int>("r[3]"), -2);
    EXPECT_EQ(Eval<int>("r[4]"), 65535);
    EXPECT_EQ(Eval<int>("r[5]"), -7);
    EXPECT_EQ(Eval<int64_t>("r[6]"), 4294967295);
    EXPECT_EQ(Eval<int64_t>("r[7]"), 9007199254740993);  // 2^53 + 1: a double would give ...992
    EXPECT_EQ(Eval<bool>("r[7] == 9007199254740993 and math.type(r[7]) == 'integer'"), true);
    EXPECT_EQ(Eval<int64_t>("r[8]"), -1);  // uint64 max, as the integer with the same bits
    EXPECT_EQ(Eval<double>("r[9]"), 1.5);
    EXPECT_NEAR(Eval<double>("v2.x").value_or(0), 1.23, 1e-5);
    EXPECT_NEAR(Eval<double>("v2.y").value_or(0), -2.5, 1e-5);
    EXPECT_NEAR(Eval<double>("v3.z").value_or(0), 3, 1e-5);
    EXPECT_EQ(Eval<std::string>("s"), "名字");
    EXPECT_EQ(Eval<std::string>("raw"), std::string("\1\2"));
    EXPECT_EQ(Eval<std::string>("tail.Buffer"), std::string("\x09"));
    EXPECT_EQ(Eval<int>("b.BytesAvailable"), 0);

    // The same bytes as the C++ buffer writes.
    VelaUtils::ByteArray expected;
    expected.WriteBool(true);
    expected.WriteByte(255);
    expected.WriteShort(-2);
    expected.WriteUShort(65535);
    expected.WriteInt(-7);
    expected.WriteUInt(4294967295u);
    expected.WriteLong(9007199254740993);
    expected.WriteULong(UINT64_MAX);
    expected.WriteFloat(1.5f);
    expected.WriteVector2({1.234f, -2.5f});
    expected.WriteVector3({1, 2, 3});
    expected.WriteUTF("名字");
    expected.WriteBytes(std::vector<uint8_t>{1, 2, 9});
    EXPECT_EQ(Eval<std::vector<uint8_t>>("bytes"), expected.Data());
    EXPECT_EQ(Eval<int>("b.Capacity"), expected.Capacity());
}

TEST_F(LuaByteArrayTest, PositionCloneAndClearFollowTheBuffersRules) {
    Run(R"(
        b = VelaUtils.ByteArray.New("\1\2\3\4")
        b.Position = 2; b:WriteShort(0x0A0B)
        inPlace = b.Buffer; pos = b.Position
        b.Position = 3
        c = b:Clone(); c:WriteByte(7)
        cpos = c.Position; cbytes = c.Buffer; bAfter = b.Buffer
        b:resetBuff("\5"); b.Position = 10; b:WriteInt(1)
        appended = b.Capacity
        b:Clear()
    )");
    EXPECT_EQ(Eval<std::string>("inPlace"), std::string("\1\2\x0B\x0A", 4));
    EXPECT_EQ(Eval<int>("pos"), 4);
    // The clone starts at 0 whatever the original's position; a byte written inside replaces
    // and leaves the position at the end; the original keeps its bytes.
    EXPECT_EQ(Eval<std::string>("cbytes"), std::string("\7\2\x0B\x0A", 4));
    EXPECT_EQ(Eval<int>("cpos"), 4);
    EXPECT_EQ(Eval<std::string>("bAfter"), std::string("\1\2\x0B\x0A", 4));
    EXPECT_EQ(Eval<int>("appended"), 5);
    EXPECT_EQ(Eval<int>("b.Capacity"), 0);
}

TEST_F(LuaByteArrayTest, ReadsPastTheEndAndValuesOutOfRangeRaiseLuaErrors) {
    struct Case {
        const char* code;
    } cases[] = {
        {"VelaUtils.ByteArray.New('\\1\\2'):ReadInt()"},
        {"VelaUtils.ByteArray.New(''):ReadByte()"},
        {"VelaUtils.ByteArray.New('\\1'):ReadBytes(5)"},
        {"VelaUtils.ByteArray.New('\\1'):ReadBytes(-1)"},
        {"VelaUtils.ByteArray.New('\\1\\2\\3\\4\\5\\6\\7'):ReadLong()"},
        {"VelaUtils.ByteArray.New():WriteByte(256)"},
        {"VelaUtils.ByteArray.New():WriteInt(2147483648)"},
        {"VelaUtils.ByteArray.New():WriteShort('1')"},
        {"VelaUtils.ByteArray.New():WriteByteArray(nil)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Eval<bool>(std::string("pcall(function() return ") + c.code + " end)"), false) << c.code;
    // A short string reads as empty (the game-side rule), without an error.
    EXPECT_EQ(Eval<std::string>("VelaUtils.ByteArray.New('\\100\\0\\0\\0ab'):ReadUTFString()"), "");
}

}  // namespace
}  // namespace noxtest
