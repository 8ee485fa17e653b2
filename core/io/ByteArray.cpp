// Byte buffer. The content is one std::vector; reads copy out of it at the position and
// writes either append (position at or past the end: the common case, one resize and a
// memcpy) or overwrite in place and grow by what runs past the old end. All bounds are
// checked in 64-bit arithmetic so that no int32 position or length can overflow.
#include "core/io/ByteArray.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "core/text/Utf8.h"
#include "platform/engine/Log.h"

// Numbers are copied to and from the buffer as raw memory, so a big-endian build would produce
// swapped bytes; it is refused at compile time.
static_assert(std::endian::native == std::endian::little, "the buffer encodes numbers in the platform's order");

namespace VelaUtils {

namespace {

// Being noreturn lets the strict branch of ReadUTFString end without a return value.
[[noreturn]] void ThrowRange(const char* what, int64_t position, int64_t len, size_t size) {
    throw std::out_of_range(std::string(what) + ": " + std::to_string(len) + " bytes at position " +
                            std::to_string(position) + " outside content of " + std::to_string(size));
}
}  // namespace

template <class Policy>
void BasicByteArray<Policy>::resetBuff(const std::vector<uint8_t>& bytes) {
    buff_ = bytes;
    position_ = 0;
}

template <class Policy>
void BasicByteArray<Policy>::Clear() {
    // Swapping with an empty temporary gives the storage back, whereas clear() would keep the
    // capacity.
    std::vector<uint8_t>().swap(buff_);
    position_ = 0;
}

template <class Policy>
void BasicByteArray<Policy>::checkRead(int64_t len, const char* what) const {
    // With 10 bytes of content and position 8, a length of 2 passes (10 is not above 10) and 3
    // throws. A length of 0 is allowed exactly at the end.
    if (len < 0 || position_ < 0 || int64_t{position_} + len > static_cast<int64_t>(buff_.size()))
        ThrowRange(what, position_, len, buff_.size());
}

template <class Policy>
uint8_t BasicByteArray<Policy>::ReadByte() {
    checkRead(1, "ReadByte");
    return buff_[position_++];
}

template <class Policy>
engine::Vector2 BasicByteArray<Policy>::ReadVector2() {
    // Both components are checked up front; otherwise a content ending after x would throw with
    // the position already moved by two bytes. A stored 1234 reads as 12.34.
    checkRead(4, "ReadVector2");
    float x = ReadShort() / 100.0f;
    float y = ReadShort() / 100.0f;
    return {x, y};
}

template <class Policy>
engine::Vector3 BasicByteArray<Policy>::ReadVector3() {
    // Same rule for all six bytes: with five left, nothing is consumed.
    checkRead(6, "ReadVector3");
    float x = ReadShort() / 100.0f;
    float y = ReadShort() / 100.0f;
    float z = ReadShort() / 100.0f;
    return {x, y, z};
}

template <class Policy>
std::string BasicByteArray<Policy>::ReadUTFString() {
    const int32_t start = position_;
    // The policy picks the outcome at compile time: an empty string with a warning, or an
    // exception. The needed size passed in includes the four-byte length prefix.
    auto shortRead = [&](int64_t need) -> std::string {
        if constexpr (Policy::kShortStringIsEmpty) {
            engine::Debug::LogWarning("ByteArray.ReadUTFString: string of " + std::to_string(need) +
                                      " bytes at position " + std::to_string(start) + " past content of " +
                                      std::to_string(buff_.size()));
            position_ = start;
            return {};
        } else {
            ThrowRange("ReadUTFString", start, need, buff_.size());
        }
    };
    if (position_ < 0 || int64_t{position_} + 4 > static_cast<int64_t>(buff_.size())) return shortRead(4);
    int32_t n;
    // The length is only peeked at, so every failure below leaves the position on the prefix.
    // memcpy also copes with an unaligned position.
    std::memcpy(&n, buff_.data() + position_, 4);
    if (n < 0 || int64_t{position_} + 4 + n > static_cast<int64_t>(buff_.size())) {
        if (n < 0) {
            // A negative length is never a short read: it is a broken field.
            ThrowRange("ReadUTFString length", start, n, buff_.size());
        }
        // At position 6 with 15 bytes of content, a length of 10 needs 6 + 4 + 10 = 20, so a short
        // read of 14 bytes is reported.
        return shortRead(int64_t{n} + 4);
    }
    std::string_view raw(reinterpret_cast<const char*>(buff_.data()) + position_ + 4, static_cast<size_t>(n));
    // Advances by the stored byte count, not by the length of the sanitized result, so the next
    // field is found whatever Sanitize changes.
    position_ += 4 + n;
    return Utf8::Sanitize(raw);
}

template <class Policy>
std::vector<uint8_t> BasicByteArray<Policy>::ReadBytes(int32_t len) {
    // Also rejects a negative length, which would otherwise form a reversed iterator range.
    checkRead(len, "ReadBytes");
    std::vector<uint8_t> out(buff_.begin() + position_, buff_.begin() + position_ + len);
    position_ += len;
    return out;
}

// With 10 bytes of content, 5 bytes written at position 8 overwrite 2, append 3 and leave the
// position at 13. The source must not point into this buffer, since growing it may move the
// storage.
template <class Policy>
void BasicByteArray<Policy>::writeBuff(const uint8_t* data, size_t size) {
    if (position_ < 0) ThrowRange("write", position_, static_cast<int64_t>(size), buff_.size());
    const size_t length = buff_.size();
    // A position beyond the end is pulled back to it, so no gap is created: 5 bytes written at
    // position 50 into 10 bytes of content land at 10.
    const size_t at = std::min(static_cast<size_t>(position_), length);
    const size_t end = at + size;
    // Checked before any byte changes. The cap keeps the length and the position within int32.
    if (static_cast<int64_t>(std::max(end, length)) > BasicByteArray<Policy>::kMaxContent)
        throw std::length_error("ByteArray: content would exceed 2 GiB");
    // Overwrite what lies inside the content, append the rest (no zero fill first).
    const size_t inside = std::min(size, length - at);
    if (inside) std::memcpy(buff_.data() + at, data, inside);
    if (inside < size) buff_.insert(buff_.end(), data + inside, data + size);
    position_ = static_cast<int32_t>(end);
}

template <class Policy>
void BasicByteArray<Policy>::WriteByte(uint8_t value) {
    if (position_ < 0) ThrowRange("WriteByte", position_, 1, buff_.size());
    if (static_cast<size_t>(position_) < buff_.size()) {
        buff_[position_] = value;
    } else {
        if (static_cast<int64_t>(buff_.size()) + 1 > BasicByteArray<Policy>::kMaxContent) throw std::length_error("ByteArray: content would exceed 2 GiB");
        buff_.push_back(value);
    }
    // Jumps to the end even after an overwrite: replacing byte 3 of 10 leaves the position at 10,
    // so the next write appends.
    position_ = static_cast<int32_t>(buff_.size());
}

template <class Policy>
int16_t BasicByteArray<Policy>::ToFixed100(float value) {
    float scaled = std::trunc(value * 100.0f);
    // NaN fails both comparisons below and would reach the cast, which is undefined for it, as it
    // is for values outside the int16 range.
    if (std::isnan(scaled)) return 0;
    if (scaled >= 32767.0f) return std::numeric_limits<int16_t>::max();
    if (scaled <= -32768.0f) return std::numeric_limits<int16_t>::min();
    // 1.239 becomes 123 and -1.239 becomes -123, while 400 scales to 40000 and has already been
    // returned as 32767.
    return static_cast<int16_t>(scaled);
}

template <class Policy>
void BasicByteArray<Policy>::WriteVector2(const engine::Vector2& v) {
    // The component order must match ReadVector2. Decimals past the second are lost: 1.239 reads
    // back as 1.23.
    WriteShort(ToFixed100(v.x));
    WriteShort(ToFixed100(v.y));
}

template <class Policy>
void BasicByteArray<Policy>::WriteVector3(const engine::Vector3& v) {
    WriteShort(ToFixed100(v.x));
    WriteShort(ToFixed100(v.y));
    WriteShort(ToFixed100(v.z));
}

template <class Policy>
void BasicByteArray<Policy>::WriteUTF(std::string_view text) {
    // Tested before the cast, since a larger size would not fit the int32 prefix.
    if (text.size() > static_cast<size_t>(BasicByteArray<Policy>::kMaxContent)) throw std::length_error("ByteArray.WriteUTF: text too long");
    // The prefix counts bytes, not characters; an empty text still writes its four bytes.
    WriteInt(static_cast<int32_t>(text.size()));
    writeBuff(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

template <class Policy>
void BasicByteArray<Policy>::WriteByteArray(const BasicByteArray& other) {
    // Copy first: other may be this buffer.
    std::vector<uint8_t> bytes = other.buff_;
    // No length is written in front, so whoever reads the block back must know its size. The
    // position ends behind the appended bytes.
    position_ = Capacity();
    writeBuff(bytes.data(), bytes.size());
}

// The member bodies above are visible only in this source and the header declares both instances
// extern, so a new policy needs its own line here to link.
template class BasicByteArray<GameSideReads>;
template class BasicByteArray<StrictReads>;

}  // namespace VelaUtils
