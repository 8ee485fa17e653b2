#pragma once
// Files on disk, then the application package's assets read through the native asset reader
// (kvnative). Android. Main thread.
#include "resources/BaseFileHandler.h"

namespace VelaFile {

class AndroidFileHandler : public BaseFileHandler {
public:
    // getFileSize(absFile) >= 0.
    bool IsFileInSide(const std::string& absFile) override;
    // The asset's bytes (an empty array for an empty asset); nullopt when missing.
    std::optional<Bytes> LoadInSideBytes(const std::string& absFile) override;
    bool IsFileExists(const std::string& wholeFile, const std::string& absFile) override;
    std::optional<Bytes> LoadFileBytes(const std::string& wholeFile, const std::string& absFile) override;
    // LoadFileBytes as text; "" when missing.
    std::string LoadFile(const std::string& wholeFile, const std::string& absFile) override;
};

}  // namespace VelaFile
