// Lookup order and decoding.
//
// The handler (disk, then packaged resources) is asked first; only when it has neither file is
// the archive consulted, so a downloaded copy always shadows the packed one. The handler is
// picked from the running platform at each call: both handlers are stateless, and a test run
// may change platform between engines.
//
// The gzip prefix rule is applied only when the bytes after the prefix start with the gzip
// magic: a file that happens to hold one length-prefixed string (the byte buffer's own string
// encoding) has the same prefix and must load as it is, not fail to inflate. An inflation
// that fails also returns the file as stored. Inflating is capped: the gzip trailer's
// declared size is checked before, the real output after.
#include "resources/FileProxy.h"

#include <atomic>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "core/io/ZipClass.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "resources/AndroidFileHandler.h"
#include "resources/BaseFileHandler.h"
#include "resources/NoxFSProxy.h"

namespace VelaFile {
namespace {

std::unique_ptr<NoxFSProxy>& LuaFs() {
    static std::unique_ptr<NoxFSProxy> archive;
    return archive;
}

std::atomic<size_t> maxInflated{FileProxy::kDefaultMaxInflatedBytes};

uint32_t ReadLE32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

void LogLoadError(const std::string& absFile, const std::exception& error) {
    engine::Debug::LogError("absFile : " + absFile + "  Exception :" + error.what());
}

}  // namespace

IFileHandler& FileProxy::handler() {
    static BaseFileHandler base;
    static AndroidFileHandler android;
    if (engine::Application::platform() == engine::RuntimePlatform::Android) return android;
    return base;
}

void FileProxy::Initilize(const std::string& filePath) {
    Release();
    LuaFs() = NoxFSProxy::GetReader(filePath);
}

void FileProxy::Release() {
    if (auto& archive = LuaFs()) {
        archive->Dispose();
        archive.reset();
    }
}

bool FileProxy::HasArchive() { return LuaFs() != nullptr; }

bool FileProxy::IsFileExists(const std::string& wholeFile, const std::string& absFile) {
    try {
        if (handler().IsFileExists(wholeFile, absFile)) return true;
        return LuaFs() && LuaFs()->IsFileExists(absFile);
    } catch (const std::exception& e) {
        LogLoadError(absFile, e);
        return false;
    }
}

std::string FileProxy::GetFilePath(const std::string& wholeFile, const std::string& absFile) {
    try {
        return handler().GetFilePath(wholeFile, absFile);
    } catch (const std::exception& e) {
        LogLoadError(absFile, e);
        return {};
    }
}

std::optional<FileProxy::Bytes> FileProxy::LoadFileBytes(const std::string& wholeFile, const std::string& absFile) {
    try {
        IFileHandler& h = handler();
        if (h.IsFileExists(wholeFile, absFile)) return GetDecodeBytes(h.LoadFileBytes(wholeFile, absFile), absFile);
        if (LuaFs()) return LuaFs()->LoadFileBytes(absFile);
        return std::nullopt;
    } catch (const std::exception& e) {
        LogLoadError(absFile, e);
        return std::nullopt;
    }
}

std::string FileProxy::LoadFile(const std::string& wholeFile, const std::string& absFile) {
    try {
        IFileHandler& h = handler();
        if (h.IsFileExists(wholeFile, absFile)) return GetDecodeStr(h.LoadFileBytes(wholeFile, absFile), absFile);
        if (LuaFs()) return LuaFs()->LoadFile(absFile);
        return {};
    } catch (const std::exception& e) {
        LogLoadError(absFile, e);
        return {};
    }
}

bool FileProxy::IsFileInSide(const std::string& absFile) {
    try {
        return handler().IsFileInSide(absFile);
    } catch (const std::exception& e) {
        LogLoadError(absFile, e);
        return false;
    }
}

std::optional<FileProxy::Bytes> FileProxy::LoadInSideBytes(const std::string& absFile) {
    try {
        return handler().LoadInSideBytes(absFile);
    } catch (const std::exception& e) {
        LogLoadError(absFile, e);
        return std::nullopt;
    }
}

std::optional<FileProxy::Bytes> FileProxy::GetDecodeBytes(std::optional<Bytes> bytes, std::string_view absFile) {
    if (!bytes || bytes->size() < static_cast<size_t>(HEAD_SIZE)) return bytes;
    const size_t rest = bytes->size() - HEAD_SIZE;
    if (ReadLE32(bytes->data()) != rest) return bytes;
    const uint8_t* body = bytes->data() + HEAD_SIZE;
    if (rest < 2 || body[0] != 0x1f || body[1] != 0x8b) return bytes;
    try {
        return DeCompress(Bytes(body, body + rest));
    } catch (const std::exception& e) {
        engine::Debug::LogWarning("absFile : " + std::string(absFile) + "  not inflated (" + e.what() +
                                  "); returned as stored");
        return bytes;
    }
}

std::string FileProxy::GetDecodeStr(std::optional<Bytes> bytes, std::string_view absFile) {
    auto decoded = GetDecodeBytes(std::move(bytes), absFile);
    return decoded ? std::string(decoded->begin(), decoded->end()) : std::string();
}

FileProxy::Bytes FileProxy::DeCompress(const Bytes& bytes) {
    // Inflating stops at the cap, so a small file that claims a huge output costs no more
    // than the cap.
    return VelaZip::ZipClass::DeCompress(bytes, MaxInflatedBytes());
}

void FileProxy::SetMaxInflatedBytes(size_t bytes) { maxInflated.store(bytes); }
size_t FileProxy::MaxInflatedBytes() { return maxInflated.load(); }

}  // namespace VelaFile
