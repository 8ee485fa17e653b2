#pragma once
// The digest check of downloaded files: the Base64 text of the SHA-1 digest of a whole file,
// compared as text with the digest a download was given. Shared by both copies of the
// downloads. Stateless behind its instance (each call digests with a context of its own), so
// any thread may call it; the unzip workers do.
#include <atomic>
#include <string>

namespace VelaNet {

class CrcVerify {
public:
    static CrcVerify& Instance();

    // Base64 of the SHA-1 of the file's bytes, read in bounded blocks; empty text when the
    // file cannot be read (logged) or cancel (optional) was raised. Empty never equals a
    // digest, so a failed read fails the check.
    std::string GenHash(const std::string& path, const std::atomic<bool>* cancel = nullptr) const;

private:
    CrcVerify() = default;
};

}  // namespace VelaNet

namespace VelaCommon::HTTP {
using CrcVerify = VelaNet::CrcVerify;
}  // namespace VelaCommon::HTTP
