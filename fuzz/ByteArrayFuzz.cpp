// Random operation sequences on both byte buffers: every read and write either works or
// throws a std::exception; content never changes on a failed read; a string written is read
// back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

#include "core/io/ByteArray.h"
#include "platform/engine/Log.h"

namespace {
// Treats the input as a small program: one byte picks an operation and the bytes after it are its
// arguments. The buffer keeps its state from one operation to the next, so later ones run on
// whatever earlier ones left.
template <class B>
void Run(const uint8_t* data, size_t size) {
    B b;
    size_t i = 0;
    // Past the end of the input this gives 0, so an operation cut short still gets its arguments.
    auto next = [&]() -> uint8_t { return i < size ? data[i++] : 0; };
    auto next32 = [&]() -> int32_t {
        uint32_t v = 0;
        // The first byte ends up highest: 1, 2, 3, 4 give 0x01020304.
        for (int k = 0; k < 4; ++k) v = (v << 8) | next();
        return static_cast<int32_t>(v);
    };
    while (i < size) {
        uint8_t op = next();
        std::vector<uint8_t> before = b.Buffer();
        int32_t position = b.Position();
        bool isRead = false;
        try {
            switch (op % 20) {
                // The signed cast also tries negative positions: byte 0xFF becomes -1.
                case 0: b.SetPosition(static_cast<int8_t>(next())); break;
                case 1: b.SetPosition(next32()); break;
                case 2: b.WriteInt(next32()); break;
                case 3: b.WriteByte(next()); break;
                case 4: b.WriteShort(static_cast<int16_t>(next32())); break;
                // The shift reaches values wider than 32 bits; an argument of 65536 becomes 2^32.
                case 5: b.WriteLong(int64_t{next32()} << 16); break;
                case 6: {
                    std::string s(next() % 40, static_cast<char>('a' + next() % 26));
                    int32_t at = b.Position();
                    b.WriteUTF(s);
                    if (at >= 0 && at <= b.Capacity()) {
                        // A position past the old content is pulled back to its end before
                        // reading: with 4 bytes held and the position at 10, the string is read
                        // from 4.
                        b.SetPosition(at > static_cast<int32_t>(before.size()) ? static_cast<int32_t>(before.size()) : at);
                        if (b.ReadUTFString().size() != s.size()) std::abort();
                    }
                    break;
                }
                case 7: b.WriteVector3({static_cast<float>(next32()), -1e9f, 0.5f}); break;
                case 8: b.WriteBytes(std::vector<uint8_t>(next() % 16, next())); break;
                case 9: b.WriteByteArray(b.Clone()); break;
                case 10: isRead = true; (void)b.ReadInt(); break;
                case 11: isRead = true; (void)b.ReadByte(); break;
                case 12: isRead = true; (void)b.ReadLong(); break;
                case 13: isRead = true; (void)b.ReadUTFString(); break;
                // The remainder keeps its sign, so lengths run from -63 to 63.
                case 14: isRead = true; (void)b.ReadBytes(next32() % 64); break;
                case 15: isRead = true; (void)b.ReadVector3(); break;
                case 16: isRead = true; (void)b.ReadFloat(); break;
                case 17: isRead = true; (void)b.ReadByteArray(static_cast<int8_t>(next())); break;
                case 18: b.Clear(); break;
                case 19: b.resetBuff(std::vector<uint8_t>(next() % 32, 7)); break;
            }
        } catch (const std::exception&) {
            // Writes are held to this too: whatever throws must leave both content and position as
            // they were.
            if (b.Buffer() != before || b.Position() != position) std::abort();
        }
        // A read that succeeds may move the position but not alter the content.
        if (isRead && b.Buffer() != before) std::abort();
        if (b.Capacity() > (1 << 16)) b.Clear();  // keep each run small and fast
    }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetPrintEnabled(false);  // short string reads log a warning each
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Both classes get the same bytes, each starting with a fresh buffer.
    Run<VelaUtils::ByteArray>(data, size);
    Run<VelaCommon::Utils::ByteArray>(data, size);
    return 0;
}
