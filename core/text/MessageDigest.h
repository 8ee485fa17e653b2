#pragma once
// Message digests on OpenSSL's EVP interface: the one MD5 of the system (GameUtil::Md5Hash,
// StaticExpansion::MD5 and the launcher's FileUtils::Md5Hash all read it) and the one SHA-1
// (the download check, CrcVerify, reads it). Every OpenSSL call
// is checked: a failing step is logged as an error naming the algorithm and the step, and the
// result is the defined failure value (nullopt, or empty text), never bytes the library did not
// write. Stateless; any thread.
#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VelaUtils {

class MessageDigest {
public:
    static constexpr size_t kMd5Size = 16;
    using Md5Digest = std::array<uint8_t, kMd5Size>;

    // The MD5 digest of the bytes; nullopt when the digest failed (logged).
    static std::optional<Md5Digest> Md5(std::string_view bytes);
    // The MD5 digest as 32 lower-case hexadecimal digits; empty text when it failed (logged).
    static std::string Md5Hex(std::string_view bytes);

    static constexpr size_t kSha1Size = 20;
    using Sha1Digest = std::array<uint8_t, kSha1Size>;
    // The SHA-1 digest of the bytes; nullopt when the digest failed (logged).
    static std::optional<Sha1Digest> Sha1(std::string_view bytes);
    // The SHA-1 digest of a whole file, read in blocks of 1 MiB (memory stays bounded whatever
    // the file's size). nullopt when the file cannot be opened or read, or the digest failed
    // (logged), and, without a log entry, when cancel (optional) is raised between two blocks.
    static std::optional<Sha1Digest> Sha1File(const std::string& path, const std::atomic<bool>* cancel = nullptr);
    // The digest of the bytes by the OpenSSL algorithm of that name ("MD5", "SHA256", ...);
    // nullopt when the name is unknown or a step failed (logged).
    static std::optional<std::vector<uint8_t>> Compute(std::string_view algorithm, std::string_view bytes);
    // Lower-case hexadecimal digits of the bytes, two per byte.
    static std::string LowerHex(const uint8_t* data, size_t size);
};

}  // namespace VelaUtils
