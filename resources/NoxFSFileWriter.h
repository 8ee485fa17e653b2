#pragma once
// Writer of a packed archive (format in NoxFSFileReader.h). WriteFiles writes a whole archive:
// a zero head, each file's bytes in list order, the entry table, then the real head. One
// thread at a time.
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "resources/NoxFSFileInfo.h"
#include "resources/NoxFSHeader.h"

namespace NoxFS {

class NoxFSFileWriter {
public:
    using Bytes = std::vector<uint8_t>;

    virtual ~NoxFSFileWriter();
    NoxFSFileWriter(const NoxFSFileWriter&) = delete;
    NoxFSFileWriter& operator=(const NoxFSFileWriter&) = delete;

    // Deletes any file at path and creates it anew; null (logged) when it cannot be created.
    static std::unique_ptr<NoxFSFileWriter> GetWriter(const std::string& path);

    // Writes the archive of files (full paths) below rootPath. Each entry path is the file's
    // path ("\" made "/") with rootPath removed from its start (when it starts with it;
    // exact case), lower-cased (Unicode's simple mapping, Utf8::ToLower; broken UTF-8 kept as
    // it is), and one leading "/" dropped. Missing files are skipped; a path given twice is
    // written twice (readers keep the first). False, logged, when a write fails.
    virtual bool WriteFiles(const std::string& rootPath, const std::vector<std::string>& files);

    // Seeks to 0 and writes FileSize, then HeadPoisition, 8 bytes each.
    virtual void WriteHead(const NoxFSHeader& header);
    // The entry table (count, then each entry) at the current position.
    virtual void WriteFileInfos(const std::vector<NoxFSFileInfo>& infos);
    virtual void WriteContext(const Bytes& bytes);
    // Every byte of the file at path; nullopt when it does not exist.
    virtual std::optional<Bytes> GetFileBytes(const std::string& path);
    virtual int64_t GetFilePosition();
    virtual int64_t GetFileLength();
    // Flushes and closes. Idempotent.
    virtual void Dispose();

    // False once a write has failed.
    bool good() const { return stream_ && static_cast<bool>(*stream_); }

protected:
    virtual void WriteBuff(const Bytes& bytes);

private:
    explicit NoxFSFileWriter(std::unique_ptr<std::fstream> stream) : stream_(std::move(stream)) {}

    std::unique_ptr<std::fstream> stream_;
};

}  // namespace NoxFS
