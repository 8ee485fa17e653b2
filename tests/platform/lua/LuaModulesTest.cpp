/*
 * Checks the libraries a script finds already open in the state: lpeg for pattern matching, pack
 * for binary records and pb for protobuf messages. The pb tests describe their message types in
 * protobuf text format, serialize them to a descriptor set and load that through Lua before each
 * test, since encode and decode look types up by name. Results are compared with exact bytes or
 * read back through Eval; pack reports bad input by raising a Lua error, whereas pb returns nil
 * and a message.
 */
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/text_format.h>

#include <string>

#include "LuaFixture.h"

namespace noxtest {
namespace {

class LuaModulesTest : public LuaTest {};

TEST_F(LuaModulesTest, LpegIsOpenAndMatches) {
    EXPECT_EQ(Eval<bool>("require('lpeg') == lpeg"), true);
    // A match returns the position after the matched text, so four digits give 5. The trailing -1
    // demands the end of the input, which is why '20x6' does not match.
    EXPECT_EQ(Eval<int>("lpeg.match(lpeg.R('09')^1 * -1, '2026')"), 5);
    EXPECT_EQ(Eval<bool>("lpeg.match(lpeg.R('09')^1 * -1, '20x6') == nil"), true);
    EXPECT_EQ(Eval<std::string>("lpeg.match(lpeg.C((1 - lpeg.P(','))^0), 'key,value')"), "key");
}

TEST_F(LuaModulesTest, PackWritesAndReadsLittleEndianRecords) {
    // Four bytes for 1, low byte first, then two for -2, with no padding. The length is passed
    // because the text contains zero bytes.
    EXPECT_EQ(Eval<std::string>("pack.pack('i4 i2', 1, -2)"), std::string("\1\0\0\0\xfe\xff", 6));
    EXPECT_EQ(Eval<std::string>("pack.pack('>i2', 1)"), std::string("\0\1", 2));  // an explicit order wins
    // 4 + 8 + 1 + 4 bytes; aligning the fields would give more.
    EXPECT_EQ(Eval<int>("pack.size('i4 i8 B f')"), 17);
    // The text has a zero byte inside, so it survives only if its stored length is used. Packing
    // yields a string, and unpack is given it as a ByteArray to show that it reads those too.
    ASSERT_TRUE(Run("s = pack.pack('i8 d s4 B', 9007199254740993, 0.5, 'ab\\0c', 7)"
                    "id, x, text, b, next = pack.unpack('i8 d s4 B', LuaBind.ByteArray.New(s))"));
    EXPECT_EQ(Eval<int64_t>("id"), 9007199254740993);
    EXPECT_EQ(Eval<double>("x"), 0.5);
    EXPECT_EQ(Eval<std::string>("text"), std::string("ab\0c", 4));
    EXPECT_EQ(Eval<int>("b"), 7);
    // 8 + 8 + (4 + 4) + 1 = 25 bytes were read, and positions count from 1, so the next one is 26.
    EXPECT_EQ(Eval<int>("next"), 26);
    // The third argument is the starting position: 3 skips the first two zero bytes.
    EXPECT_EQ(Eval<int>("pack.unpack('i2', '\\0\\0\\5\\0', 3)"), 5);
    // Short data and wrong arguments are Lua errors, not crashes.
    EXPECT_EQ(Eval<bool>("pcall(pack.unpack, 'i4', '\\1\\2')"), false);
    EXPECT_EQ(Eval<bool>("pcall(pack.unpack, 'i4', {})"), false);
    EXPECT_EQ(Eval<bool>("pcall(pack.size, 's4')"), false);  // variable length has no size
}

// Schemas for the codec tests, as protoc --descriptor_set_out writes them.
std::string SchemaBytes() {
    // TagsEntry with map_entry set is how a descriptor expresses a map field, here from string to
    // int32. Node refers to itself so that tests can build nesting of any depth.
    const char* kText = R"pb(
      file {
        name: "demo.proto" package: "demo" syntax: "proto3"
        enum_type { name: "Kind" value { name: "NONE" number: 0 } value { name: "SWORD" number: 1 } value { name: "SHIELD" number: 2 } }
        message_type {
          name: "Item"
          field { name: "id" number: 1 label: LABEL_OPTIONAL type: TYPE_INT64 }
          field { name: "name" number: 2 label: LABEL_OPTIONAL type: TYPE_STRING }
          field { name: "blob" number: 3 label: LABEL_OPTIONAL type: TYPE_BYTES }
          field { name: "counts" number: 4 label: LABEL_REPEATED type: TYPE_INT32 }
          field { name: "kind" number: 5 label: LABEL_OPTIONAL type: TYPE_ENUM type_name: ".demo.Kind" }
        }
        message_type {
          name: "Bag"
          field { name: "items" number: 1 label: LABEL_REPEATED type: TYPE_MESSAGE type_name: ".demo.Item" }
          field { name: "best" number: 2 label: LABEL_OPTIONAL type: TYPE_MESSAGE type_name: ".demo.Item" }
          field { name: "weight" number: 3 label: LABEL_OPTIONAL type: TYPE_DOUBLE }
          field { name: "ratio" number: 4 label: LABEL_OPTIONAL type: TYPE_FLOAT }
          field { name: "open" number: 5 label: LABEL_OPTIONAL type: TYPE_BOOL }
          field { name: "big" number: 6 label: LABEL_OPTIONAL type: TYPE_UINT64 }
          field { name: "tags" number: 7 label: LABEL_REPEATED type: TYPE_MESSAGE type_name: ".demo.Bag.TagsEntry" }
          field { name: "small" number: 8 label: LABEL_OPTIONAL type: TYPE_INT32 }
          nested_type {
            name: "TagsEntry" options { map_entry: true }
            field { name: "key" number: 1 label: LABEL_OPTIONAL type: TYPE_STRING }
            field { name: "value" number: 2 label: LABEL_OPTIONAL type: TYPE_INT32 }
          }
        }
        message_type {
          name: "Node"
          field { name: "next" number: 1 label: LABEL_OPTIONAL type: TYPE_MESSAGE type_name: ".demo.Node" }
        }
      }
    )pb";
    google::protobuf::FileDescriptorSet set;
    // ASSERT_TRUE needs a function returning void, so a parse failure is recorded here and the
    // function still returns.
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(kText, &set));
    return set.SerializeAsString();
}

