#pragma once
// Whole-file reads and writes for tests that lay out folders on disk.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/base/FileRead.h"

namespace noxtest {

inline std::string ReadFileText(const std::filesystem::path& p) {
    return base::ReadFileText(p).value_or("");  // a missing file reads as empty
}

// Writes content to p, making its folders first.
inline void WriteFileText(const std::filesystem::path& p, std::string_view content) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
}

}  // namespace noxtest
