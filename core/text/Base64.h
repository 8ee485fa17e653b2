#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding), as the platform's converter reads and
// writes it: decoding ignores white space (space, tab, CR, LF) and needs a length that is a
// multiple of four once white space is gone, with at most two "=" and only at the end.
// Stateless; any thread.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VelaUtils {

class Base64 {
public:
    static std::string Encode(const uint8_t* data, size_t size);
    static std::string Encode(std::string_view bytes) {
        return Encode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    // The decoded bytes, or nullopt when the text is not Base64.
    static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

}  // namespace VelaUtils
