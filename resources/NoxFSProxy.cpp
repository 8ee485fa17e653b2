/*
 * Opens a packed archive for reading and hands it out only after the inherited Init has accepted
 * it.
 */
#include "resources/NoxFSProxy.h"

#include <filesystem>
#include <fstream>

#include "platform/engine/Log.h"

namespace VelaFile {

std::unique_ptr<NoxFSProxy> NoxFSProxy::GetReader(const std::string& path) {
    std::error_code ec;
    // With an error code the check returns false instead of throwing, so a folder or an
    // unreachable path also gives a silent null.
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return nullptr;
    auto stream = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (!*stream) {
        engine::Debug::LogError("cannot open the packed archive " + path);
        return nullptr;
    }
    auto reader = std::make_unique<NoxFSProxy>(std::move(stream));
    if (!reader->Init()) {
        engine::Debug::LogError("packed archive " + path + " not opened");
        reader->Dispose();
        return nullptr;
    }
    return reader;
}

}  // namespace VelaFile
