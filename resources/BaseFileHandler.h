#pragma once
// Files on disk, then the streaming-assets folder (<SA>, the engine's read-only packaged data
// folder). Every platform but Android. Main thread.
#include "resources/IFileHandler.h"

namespace VelaFile {

class BaseFileHandler : public IFileHandler {
public:
    // A file exists at <SA>/absFile.
    bool IsFileInSide(const std::string& absFile) override;
    // Every byte of <SA>/absFile; nullopt when missing.
    std::optional<Bytes> LoadInSideBytes(const std::string& absFile) override;
    bool IsFileExists(const std::string& wholeFile, const std::string& absFile) override;
    // Every byte of wholeFile when it exists, else of <SA>/absFile; nullopt when neither does.
    std::optional<Bytes> LoadFileBytes(const std::string& wholeFile, const std::string& absFile) override;
    // The same choice, read as UTF-8 text (a byte-order mark honoured).
    std::string LoadFile(const std::string& wholeFile, const std::string& absFile) override;
    // wholeFile when it exists, else <SA>/absFile whether or not that exists ("" for a name
    // that is not a safe relative name).
    std::string GetFilePath(const std::string& wholeFile, const std::string& absFile) override;

protected:
    static bool OnDisk(const std::string& wholeFile);
    // <SA>/absFile, or "" (warning logged) when absFile is not a safe relative name.
    static std::string InSidePath(const std::string& absFile);
};

}  // namespace VelaFile
