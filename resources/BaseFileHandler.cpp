/*
 * Chooses anew at each call between a file on disk and one in the packaged folder, with the disk
 * winning. Packaged names pass through InSidePath, whose empty result means refused and is checked
 * before any packaged read.
 */
#include "resources/BaseFileHandler.h"

#include "core/io/FileUtils.h"
#include "core/text/PathText.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/PackageFiles.h"

namespace VelaFile {

using VelaUtils::FileUtils;

bool BaseFileHandler::OnDisk(const std::string& wholeFile) {
    return !wholeFile.empty() && FileUtils::IsFileExists(wholeFile);
}

std::string BaseFileHandler::InSidePath(const std::string& absFile) {
    // Checked before joining, since a name with ".." could lead out of the packaged folder.
    if (!engine::PackageFiles::IsSafeRelativeName(absFile)) {
        engine::Debug::LogWarning("packaged file name refused (absolute or with \"..\"): " + absFile);
        return {};
    }
    return VelaUtils::PathText::Join(engine::Application::streamingAssetsPath(), absFile);
}

bool BaseFileHandler::IsFileInSide(const std::string& absFile) {
    std::string path = InSidePath(absFile);
    return !path.empty() && FileUtils::IsFileExists(path);
}

std::optional<IFileHandler::Bytes> BaseFileHandler::LoadInSideBytes(const std::string& absFile) {
    std::string path = InSidePath(absFile);
    if (path.empty()) return std::nullopt;
    return FileUtils::LoadByteFile(path);
}

bool BaseFileHandler::IsFileExists(const std::string& wholeFile, const std::string& absFile) {
    // IsFileInSide is virtual, so a derived handler that overrides it changes the packaged half of
    // this test.
    return OnDisk(wholeFile) || IsFileInSide(absFile);
}

std::optional<IFileHandler::Bytes> BaseFileHandler::LoadFileBytes(const std::string& wholeFile,
                                                                  const std::string& absFile) {
    // Once the disk file exists its result is final: a failed read does not fall back to the
    // packaged copy.
    if (OnDisk(wholeFile)) return FileUtils::LoadByteFile(wholeFile);
    return LoadInSideBytes(absFile);
}

std::string BaseFileHandler::LoadFile(const std::string& wholeFile, const std::string& absFile) {
    if (OnDisk(wholeFile)) return FileUtils::LoadFile(wholeFile);
    // Goes to the folder directly, not through the virtual LoadInSideBytes, so a handler with
    // another packaged source must override this method too.
    std::string path = InSidePath(absFile);
    return path.empty() ? std::string() : FileUtils::LoadFile(path);
}

std::string BaseFileHandler::GetFilePath(const std::string& wholeFile, const std::string& absFile) {
    if (OnDisk(wholeFile)) return wholeFile;
    return InSidePath(absFile);
}

}  // namespace VelaFile