class LuaPbTest : public LuaModulesTest {
protected:
    void SetUp() override {
        LuaModulesTest::SetUp();
        // Pushed as a ByteArray; the global stays available for tests that load the schema again.
        LuaBind::Push(L, LuaBind::ByteArray{[] {
            std::string s = SchemaBytes();
            return std::vector<uint8_t>(s.begin(), s.end());
        }()});
        lua_setglobal(L, "schema");
        // A fatal failure in SetUp keeps the test body from running, so a schema that does not
        // load is reported once, here.
        ASSERT_EQ(Eval<bool>("pb.load(schema)"), true);
    }
};

TEST_F(LuaPbTest, RoundTripKeepsNestedRepeatedAndExactIntegers) {
    // The results are globals because locals would be gone when the chunk ends and Eval could not
    // see them. One enum is given by name and one by number.
    ASSERT_TRUE(Run(R"lua(
      local bag = {
        items = { { id = 9007199254740993, name = "sword", blob = "a\0b", counts = {1, -2, 3}, kind = "SWORD" },
                  { id = math.mininteger, kind = 2 } },
        best = { id = 1, name = "best" },
        weight = 0.1, ratio = 0.5, open = true, big = -1, tags = { hp = 10, mp = -5 },
      }
      bytes, err = pb.encode("demo.Bag", bag)
      back, err2 = pb.decode("demo.Bag", bytes)
    )lua"));
    EXPECT_EQ(Eval<bool>("err == nil and err2 == nil"), true);
    EXPECT_EQ(Eval<int64_t>("back.items[1].id"), 9007199254740993);
    EXPECT_EQ(Eval<int64_t>("back.items[2].id"), INT64_MIN);
    EXPECT_EQ(Eval<std::string>("back.items[1].name"), "sword");
    EXPECT_EQ(Eval<std::string>("back.items[1].blob"), std::string("a\0b", 3));
    EXPECT_EQ(Eval<std::vector<int>>("back.items[1].counts"), (std::vector<int>{1, -2, 3}));
    // Enums come back as numbers, even where the name "SWORD" was encoded.
    EXPECT_EQ(Eval<int>("back.items[1].kind"), 1);
    EXPECT_EQ(Eval<int>("back.items[2].kind"), 2);
    EXPECT_EQ(Eval<std::string>("back.best.name"), "best");
    EXPECT_EQ(Eval<double>("back.weight"), 0.1);
    // 0.5 is exact in a 32-bit float, so equality is fair here; 0.1 would come back changed, which
    // is why that value is used for the double field.
    EXPECT_EQ(Eval<double>("back.ratio"), 0.5);
    EXPECT_EQ(Eval<bool>("back.open"), true);
    EXPECT_EQ(Eval<int64_t>("back.big"), -1);  // uint64 max as the integer's bit pattern
    EXPECT_EQ(Eval<int>("back.tags.hp + back.tags.mp"), 5);
    EXPECT_EQ(Eval<std::string>("math.type(back.items[1].id)"), "integer");

    // Unset fields: scalars read as defaults, repeated as empty tables, messages as nil.
    ASSERT_TRUE(Run("empty = pb.decode('demo.Bag', '')"));
    EXPECT_EQ(Eval<bool>("empty.weight == 0 and empty.open == false and #empty.items == 0 and empty.best == nil"), true);
}

TEST_F(LuaPbTest, EncodingMatchesTheWireFormat) {
    // Tag 8 is field 1 as a varint with value 1; tag 0x12 is field 2 with a length, here 1,
    // followed by the text. The literal is split before A because a hex escape would otherwise
    // take A as another digit.
    EXPECT_EQ(Eval<std::string>("pb.encode('demo.Item', { id = 1, name = 'A' })"), std::string("\x08\x01\x12\x01" "A", 5));
    EXPECT_EQ(Eval<std::string>("pb.encode('demo.Item', {})"), "");
    // The low seven bits of 150 are 22, and the next byte adds 1 * 128, which makes 150 again.
    EXPECT_EQ(Eval<int64_t>("pb.decode('demo.Item', LuaBind.ByteArray.New('\\8\\150\\1')).id"), 150);
    EXPECT_EQ(Eval<bool>("pb.load(schema)"), true);  // loading the same schema again is harmless
}

TEST_F(LuaPbTest, BadInputGivesNilAndAnError) {
    struct Case {
        const char* call;
        const char* error;
    };
    // In the small case, 2^40 // 1 is a whole number, so it passes the integer check and fails on
    // the int32 range instead.
    const Case cases[] = {
        {"pb.decode('demo.Item', '\\255\\255\\255')", "cannot decode demo.Item"},
        {"pb.decode('demo.Item', '\\18\\10ab')", "cannot decode demo.Item"},  // length past the end
        {"pb.decode('demo.Nope', '')", "unknown message type 'demo.Nope'"},
        {"pb.decode('demo.Item', 5)", "bytes expected, got integer"},
        {"pb.encode('demo.Item', { name = 5 })", "field 'demo.Item.name': string expected, got integer"},
        {"pb.encode('demo.Item', { id = 1.5 })", "field 'demo.Item.id': integer expected, got number"},
        {"pb.encode('demo.Item', { kind = 'AXE' })", "no value 'AXE' in demo.Kind"},
        {"pb.encode('demo.Item', { counts = 3 })", "field 'demo.Item.counts': table expected"},
        {"pb.encode('demo.Bag', { small = 2^40 // 1 })", "out of range"},
        {"pb.encode('demo.Bag', { items = { 'x' } })", "field 'demo.Bag.items': table expected, got string"},
        {"pb.encode('demo.Bag')", "table expected, got no value"},
    };
    for (const Case& c : cases) {
        // Run must succeed even though the input is bad: the failure comes back in r and e and is
        // not raised.
        ASSERT_TRUE(Run(std::string("r, e = ") + c.call)) << c.call;
        EXPECT_EQ(Eval<bool>("r == nil"), true) << c.call;
        auto error = Eval<std::string>("e");
        ASSERT_TRUE(error) << c.call;
        EXPECT_NE(error->find(c.error), std::string::npos) << c.call << " gave " << *error;
    }
    // A table that contains itself cannot recurse forever; a deep but finite one is fine.
    ASSERT_TRUE(Run("local deep = {} for i = 1, 50 do deep = { next = deep } end ok = pb.encode('demo.Node', deep)"));
    EXPECT_EQ(Eval<bool>("ok ~= nil"), true);
    // The table is its own next, so following it never ends; encode has to stop at its depth
    // limit, which the 50 levels above do not reach.
    ASSERT_TRUE(Run("local t = {} t.next = t r, e = pb.encode('demo.Node', t)"));
    EXPECT_EQ(Eval<bool>("r == nil"), true);
    EXPECT_NE(Eval<std::string>("e").value_or("").find("nesting deeper than"), std::string::npos) << Eval<std::string>("tostring(e)").value_or("");

    // Schemas.
    EXPECT_EQ(Eval<bool>("(pb.load('not a schema \\255'))"), false);
    EXPECT_NE(Eval<std::string>("select(2, pb.load('not a schema \\255'))").value_or("").find("not a descriptor set"), std::string::npos);
    // A well-formed descriptor set whose file depends on one that is neither in the set nor loaded
    // earlier, so loading fails on the import and not on parsing.
    google::protobuf::FileDescriptorSet orphan;
    auto* file = orphan.add_file();
    file->set_name("orphan.proto");
    file->add_dependency("missing.proto");
    // Pushed as a plain string this time, where the fixture used a ByteArray.
    LuaBind::Push(L, orphan.SerializeAsString());
    lua_setglobal(L, "orphan");
    EXPECT_NE(Eval<std::string>("select(2, pb.load(orphan))").value_or("").find("imports missing missing.proto"), std::string::npos);
    EXPECT_EQ(Eval<bool>("pb.decode('demo.Item', '') ~= nil"), true);  // earlier schemas stay usable
}

}  // namespace
}  // namespace noxtest
