#pragma once
// The one way game data files are read: a file on disk (wholeFile, a full path) first, then
// the platform's packaged resources (absFile, relative), then the open packed archive.
//
// Disk and package files may be stored gzip-compressed behind a 4-byte little-endian prefix
// equal to the rest's length; they are inflated (GetDecodeBytes). Archive entries are
// returned as stored. Load operations catch every error, log it and return nullopt (bytes) or
// "" (text). Static; main thread (the archive reader seeks one shared stream).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VelaFile {

class IFileHandler;
class NoxFSProxy;

class FileProxy {
public:
    using Bytes = std::vector<uint8_t>;

    static constexpr int32_t HEAD_SIZE = 4;
    static constexpr size_t kDefaultMaxInflatedBytes = size_t{256} << 20;

    // Opens the packed archive at filePath (closing one already open). Reports nothing: with
    // no valid archive there, lookups skip the archive.
    static void Initilize(const std::string& filePath);
    // Closes the archive. Idempotent.
    static void Release();
    // Whether an archive is open.
    static bool HasArchive();

    static bool IsFileExists(const std::string& wholeFile, const std::string& absFile);
    // The handler's choice of path (the archive is not consulted).
    static std::string GetFilePath(const std::string& wholeFile, const std::string& absFile);
    static std::optional<Bytes> LoadFileBytes(const std::string& wholeFile, const std::string& absFile);
    static std::string LoadFile(const std::string& wholeFile, const std::string& absFile);
    // The packaged resources only.
    static bool IsFileInSide(const std::string& absFile);
    static std::optional<Bytes> LoadInSideBytes(const std::string& absFile);

    // The gzip prefix rule. Unchanged unless the bytes are at least HEAD_SIZE long, their
    // first int32 equals their length minus 4, and the rest begins with the gzip magic
    // (1f 8b); then the inflated rest. A rest that does not inflate, or would inflate past
    // MaxInflatedBytes, is returned unchanged with a logged warning naming absFile.
    static std::optional<Bytes> GetDecodeBytes(std::optional<Bytes> bytes, std::string_view absFile = {});
    // "" for nullopt; else GetDecodeBytes as UTF-8 text.
    static std::string GetDecodeStr(std::optional<Bytes> bytes, std::string_view absFile = {});
    // The inflated gzip data. Throws std::runtime_error for data that is not gzip or damaged,
    // std::length_error past MaxInflatedBytes.
    static Bytes DeCompress(const Bytes& bytes);

    // Largest output one inflation may produce (a setting; default 256 MiB).
    static void SetMaxInflatedBytes(size_t bytes);
    static size_t MaxInflatedBytes();

    // The handler for the running platform: Android's asset reader or the base one.
    static IFileHandler& handler();
};

}  // namespace VelaFile
