#include "platform/android/kvnative.h"

#include <filesystem>
#include <fstream>
#include <limits>

#include "platform/engine/PackageFiles.h"

namespace {

// The asset's path and size, or a negative size when there is none.
int64_t AssetSize(const char* filename, std::string& path) {
    if (!filename) return -1;
    auto p = engine::PackageFiles::AssetPath(filename);
    if (!p) return -1;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*p, ec)) return -1;
    auto size = std::filesystem::file_size(*p, ec);
    if (ec || size > static_cast<uintmax_t>(std::numeric_limits<int32_t>::max())) return -1;
    path = std::move(*p);
    return static_cast<int64_t>(size);
}

}  // namespace

extern "C" int32_t getFileSize(const char* filename) {
    std::string path;
    return static_cast<int32_t>(AssetSize(filename, path));
}

extern "C" void getNativeStreamFromAssets(const char* filename, uint8_t* buffer) {
    std::string path;
    int64_t size = AssetSize(filename, path);
    if (size <= 0 || !buffer) return;
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(buffer), static_cast<std::streamsize>(size));
}
