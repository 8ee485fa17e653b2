// One read loop for text and bytes: the file is opened in binary mode, sized up front when the
// system can tell its size (so a regular file is read in one call), then read to its end in
// chunks, which also covers files whose size is not known ahead (pipes, /proc entries) or that
// grew meanwhile. errno is kept from the failing call so callers can report the reason.
#include "platform/base/FileRead.h"

#include <cerrno>
#include <fstream>

namespace base {
namespace {

template <class Buffer>
std::optional<Buffer> ReadAll(const std::filesystem::path& path, ReadFailure* why) {
    auto fail = [why](ReadFailure failure) -> std::optional<Buffer> {
        const int reason = errno;
        if (why) *why = failure;
        errno = reason ? reason : EIO;
        return std::nullopt;
    };
    if (why) *why = ReadFailure::None;
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(ReadFailure::Open);
    Buffer out;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec && size > 0 && size < out.max_size()) {
        out.resize(static_cast<size_t>(size));
        in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(size));
        out.resize(static_cast<size_t>(in.gcount()));
    }
    char chunk[16 * 1024];
    while (in) {
        in.read(chunk, sizeof chunk);
        out.insert(out.end(), chunk, chunk + in.gcount());
    }
    if (in.bad()) return fail(ReadFailure::Read);
    return out;
}

}  // namespace

std::optional<std::string> ReadFileText(const std::filesystem::path& path, ReadFailure* why) {
    return ReadAll<std::string>(path, why);
}

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path, ReadFailure* why) {
    return ReadAll<std::vector<uint8_t>>(path, why);
}

}  // namespace base
