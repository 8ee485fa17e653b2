#pragma once
// Reader of a packed archive: a 16-byte head (archive length, table offset), the file bodies
// back to back, then the entry table (int32 count; per entry a path string, int64 position,
// int64 size). All numbers little-endian; strings as in the byte buffer.
//
// Init validates the whole layout against the stream's length before it trusts a value (see
// the .cpp); a bad archive is refused with a logged error. Lookups lower-case the query (by
// Unicode's simple mapping, as the writer lowers names) and look it up exactly, so an entry
// stored with upper-case letters is never found; the first entry of a path wins. The reader
// owns one open stream and seeks for every read: one thread at a time (the main thread).
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "resources/NoxFSFileInfo.h"
#include "resources/NoxFSHeader.h"

namespace NoxFS {

class NoxFSFileReader {
public:
    using Bytes = std::vector<uint8_t>;

    // Takes ownership of a stream opened for binary reading, positioned at 0.
    explicit NoxFSFileReader(std::unique_ptr<std::istream> stream);
    virtual ~NoxFSFileReader();
    NoxFSFileReader(const NoxFSFileReader&) = delete;
    NoxFSFileReader& operator=(const NoxFSFileReader&) = delete;

    // Reads and checks the head and the entry table. False (logged) for a bad archive; the
    // reader then holds no entries.
    virtual bool Init();

    // The map holds the lower-cased name.
    virtual bool IsFileExists(std::string_view absFile) const;
    // The body of the lower-cased name; nullopt when there is none or it cannot be read.
    virtual std::optional<Bytes> LoadFileBytes(std::string_view absFile);
    // The body as UTF-8 text; "" when there is none.
    virtual std::string LoadFile(std::string_view absFile);
    // Closes the stream; lookups then find nothing. Idempotent.
    virtual void Dispose();

    // The body of an entry of FileInfos(), whatever its letter case.
    virtual std::optional<Bytes> ReadBytes(const NoxFSFileInfo& info);

    const NoxFSHeader& Header() const { return header_; }
    // The entries kept (first of each path), in table order.
    const std::vector<NoxFSFileInfo>& FileInfos() const { return infos_; }

    // Appends "yyyy-MM-dd HH:mm:ss[Info]:<context>" and a line end to fileName (local time).
    // False, logged, when the file cannot be opened.
    static bool WirteFile(const std::string& fileName, std::string_view context);

protected:
    virtual bool InitHead();
    virtual bool InitFileInfos();
    // size bytes at position; nullopt when the read fails. [0 <= position, position + size
    // within the archive: checked by Init for every entry]
    virtual std::optional<Bytes> Read(int64_t position, int64_t size);
    virtual std::string Read(const NoxFSFileInfo& info);

private:
    const NoxFSFileInfo* find(std::string_view absFile) const;

    std::unique_ptr<std::istream> stream_;
    int64_t length_ = 0;  // the stream's real length
    NoxFSHeader header_;
    std::vector<NoxFSFileInfo> infos_;
    std::unordered_map<std::string, size_t> map_;  // path as stored -> index in infos_
};

}  // namespace NoxFS
