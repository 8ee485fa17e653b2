#pragma once
// Growable byte buffer with one position shared by reads and writes.
//
// Encoding: numbers little-endian; bool one byte (non-zero reads true); a string is an int32
// byte count followed by that many UTF-8 bytes; a vector component is an int16 of the value
// times 100 (cut toward zero, saturated to the int16 range). Writing inside the content
// overwrites and extends past the end; writing at or beyond the end appends at the real end.
//
// Every read checks position + width against the content: a read that needs bytes that are
// not there, a negative length and a negative position throw std::out_of_range and leave the
// content and the position as they were. The two variants differ only in ReadUTFString over
// a short content (see the policies below). One thread at a time.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/Vector.h"

namespace VelaUtils {

// The game-side buffer: a string whose bytes are not all there reads as the empty string
// (logged), with the position left where it was.
struct GameSideReads {
    static constexpr bool kShortStringIsEmpty = true;
};
// The launcher/archive buffer: a short string read throws like every other short read.
struct StrictReads {
    static constexpr bool kShortStringIsEmpty = false;
};

template <class Policy>
class BasicByteArray {
public:
    BasicByteArray() = default;
    explicit BasicByteArray(std::vector<uint8_t> bytes) : buff_(std::move(bytes)) {}
    BasicByteArray(const uint8_t* data, size_t size) : buff_(data, data + size) {}

    // Empties the content, sets the position to 0 and appends a copy of bytes.
    void resetBuff(const std::vector<uint8_t>& bytes);
    void Clear();
    // A copy of the whole content at position 0.
    BasicByteArray Clone() const { return BasicByteArray(buff_); }

    int32_t Position() const { return position_; }
    // Unchecked: a position outside the content makes the next read or write fail (reads) or
    // append at the end (writes at or beyond the end).
    void SetPosition(int32_t position) { position_ = position; }
    // The content length (what is stored, not a reserved size).
    int32_t Capacity() const { return static_cast<int32_t>(buff_.size()); }
    // Content length minus position; negative when the position lies beyond the end.
    int32_t BytesAvailable() const { return Capacity() - position_; }
    // A copy of the whole content.
    std::vector<uint8_t> Buffer() const { return buff_; }
    // The content without a copy; valid until the next write.
    const std::vector<uint8_t>& Data() const { return buff_; }

    bool ReadBool() { return ReadByte() != 0; }
    uint8_t ReadByte();
    int16_t ReadShort() { return readFixed<int16_t>(); }
    uint16_t ReadUShort() { return readFixed<uint16_t>(); }
    int32_t ReadInt() { return readFixed<int32_t>(); }
    uint32_t ReadUInt() { return readFixed<uint32_t>(); }
    int64_t ReadLong() { return readFixed<int64_t>(); }
    uint64_t ReadULong() { return readFixed<uint64_t>(); }
    float ReadFloat() { return readFixed<float>(); }
    engine::Vector2 ReadVector2();
    engine::Vector3 ReadVector3();
    std::string ReadUTFString();
    std::vector<uint8_t> ReadBytes(int32_t len);
    BasicByteArray ReadByteArray(int32_t len) { return BasicByteArray(ReadBytes(len)); }

    void WriteBool(bool value) { uint8_t b = value ? 1 : 0; writeBuff(&b, 1); }
    // Replaces the byte at the position, or appends; the position becomes the content length.
    void WriteByte(uint8_t value);
    void WriteShort(int16_t value) { writeFixed(value); }
    void WriteUShort(uint16_t value) { writeFixed(value); }
    void WriteInt(int32_t value) { writeFixed(value); }
    void WriteUInt(uint32_t value) { writeFixed(value); }
    void WriteLong(int64_t value) { writeFixed(value); }
    void WriteULong(uint64_t value) { writeFixed(value); }
    void WriteFloat(float value) { writeFixed(value); }
    void WriteVector2(const engine::Vector2& v);
    void WriteVector3(const engine::Vector3& v);
    void WriteUTF(std::string_view text);
    void WriteBytes(const std::vector<uint8_t>& bytes) { writeBuff(bytes.data(), bytes.size()); }
    void WriteBytes(const uint8_t* data, size_t size) { writeBuff(data, size); }
    // Appends the other buffer's whole content at the end, whatever the position.
    void WriteByteArray(const BasicByteArray& other);

    static constexpr int64_t kMaxContent = 0x7FFFFFFF;

    // x * 100 cut toward zero, saturated to the int16 range (NaN gives 0).
    static int16_t ToFixed100(float value);

private:
    // Throws std::out_of_range unless [position, position + len) lies inside the content.
    void checkRead(int64_t len, const char* what) const;
    void writeBuff(const uint8_t* data, size_t size);

    template <class T>
    T readFixed();
    template <class T>
    void writeFixed(T value);

    std::vector<uint8_t> buff_;
    int32_t position_ = 0;
};

template <class Policy>
template <class T>
T BasicByteArray<Policy>::readFixed() {
    if (position_ < 0 || static_cast<size_t>(position_) + sizeof(T) > buff_.size()) checkRead(sizeof(T), "read");
    T value;
    std::memcpy(&value, buff_.data() + position_, sizeof(T));
    position_ += static_cast<int32_t>(sizeof(T));
    return value;
}

template <class Policy>
template <class T>
void BasicByteArray<Policy>::writeFixed(T value) {
    // Appending is the hot path: one grow and a fixed-size copy.
    if (position_ >= 0 && static_cast<size_t>(position_) == buff_.size() &&
        static_cast<int64_t>(buff_.size() + sizeof(T)) <= kMaxContent) {
        // resize + memcpy rather than insert: GCC 12 reports a false overflow for the latter.
        const size_t at = buff_.size();
        buff_.resize(at + sizeof(T));
        std::memcpy(buff_.data() + at, &value, sizeof(T));
        position_ += static_cast<int32_t>(sizeof(T));
        return;
    }
    uint8_t bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    writeBuff(bytes, sizeof(T));
}

extern template class BasicByteArray<GameSideReads>;
extern template class BasicByteArray<StrictReads>;

// The game-side buffer (message frames, tables, user stores, map data, Lua).
using ByteArray = BasicByteArray<GameSideReads>;

}  // namespace VelaUtils

namespace VelaCommon::Utils {
// The archive and log-cache buffer: same encoding, every short read throws.
using ByteArray = VelaUtils::BasicByteArray<VelaUtils::StrictReads>;
}  // namespace VelaCommon::Utils
