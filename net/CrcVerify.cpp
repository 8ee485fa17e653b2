/*
 * Hashes a file through Sha1File, handing on the cancel flag, and encodes the raw digest bytes as
 * Base64; no digest gives empty text.
 */
#include "net/CrcVerify.h"

#include "core/text/Base64.h"
#include "core/text/MessageDigest.h"

namespace VelaNet {

CrcVerify& CrcVerify::Instance() {
    static CrcVerify instance;
    return instance;
}

std::string CrcVerify::GenHash(const std::string& path, const std::atomic<bool>* cancel) const {
    const auto digest = VelaUtils::MessageDigest::Sha1File(path, cancel);
    if (!digest) return {};
    return VelaUtils::Base64::Encode(digest->data(), digest->size());
}

}  // namespace VelaNet
