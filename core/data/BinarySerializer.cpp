// Binary object format, version 1. All numbers little-endian.
//
//   file    = "NXOB" (4 bytes) version (uint8 = 1) value
//   value   by the described type of the slot it fills:
//     bool, int8, uint8           1 byte
//     int16, uint16               2 bytes
//     int32, uint32, float        4 bytes (float IEEE 754)
//     int64, uint64, double       8 bytes
//     string                      int32 byte count n >= 0, n bytes of UTF-8
//     enumeration                 int64 value
//     list                        int32 count, then each element
//     dictionary                  int32 count, then (string key, value) per entry
//     pointer (nullable record)   uint8 0 (null) or 1 followed by the record
//     record                      string type name, int32 field count, then per instance
//                                 field (public or not; own fields, then each base's):
//                                 string field name, value
//
// Reading checks everything before trusting it: each count against the bytes left (every
// element takes at least one byte), each record's type name against the type the slot
// expects and against the registry, and each field name and the field count against the
// description. Static fields are not written.
#include "core/data/BinarySerializer.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include "core/io/ByteArray.h"

namespace VelaUtils {

namespace {
using Buffer = VelaCommon::Utils::ByteArray;
constexpr char kMagic[4] = {'N', 'X', 'O', 'B'};

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error("BinaryDeSerialize: " + what); }

std::vector<const FieldInfo*> InstanceFields(const TypeInfo& type, std::vector<const TypeInfo*>* owners) {
    std::vector<const FieldInfo*> fields;
    for (const TypeInfo* t = &type; t; t = t->Base())
        for (const FieldInfo& f : t->fields)
            if (!f.isStatic) {
                fields.push_back(&f);
                if (owners) owners->push_back(t);
            }
    return fields;
}

class Writer {
public:
    void Scalar(bool v) { out.WriteBool(v); }
    void Scalar(int8_t v) { out.WriteByte(static_cast<uint8_t>(v)); }
    void Scalar(uint8_t v) { out.WriteByte(v); }
    void Scalar(int16_t v) { out.WriteShort(v); }
    void Scalar(uint16_t v) { out.WriteUShort(v); }
    void Scalar(int32_t v) { out.WriteInt(v); }
    void Scalar(uint32_t v) { out.WriteUInt(v); }
    void Scalar(int64_t v) { out.WriteLong(v); }
    void Scalar(uint64_t v) { out.WriteULong(v); }
    void Scalar(float v) { out.WriteFloat(v); }
    void Scalar(double v) {
        uint64_t bits;
        std::memcpy(&bits, &v, 8);
        out.WriteULong(bits);
    }
    void Scalar(const std::string& v) { out.WriteUTF(v); }

    void Value(const TypeInfo& type, const void* p, int depth) {
        if (depth > BinarySerializer::kMaxDepth)
            throw std::invalid_argument("BinarySerialize: graph deeper than " + std::to_string(BinarySerializer::kMaxDepth));
        if (VisitScalar(type.kind, p, [&](const auto& v) { Scalar(v); })) return;
        switch (type.kind) {
            case TypeKind::Enum: out.WriteLong(type.enumGet(p)); break;
            case TypeKind::List: {
                if (!type.at) throw std::invalid_argument("BinarySerialize: " + type.name + " is not supported");
                size_t n = type.size(p);
                out.WriteInt(static_cast<int32_t>(n));
                for (size_t i = 0; i < n; ++i) Value(type.element(), type.at(const_cast<void*>(p), i), depth + 1);
                break;
            }
            case TypeKind::Dictionary: {
                out.WriteInt(static_cast<int32_t>(type.size(p)));
                type.visit(const_cast<void*>(p), [&](const std::string& k, void* v) {
                    out.WriteUTF(k);
                    Value(type.element(), v, depth + 1);
                });
                break;
            }
            case TypeKind::Pointer: {
                const void* target = type.get(p);
                out.WriteByte(target ? 1 : 0);
                if (target) Value(type.element(), target, depth + 1);
                break;
            }
            case TypeKind::Record: {
                out.WriteUTF(type.name);
                std::vector<const TypeInfo*> owners;
                auto fields = InstanceFields(type, &owners);
                out.WriteInt(static_cast<int32_t>(fields.size()));
                type.ForEachField(const_cast<void*>(p), [&](const FieldInfo& f, void* part) {
                    if (f.isStatic) return;
                    out.WriteUTF(f.name);
                    Value(f.Type(), f.In(part), depth + 1);
                });
                break;
            }
            case TypeKind::Other: throw std::invalid_argument("BinarySerialize: type " + type.name + " has no description");
            default: break;  // the scalars, written above
        }
    }

    Buffer out;
};

class Reader {
public:
    explicit Reader(const std::vector<uint8_t>& bytes) : in(bytes) {}

