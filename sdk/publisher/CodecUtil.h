#pragma once
// Base64 and MD5 of the publisher client, both over the UTF-8 bytes of the text. Stateless;
// any thread.
#include <optional>
#include <string>
#include <string_view>

namespace Quillon {

class CodecUtil {
public:
    static std::string Base64Encode(std::string_view text);
    // The decoded text; nullopt when the text is not Base64.
    static std::optional<std::string> Base64Decode(std::string_view text);
    // 32 lower-case hex digits (empty when the digest failed, logged).
    static std::string Md5Hex(std::string_view text);
};

}  // namespace Quillon
