// Extraction of arbitrary archive bytes: never a crash, and nothing is ever written outside the
// destination folder.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/io/UncompressUtils.h"
#include "core/io/ZipExtractor.h"
#include "platform/engine/Log.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fs::path root = [] {
        engine::Debug::SetPrintEnabled(false);
        // The byte limit, 1,048,576, is set in the static initializer, so it is in place before
        // the first extraction.
        VelaUtils::ZipExtractor::SetMaxTotalBytes(1 << 20);
        fs::path r = fs::temp_directory_path() / ("nox-zipfuzz-" + std::to_string(::getpid()));
        fs::create_directories(r);
        // This handler is registered before root finishes construction, so at exit it runs after
        // root has been destroyed; that is why it builds the path again from the process id.
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(fs::temp_directory_path() / ("nox-zipfuzz-" + std::to_string(::getpid())), ec);
        });
        return r;
    }();
    const fs::path zip = root / "in.zip", dest = root / "dest";
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // UnZip opens the file.
    std::ofstream(zip, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    (void)VelaUtils::UncompressUtils::UnZip(zip.string(), dest.string(), nullptr);
    // An entry such as "../x" leaving dest would show up here as a third name.
    for (const auto& e : fs::directory_iterator(root))
        if (e.path() != zip && e.path() != dest) __builtin_trap();
    std::error_code ec;
    fs::remove_all(dest, ec);
    return 0;
}
