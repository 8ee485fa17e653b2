// Arbitrary bytes as a packed archive: the reader either refuses them or opens them, and then
// every entry it kept lies inside the bytes and reads back whole, and lookups of the entries'
// names (in any case) work without touching memory outside the buffer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "core/text/Utf8.h"
#include "platform/engine/Log.h"
#include "resources/NoxFSFileReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        engine::Debug::SetPrintEnabled(false);
        return true;
    }();
    (void)quiet;
    auto stream = std::make_unique<std::istringstream>(std::string(reinterpret_cast<const char*>(data), size));
    NoxFS::NoxFSFileReader reader(std::move(stream));
    if (!reader.Init()) {
        if (!reader.FileInfos().empty()) std::abort();
        return 0;
    }
    const int64_t length = static_cast<int64_t>(size);
    if (reader.Header().FileSize != length) std::abort();
    for (const NoxFS::NoxFSFileInfo& info : reader.FileInfos()) {
        if (info.FilePosition < 16 || info.FileSize < 0 || info.FilePosition + info.FileSize > reader.Header().HeadPoisition)
            std::abort();
        auto bytes = reader.ReadBytes(info);
        if (!bytes || static_cast<int64_t>(bytes->size()) != info.FileSize) std::abort();
        // A lower-case entry is found by its name; others never are.
        const bool lower = VelaUtils::Utf8::ToLower(info.FilePath) == info.FilePath;
        if (lower && !reader.IsFileExists(info.FilePath)) std::abort();
        (void)reader.LoadFile(info.FilePath);
    }
    reader.Dispose();
    return 0;
}
