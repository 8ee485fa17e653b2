/*
 * Builds a packed archive through one stream, held from GetWriter until Dispose. WriteFiles puts
 * down a zero head, appends each readable file while noting its name, offset and size, then writes
 * the table and goes back to fill in the head. Apart from the head, data lands at the current put
 * position, so the order of these steps is what makes the noted offsets true. With a single
 * 100-byte file, its data starts at 16 and the table at 116.
 */
#include "resources/NoxFSFileWriter.h"

#include <filesystem>

#include "core/io/ByteArray.h"
#include "core/io/FileUtils.h"
#include "core/text/PathText.h"
#include "core/text/Utf8.h"
#include "platform/engine/Log.h"

namespace NoxFS {

using VelaUtils::PathText;

NoxFSFileWriter::~NoxFSFileWriter() { Dispose(); }

std::unique_ptr<NoxFSFileWriter> NoxFSFileWriter::GetWriter(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    // trunc is needed to create the file: in with out alone opens only an existing one.
    auto stream = std::make_unique<std::fstream>(path, std::ios::in | std::ios::out | std::ios::binary | std::ios::trunc);
    if (!*stream) {
        engine::Debug::LogError("cannot create the packed archive " + path);
        return nullptr;
    }
    return std::unique_ptr<NoxFSFileWriter>(new NoxFSFileWriter(std::move(stream)));
}

bool NoxFSFileWriter::WriteFiles(const std::string& rootPath, const std::vector<std::string>& files) {
    if (!stream_) return false;
    const std::string root = PathText::Slashes(rootPath);
    WriteHead(NoxFSHeader(0, 0));
    std::vector<NoxFSFileInfo> infos;
    infos.reserve(files.size());
    for (const std::string& file : files) {
        std::string path = PathText::Slashes(file);
        // Read before anything is recorded, so a skipped file leaves neither an entry nor a gap.
        auto bytes = GetFileBytes(path);
        if (!bytes) continue;
        // Only the leading root is removed: a root text that recurs inside the path (a folder
        // named like the root) must stay part of the entry's name.
        std::string name = !root.empty() && path.compare(0, root.size(), root) == 0 ? path.substr(root.size()) : path;
        // Lowered as the reader lowers its lookups: Unicode's simple lower-case mapping.
        name = VelaUtils::Utf8::ToLower(name);
        // Root C:/Res and file C:\Res\UI\A.png leave /UI/A.png, lowered to /ui/a.png, and here
        // ui/a.png.
        if (!name.empty() && name.front() == '/') name.erase(0, 1);
        NoxFSFileInfo info;
        info.FilePath = std::move(name);
        // Taken before the bytes go out, so it is the offset of the first one; an empty file
        // shares its offset with whatever follows.
        info.FilePosition = GetFilePosition();
        info.FileSize = static_cast<int64_t>(bytes->size());
        infos.push_back(std::move(info));
        WriteContext(*bytes);
    }
    const int64_t tablePosition = GetFilePosition();
    WriteFileInfos(infos);
    // The length is measured after the table, so that it is counted, and before WriteHead seeks to
    // 0.
    WriteHead(NoxFSHeader(GetFileLength(), tablePosition));
    // Pushes buffered bytes out so that a late write error shows in good().
    stream_->flush();
    if (!good()) {
        engine::Debug::LogError("writing the packed archive failed");
        return false;
    }
    return true;
}

void NoxFSFileWriter::WriteHead(const NoxFSHeader& header) {
    if (!stream_) return;
    VelaCommon::Utils::ByteArray buf;
    buf.WriteLong(header.FileSize);
    buf.WriteLong(header.HeadPoisition);
    stream_->seekp(0);
    WriteBuff(buf.Data());
}

void NoxFSFileWriter::WriteFileInfos(const std::vector<NoxFSFileInfo>& infos) {
    VelaCommon::Utils::ByteArray buf;
    buf.WriteInt(static_cast<int32_t>(infos.size()));
    for (const NoxFSFileInfo& info : infos) {
        buf.WriteUTF(info.FilePath);
        buf.WriteLong(info.FilePosition);
        buf.WriteLong(info.FileSize);
    }
    WriteBuff(buf.Data());
}

void NoxFSFileWriter::WriteContext(const Bytes& bytes) { WriteBuff(bytes); }

void NoxFSFileWriter::WriteBuff(const Bytes& bytes) {
    if (!stream_ || bytes.empty()) return;
    stream_->write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::optional<NoxFSFileWriter::Bytes> NoxFSFileWriter::GetFileBytes(const std::string& path) {
    try {
        return VelaUtils::FileUtils::LoadByteFile(path);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning("cannot read " + path + " (" + e.what() + "); it is left out of the packed archive");
        return std::nullopt;
    }
}

// Gives -1 once the stream has failed, as tellp does; WriteFiles then ends with false through
// good().
int64_t NoxFSFileWriter::GetFilePosition() {
    return stream_ ? static_cast<int64_t>(stream_->tellp()) : 0;
}

int64_t NoxFSFileWriter::GetFileLength() {
    if (!stream_) return 0;
    std::streampos here = stream_->tellp();
    stream_->seekp(0, std::ios::end);
    int64_t length = static_cast<int64_t>(stream_->tellp());
    stream_->seekp(here);
    return length;
}

void NoxFSFileWriter::Dispose() {
    if (!stream_) return;
    stream_->flush();
    stream_->close();
    // The null pointer marks the writer as closed, and the stream methods test it first.
    stream_.reset();
}

}  // namespace NoxFS
