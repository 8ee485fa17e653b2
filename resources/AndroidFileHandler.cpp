/*
 * Looks on disk first and then among the package's assets, where a negative size from getFileSize
 * means missing. Disk reads are left to the base class.
 */
#include "resources/AndroidFileHandler.h"

#include "platform/android/kvnative.h"

namespace VelaFile {

bool AndroidFileHandler::IsFileInSide(const std::string& absFile) { return getFileSize(absFile.c_str()) >= 0; }

std::optional<IFileHandler::Bytes> AndroidFileHandler::LoadInSideBytes(const std::string& absFile) {
    const int32_t n = getFileSize(absFile.c_str());
    if (n < 0) return std::nullopt;
    Bytes bytes(static_cast<size_t>(n));
    // The reader fills a buffer already sized from getFileSize; an empty asset has nothing to
    // read.
    if (n > 0) getNativeStreamFromAssets(absFile.c_str(), bytes.data());
    return bytes;
}

bool AndroidFileHandler::IsFileExists(const std::string& wholeFile, const std::string& absFile) {
    return OnDisk(wholeFile) || IsFileInSide(absFile);
}

std::optional<IFileHandler::Bytes> AndroidFileHandler::LoadFileBytes(const std::string& wholeFile,
                                                                     const std::string& absFile) {
    // The qualified call avoids virtual dispatch, which would come back to this method endlessly.
    if (OnDisk(wholeFile)) return BaseFileHandler::LoadFileBytes(wholeFile, absFile);
    return LoadInSideBytes(absFile);
}

std::string AndroidFileHandler::LoadFile(const std::string& wholeFile, const std::string& absFile) {
    auto bytes = LoadFileBytes(wholeFile, absFile);
    // Bytes are copied one for one, so a byte-order mark stays in the text.
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

}  // namespace VelaFile
