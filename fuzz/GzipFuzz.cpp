// Gzip and Base64 decoding of arbitrary bytes: errors are exceptions or pass-through, never a crash.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/io/FileUtils.h"
#include "core/io/ZipClass.h"
#include "core/text/Base64.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    try {
        auto out = VelaZip::ZipClass::DeCompress(bytes);
        (void)out;
    } catch (const std::runtime_error&) {
        // The defined failure for bytes that are not gzip data: what this target accepts.
    }
    std::string text(reinterpret_cast<const char*>(data), size);
    auto decoded = VelaUtils::Base64::Decode(text);
    if (decoded && VelaUtils::Base64::Decode(VelaUtils::Base64::Encode(decoded->data(), decoded->size())) != decoded)
        __builtin_trap();
    (void)VelaUtils::FileUtils::FromBase64String(text);
    return 0;
}
