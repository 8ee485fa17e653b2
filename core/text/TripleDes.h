#pragma once
// Triple DES in ECB mode with PKCS7 padding, for the text cipher the scripts use with a key of
// their own. Keys are 16 bytes (two-key form) or 24 bytes (three-key form); a key of another
// length, or a weak one (its halves or thirds equal once the parity bits are ignored, which
// reduces it to single DES), is refused. Pure; any thread.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace VelaUtils {

class TripleDes {
public:
    static bool IsAcceptedKey(const std::vector<uint8_t>& key);
    // The cipher bytes; nullopt for a refused key.
    static std::optional<std::vector<uint8_t>> Encrypt(std::string_view plain, const std::vector<uint8_t>& key);
    // The plain bytes; nullopt for a refused key, a length that is not whole blocks or a
    // padding that does not check (a wrong key, most of the time).
    static std::optional<std::vector<uint8_t>> Decrypt(const std::vector<uint8_t>& cipher, const std::vector<uint8_t>& key);
};

}  // namespace VelaUtils
