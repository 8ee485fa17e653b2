/*
 * Encrypts and decrypts whole buffers through OpenSSL's EVP interface. Both directions share one
 * routine, which checks the key, picks the cipher by key length and collects the output; a failure
 * at any step comes back as nullopt.
 */
#include "core/text/TripleDes.h"

#include <memory>

#include <openssl/evp.h>

namespace VelaUtils {

namespace {

// Equal once the low (parity) bit of every byte is ignored.
bool SameDesKey(const uint8_t* a, const uint8_t* b) {
    for (int i = 0; i < 8; ++i)
        if ((a[i] & 0xFE) != (b[i] & 0xFE)) return false;
    return true;
}

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<std::vector<uint8_t>> Run(const uint8_t* data, size_t size, const std::vector<uint8_t>& key, bool encrypt) {
    if (!TripleDes::IsAcceptedKey(key)) return std::nullopt;
    // EVP takes lengths as int; the margin keeps the enlarged output size within that range too.
    if (size > static_cast<size_t>(INT32_MAX) - 16) return std::nullopt;
    const EVP_CIPHER* cipher = key.size() == 16 ? EVP_des_ede_ecb() : EVP_des_ede3_ecb();
    Context ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx || !cipher) return std::nullopt;
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), nullptr, encrypt ? 1 : 0) != 1) return std::nullopt;
    // Padding adds 1 to 8 bytes (5 become 8, 8 become 16), so 16 spare bytes are enough.
    std::vector<uint8_t> out(size + 16);
    int written = 0, last = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, data, static_cast<int>(size)) != 1) return std::nullopt;
    // Writes the padded last block when encrypting and checks the padding when decrypting, so it
    // must follow the update and append after its output.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1) return std::nullopt;
    out.resize(static_cast<size_t>(written + last));
    return out;
}

}  // namespace

bool TripleDes::IsAcceptedKey(const std::vector<uint8_t>& key) {
    if (key.size() == 16) return !SameDesKey(key.data(), key.data() + 8);
    // Equal neighbours cancel out in encrypt-decrypt-encrypt. Equal first and third keys are
    // accepted, as that is the two-key form.
    if (key.size() == 24) return !SameDesKey(key.data(), key.data() + 8) && !SameDesKey(key.data() + 8, key.data() + 16);
    return false;
}

std::optional<std::vector<uint8_t>> TripleDes::Encrypt(std::string_view plain, const std::vector<uint8_t>& key) {
    return Run(reinterpret_cast<const uint8_t*>(plain.data()), plain.size(), key, true);
}

std::optional<std::vector<uint8_t>> TripleDes::Decrypt(const std::vector<uint8_t>& cipher, const std::vector<uint8_t>& key) {
    // Even an empty plain text encrypts to one 8-byte block, so an empty cipher is never valid.
    if (cipher.empty() || cipher.size() % 8 != 0) return std::nullopt;
    return Run(cipher.data(), cipher.size(), key, false);
}

}  // namespace VelaUtils
