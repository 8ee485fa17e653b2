#pragma once
// One platform's way to the files the file proxy serves: a full path on disk (wholeFile, a
// downloaded or updated copy) and the packaged resources (absFile, the relative name inside
// them). absFile must be a safe relative name (no "." or ".." part, not absolute): any other
// name is in no package. Bytes are nullopt where a file is missing. Errors of the file system
// may throw; the file proxy catches them. Main thread.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace VelaFile {

class IFileHandler {
public:
    using Bytes = std::vector<uint8_t>;

    virtual ~IFileHandler() = default;
    // The packaged resources hold absFile.
    virtual bool IsFileInSide(const std::string& absFile) = 0;
    virtual std::optional<Bytes> LoadInSideBytes(const std::string& absFile) = 0;
    // wholeFile is on disk, or the packaged resources hold absFile.
    virtual bool IsFileExists(const std::string& wholeFile, const std::string& absFile) = 0;
    virtual std::string GetFilePath(const std::string& wholeFile, const std::string& absFile) = 0;
    // "" when neither exists.
    virtual std::string LoadFile(const std::string& wholeFile, const std::string& absFile) = 0;
    virtual std::optional<Bytes> LoadFileBytes(const std::string& wholeFile, const std::string& absFile) = 0;
};

}  // namespace VelaFile
