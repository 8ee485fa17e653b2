#pragma once
// One entry of a packed archive's table: the body's path, absolute offset and length.
#include <cstdint>
#include <string>

namespace NoxFS {

struct NoxFSFileInfo {
    std::string FilePath;      // relative to the packed root, "/" separators, lower case
    int64_t FilePosition = 0;  // absolute offset of the body
    int64_t FileSize = 0;      // body length in bytes
};

}  // namespace NoxFS
