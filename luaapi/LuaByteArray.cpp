/*
 * Registers the vector classes and the byte buffer as Lua classes, so scripts can build and read
 * binary data through the same C++ methods as the game side. Most entries are direct member
 * pointers; lambdas stand where a call needs an optional argument, a second overload or a result
 * wrapped for Lua. No state is kept here: each call of Bind fills the Lua state it is given.
 */
#include "luaapi/LuaByteArray.h"

#include <memory>
#include <optional>

#include "core/io/ByteArray.h"
#include "platform/lua/ClassBuilder.h"

void LuaByteArray::Bind(lua_State* L) {
    using engine::Vector2;
    using engine::Vector3;
    // Fields are bound by member pointer, so scripts read and write the components directly. New
    // needs both numbers.
    LuaBind::ClassBuilder<Vector2>(L, "Vector2")
        .Field("x", &Vector2::x)
        .Field("y", &Vector2::y)
        .Static("New", [](float x, float y) { return Vector2(x, y); });
    // z may be left out and is then 0: Vector3.New(1, 2) gives (1, 2, 0).
    LuaBind::ClassBuilder<Vector3>(L, "Vector3")
        .Field("x", &Vector3::x)
        .Field("y", &Vector3::y)
        .Field("z", &Vector3::z)
        .Static("New", [](float x, float y, std::optional<float> z) { return Vector3(x, y, z.value_or(0)); });

    using B = VelaUtils::ByteArray;
    // Clone and ReadByteArray return a buffer by value, so each is moved into a new shared object
    // that Lua can hold. WriteVector2 and WriteVector3 take either a vector or its separate
    // components, and both forms end in the same write. Properties given without a setter, such as
    // Capacity, are read-only.
    LuaBind::ClassBuilder<B>(L, "VelaUtils.ByteArray")
        .Static("New",
                [](std::optional<std::vector<uint8_t>> bytes) {
                    // No argument builds a default buffer, while an empty byte string still takes
                    // the first branch. The vector already belongs to this call, so it is moved
                    // and not copied again.
                    return bytes ? std::make_shared<B>(std::move(*bytes)) : std::make_shared<B>();
                })
        .Property("Position", &B::Position, &B::SetPosition)
        .Property("Capacity", &B::Capacity)
        .Property("BytesAvailable", &B::BytesAvailable)
        .Property("Buffer", &B::Buffer)
        .Method("resetBuff", [](B& b, const std::vector<uint8_t>& bytes) { b.resetBuff(bytes); })
        .Method("Clear", &B::Clear)
        .Method("Clone", [](const B& b) { return std::make_shared<B>(b.Clone()); })
        .Method("ReadBool", &B::ReadBool)
        .Method("ReadByte", &B::ReadByte)
        .Method("ReadShort", &B::ReadShort)
        .Method("ReadUShort", &B::ReadUShort)
        .Method("ReadInt", &B::ReadInt)
        .Method("ReadUInt", &B::ReadUInt)
        .Method("ReadLong", &B::ReadLong)
        .Method("ReadULong", &B::ReadULong)
        .Method("ReadFloat", &B::ReadFloat)
        .Method("ReadVector2", &B::ReadVector2)
        .Method("ReadVector3", &B::ReadVector3)
        .Method("ReadUTFString", &B::ReadUTFString)
        .Method("ReadBytes", &B::ReadBytes)
        .Method("ReadByteArray", [](B& b, int32_t len) { return std::make_shared<B>(b.ReadByteArray(len)); })
        .Method("WriteBool", &B::WriteBool)
        .Method("WriteByte", &B::WriteByte)
        .Method("WriteShort", &B::WriteShort)
        .Method("WriteUShort", &B::WriteUShort)
        .Method("WriteInt", &B::WriteInt)
        .Method("WriteUInt", &B::WriteUInt)
        .Method("WriteLong", &B::WriteLong)
        .Method("WriteULong", &B::WriteULong)
        .Method("WriteFloat", &B::WriteFloat)
        .Method(
            "WriteVector2", [](B& b, Vector2 v) { b.WriteVector2(v); },
            [](B& b, float x, float y) { b.WriteVector2(Vector2(x, y)); })
        .Method(
            "WriteVector3", [](B& b, Vector3 v) { b.WriteVector3(v); },
            [](B& b, float x, float y, float z) { b.WriteVector3(Vector3(x, y, z)); })
        .Method("WriteUTF", [](B& b, const std::string& text) { b.WriteUTF(text); })
        .Method("WriteBytes", [](B& b, const std::vector<uint8_t>& bytes) { b.WriteBytes(bytes); })
        .Method("WriteByteArray", [](B& b, const B& other) { b.WriteByteArray(other); });
}
