#pragma once
// The 16-byte head of a packed archive: the archive's length and the entry table's offset.
#include <cstdint>

namespace NoxFS {

struct NoxFSHeader {
    static constexpr int64_t kSize = 16;

    int64_t FileSize = 0;       // length of the whole archive file in bytes
    int64_t HeadPoisition = 0;  // byte offset of the entry table

    NoxFSHeader() = default;
    NoxFSHeader(int64_t fileSize, int64_t headPoisition) : FileSize(fileSize), HeadPoisition(headPoisition) {}
};

}  // namespace NoxFS
