// One checked path for every digest: look up the algorithm, then init, update and final on a
// context of our own, checking each return value and the length written. On failure the
// first queued OpenSSL error (if any) goes into the logged message and the thread's error
// queue is cleared, so a later, unrelated check does not report a stale error. The file digest
// is the same steps with one update per block read, so a file of any size needs one block of
// memory.
#include "core/text/MessageDigest.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/engine/Log.h"

namespace VelaUtils {

namespace {

struct ContextFree {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

void LogFailure(std::string_view algorithm, std::string_view step) {
    std::string message = "digest ";
    message.append(algorithm).append(": ").append(step).append(" failed");
    if (unsigned long code = ERR_get_error()) {
        char text[256];
        ERR_error_string_n(code, text, sizeof text);
        message.append(" (").append(text).append(")");
    }
    ERR_clear_error();
    engine::Debug::LogError(message);
}

// Digests the bytes into out (at least EVP_MAX_MD_SIZE bytes); the length written, or 0 on
// failure (logged).
unsigned int Run(const EVP_MD* md, std::string_view algorithm, std::string_view bytes, unsigned char* out) {
    if (!md) {
        LogFailure(algorithm, "looking up the algorithm");
        return 0;
    }
    std::unique_ptr<EVP_MD_CTX, ContextFree> ctx(EVP_MD_CTX_new());
    if (!ctx) {
        LogFailure(algorithm, "EVP_MD_CTX_new");
        return 0;
    }
    if (EVP_DigestInit_ex(ctx.get(), md, nullptr) != 1) {
        LogFailure(algorithm, "EVP_DigestInit_ex");
        return 0;
    }
    if (!bytes.empty() && EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1) {
        LogFailure(algorithm, "EVP_DigestUpdate");
        return 0;
    }
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(ctx.get(), out, &length) != 1) {
        LogFailure(algorithm, "EVP_DigestFinal_ex");
        return 0;
    }
    const int expected = EVP_MD_get_size(md);
    if (expected <= 0 || length != static_cast<unsigned int>(expected)) {
        LogFailure(algorithm, "EVP_DigestFinal_ex wrote " + std::to_string(length) + " bytes, expected " +
                                  std::to_string(expected) + ";");
        return 0;
    }
    return length;
}

// An open file descriptor, closed on every way out.
struct FileHandle {
    int fd = -1;
    explicit FileHandle(int f) : fd(f) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

std::optional<MessageDigest::Sha1Digest> MessageDigest::Sha1(std::string_view bytes) {
    unsigned char out[EVP_MAX_MD_SIZE];
    if (Run(EVP_sha1(), "SHA1", bytes, out) != kSha1Size) return std::nullopt;
    Sha1Digest digest;
    std::copy(out, out + kSha1Size, digest.begin());
    return digest;
}

std::optional<MessageDigest::Sha1Digest> MessageDigest::Sha1File(const std::string& path,
                                                                  const std::atomic<bool>* cancel) {
    FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.fd < 0) {
        engine::Debug::LogError("digest SHA1: cannot open " + path + ": " + std::strerror(errno));
        return std::nullopt;
    }
    std::unique_ptr<EVP_MD_CTX, ContextFree> ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha1(), nullptr) != 1) {
        LogFailure("SHA1", ctx ? "EVP_DigestInit_ex" : "EVP_MD_CTX_new");
        return std::nullopt;
    }
    std::vector<unsigned char> block(size_t{1} << 20);
    for (;;) {
        if (cancel && cancel->load(std::memory_order_relaxed)) return std::nullopt;
        const ssize_t n = ::read(file.fd, block.data(), block.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            engine::Debug::LogError("digest SHA1: cannot read " + path + ": " + std::strerror(errno));
            return std::nullopt;
        }
        if (n == 0) break;
        if (EVP_DigestUpdate(ctx.get(), block.data(), static_cast<size_t>(n)) != 1) {
            LogFailure("SHA1", "EVP_DigestUpdate");
            return std::nullopt;
        }
    }
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(ctx.get(), out, &length) != 1 || length != kSha1Size) {
        LogFailure("SHA1", "EVP_DigestFinal_ex");
        return std::nullopt;
    }
    Sha1Digest digest;
    std::copy(out, out + kSha1Size, digest.begin());
    return digest;
}

std::optional<MessageDigest::Md5Digest> MessageDigest::Md5(std::string_view bytes) {
    unsigned char out[EVP_MAX_MD_SIZE];
    if (Run(EVP_md5(), "MD5", bytes, out) != kMd5Size) return std::nullopt;
    Md5Digest digest;
    std::copy(out, out + kMd5Size, digest.begin());
    return digest;
}

std::string MessageDigest::Md5Hex(std::string_view bytes) {
    const std::optional<Md5Digest> digest = Md5(bytes);
    return digest ? LowerHex(digest->data(), digest->size()) : std::string();
}

std::optional<std::vector<uint8_t>> MessageDigest::Compute(std::string_view algorithm, std::string_view bytes) {
    const std::string name(algorithm);
    unsigned char out[EVP_MAX_MD_SIZE];
    const unsigned int length = Run(EVP_get_digestbyname(name.c_str()), name, bytes, out);
    if (length == 0) return std::nullopt;
    return std::vector<uint8_t>(out, out + length);
}

std::string MessageDigest::LowerHex(const uint8_t* data, size_t size) {
    static const char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (size_t i = 0; i < size; ++i) {
        out.push_back(hex[data[i] >> 4]);
        out.push_back(hex[data[i] & 15]);
    }
    return out;
}

}  // namespace VelaUtils
