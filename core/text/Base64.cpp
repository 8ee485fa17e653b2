// Encoding and the block decode run on OpenSSL's kernels; the shape checks (white space,
// padding position, alphabet) are ours, since those kernels accept inputs the platform's
// converter rejects.
#include "core/text/Base64.h"

#include <openssl/evp.h>

namespace VelaUtils {

namespace {
bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

std::string Base64::Encode(const uint8_t* data, size_t size) {
    std::string out;
    out.resize(4 * ((size + 2) / 3) + 1);
    // EVP_EncodeBlock takes an int length: encode in slices well below that limit.
    constexpr size_t kSlice = 3 * (1u << 20);
    size_t written = 0;
    for (size_t done = 0; done < size; done += kSlice) {
        size_t n = size - done < kSlice ? size - done : kSlice;
        written += static_cast<size_t>(
            EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()) + written, data + done, static_cast<int>(n)));
    }
    out.resize(written);
    return out;
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (!IsSpace(c)) compact.push_back(c);
    if (compact.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    while (padding < 2 && padding < compact.size() && compact[compact.size() - 1 - padding] == '=') ++padding;
    for (size_t i = 0; i + padding < compact.size(); ++i)
        if (!IsAlphabet(compact[i])) return std::nullopt;
    std::vector<uint8_t> out(compact.size() / 4 * 3);
    constexpr size_t kSlice = 4 * (1u << 20);
    size_t written = 0;
    for (size_t done = 0; done < compact.size(); done += kSlice) {
        size_t n = compact.size() - done < kSlice ? compact.size() - done : kSlice;
        int got = EVP_DecodeBlock(out.data() + written, reinterpret_cast<const unsigned char*>(compact.data()) + done,
                                  static_cast<int>(n));
        if (got < 0) return std::nullopt;
        written += static_cast<size_t>(got);
    }
    // The block decoder counts the padding as zero bytes.
    out.resize(written - padding);
    return out;
}

}  // namespace VelaUtils
