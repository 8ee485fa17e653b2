#pragma once
// The packed archive as the file proxy opens it. Main thread.
#include <memory>
#include <string>

#include "resources/NoxFSFileReader.h"

namespace VelaFile {

class NoxFSProxy : public NoxFS::NoxFSFileReader {
public:
    using NoxFS::NoxFSFileReader::NoxFSFileReader;

    // The archive at path, open and checked; null when there is no file there (no message) or
    // it cannot be opened or is not a valid archive (logged).
    static std::unique_ptr<NoxFSProxy> GetReader(const std::string& path);
};

}  // namespace VelaFile