    int32_t Count() {
        int32_t n = in.ReadInt();
        if (n < 0 || n > in.BytesAvailable())
            Fail("count " + std::to_string(n) + " at " + std::to_string(in.Position() - 4) + " exceeds the " +
                 std::to_string(in.BytesAvailable()) + " bytes left");
        return n;
    }

    // The strict buffer checks the length field against the bytes left before copying.
    std::string String() { return in.ReadUTFString(); }

    void Scalar(bool& v) { v = in.ReadBool(); }
    void Scalar(int8_t& v) { v = static_cast<int8_t>(in.ReadByte()); }
    void Scalar(uint8_t& v) { v = in.ReadByte(); }
    void Scalar(int16_t& v) { v = in.ReadShort(); }
    void Scalar(uint16_t& v) { v = in.ReadUShort(); }
    void Scalar(int32_t& v) { v = in.ReadInt(); }
    void Scalar(uint32_t& v) { v = in.ReadUInt(); }
    void Scalar(int64_t& v) { v = in.ReadLong(); }
    void Scalar(uint64_t& v) { v = in.ReadULong(); }
    void Scalar(float& v) { v = in.ReadFloat(); }
    void Scalar(double& v) {
        uint64_t bits = in.ReadULong();
        std::memcpy(&v, &bits, 8);
    }
    void Scalar(std::string& v) { v = String(); }

    void Value(const TypeInfo& type, void* p, int depth) {
        if (depth > BinarySerializer::kMaxDepth) Fail("graph deeper than " + std::to_string(BinarySerializer::kMaxDepth));
        if (VisitScalar(type.kind, p, [&](auto& v) { Scalar(v); })) return;
        switch (type.kind) {
            case TypeKind::Enum: type.enumSet(p, in.ReadLong()); break;
            case TypeKind::List: {
                if (!type.append) Fail(type.name + " is not supported");
                int32_t n = Count();
                type.clear(p);
                for (int32_t i = 0; i < n; ++i) Value(type.element(), type.append(p), depth + 1);
                break;
            }
            case TypeKind::Dictionary: {
                int32_t n = Count();
                type.clear(p);
                for (int32_t i = 0; i < n; ++i) {
                    std::string key = String();
                    Value(type.element(), type.insert(p, key), depth + 1);
                }
                break;
            }
            case TypeKind::Pointer: {
                uint8_t present = in.ReadByte();
                if (present > 1) Fail("bad null marker " + std::to_string(present));
                if (!present) {
                    type.reset(p);
                    break;
                }
                if (!type.make) Fail("cannot build " + type.element().name);
                Record(type.element(), type.make(p), depth + 1);
                break;
            }
            case TypeKind::Record: Record(type, p, depth); break;
            case TypeKind::Other: Fail("type " + type.name + " has no description");
            default: break;  // the scalars, read above
        }
    }

    void Record(const TypeInfo& type, void* p, int depth) {
        std::string name = String();
        if (name != type.name) Fail("record of type '" + name + "' where " + type.name + " was expected");
        if (!TypeRegistry::Instance().IsRegistered(type)) Fail("type " + type.name + " is not registered");
        auto fields = InstanceFields(type, nullptr);
        int32_t n = in.ReadInt();
        if (n != static_cast<int32_t>(fields.size()))
            Fail(type.name + " has " + std::to_string(fields.size()) + " fields, the bytes " + std::to_string(n));
        if (type.reset) type.reset(p);
        size_t i = 0;
        type.ForEachField(p, [&](const FieldInfo& f, void* part) {
            if (f.isStatic) return;
            std::string fieldName = String();
            if (fieldName != f.name) Fail(type.name + " field " + std::to_string(i) + " is '" + f.name + "', the bytes '" + fieldName + "'");
            Value(f.Type(), f.In(part), depth + 1);
            ++i;
        });
    }

    Buffer in;
};
}  // namespace

std::vector<uint8_t> BinarySerializer::Write(const TypeInfo& type, const void* value) {
    Writer w;
    w.out.WriteBytes(reinterpret_cast<const uint8_t*>(kMagic), 4);
    w.out.WriteByte(kVersion);
    w.Value(type, value, 0);
    return w.out.Buffer();
}

void BinarySerializer::Read(const TypeInfo& type, const std::vector<uint8_t>& bytes, void* out) {
    if (bytes.size() < 5 || std::memcmp(bytes.data(), kMagic, 4) != 0) Fail("not an object graph (bad magic)");
    if (bytes[4] != kVersion) Fail("format version " + std::to_string(bytes[4]) + ", this build reads " + std::to_string(kVersion));
    Reader r(bytes);
    r.in.SetPosition(5);
    r.Value(type, out, 0);
}

}  // namespace VelaUtils
