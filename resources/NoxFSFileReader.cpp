// Opening an archive trusts nothing it reads. In order:
//   1. the stream is at least the 16-byte head long, and the head's FileSize equals the
//      stream's real length;
//   2. the table offset lies in [16, length - 4] (room for the count), and the table fits one
//      byte buffer (below 2 GiB);
//   3. the count is not negative and no larger than the table can hold at the smallest entry
//      (4-byte length, empty path, two int64: 20 bytes), so a forged count allocates nothing;
//   4. every path length is within what is left of the table before it is read, and every
//      body lies between the head and the table (position >= 16, position + size <= table
//      offset, checked without overflow).
// Any failure refuses the whole archive with one logged error that names the value and its
// limit. After a successful Init every read is inside the file, so a body read allocates at
// most the file's length.
//
// The entries are kept in table order (for listing) with a hash map from the stored path to
// the entry; a repeated path keeps its first entry, as every reader of the format does.
// Stored paths are lower-case (the writer lowers them); a lookup is lowered the same way,
// Unicode's simple lower-case mapping (Utf8::ToLower), so "DIR/ÉTE.LUA" finds "dir/éte.lua".
#include "resources/NoxFSFileReader.h"

#include <ctime>
#include <fstream>
#include <stdexcept>

#include "core/io/ByteArray.h"
#include "core/text/Utf8.h"
#include "platform/engine/Log.h"

namespace NoxFS {
namespace {

constexpr int64_t kMinEntrySize = 4 + 8 + 8;

void Reject(const std::string& why) { engine::Debug::LogError("packed archive refused: " + why); }

}  // namespace

NoxFSFileReader::NoxFSFileReader(std::unique_ptr<std::istream> stream) : stream_(std::move(stream)) {}

NoxFSFileReader::~NoxFSFileReader() = default;

bool NoxFSFileReader::Init() {
    infos_.clear();
    map_.clear();
    header_ = {};
    if (!stream_) return false;
    stream_->seekg(0, std::ios::end);
    std::streamoff end = stream_->tellg();
    if (!*stream_ || end < 0) {
        Reject("the stream's length cannot be read");
        return false;
    }
    length_ = static_cast<int64_t>(end);
    stream_->seekg(0);
    if (!InitHead() || !InitFileInfos()) {
        infos_.clear();
        map_.clear();
        return false;
    }
    return true;
}

bool NoxFSFileReader::InitHead() {
    if (length_ < NoxFSHeader::kSize) {
        Reject("length " + std::to_string(length_) + " below the 16-byte head");
        return false;
    }
    auto head = Read(0, NoxFSHeader::kSize);
    if (!head) {
        Reject("the head cannot be read");
        return false;
    }
    VelaCommon::Utils::ByteArray buf(std::move(*head));
    int64_t fileSize = buf.ReadLong();
    int64_t tablePosition = buf.ReadLong();
    if (fileSize != length_) {
        Reject("stored size " + std::to_string(fileSize) + " differs from the file's length " +
               std::to_string(length_));
        return false;
    }
    if (tablePosition < NoxFSHeader::kSize || tablePosition > length_ - 4) {
        Reject("table offset " + std::to_string(tablePosition) + " outside 16.." + std::to_string(length_ - 4));
        return false;
    }
    header_ = NoxFSHeader(fileSize, tablePosition);
    return true;
}

bool NoxFSFileReader::InitFileInfos() {
    const int64_t tableSize = length_ - header_.HeadPoisition;
    if (tableSize > VelaCommon::Utils::ByteArray::kMaxContent) {
        Reject("entry table of " + std::to_string(tableSize) + " bytes passes the 2 GiB limit");
        return false;
    }
    auto table = Read(header_.HeadPoisition, tableSize);
    if (!table) {
        Reject("the entry table cannot be read");
        return false;
    }
    VelaCommon::Utils::ByteArray buf(std::move(*table));
    const int32_t count = buf.ReadInt();
    const int64_t most = (tableSize - 4) / kMinEntrySize;
    if (count < 0 || count > most) {
        Reject("entry count " + std::to_string(count) + " outside 0.." + std::to_string(most));
        return false;
    }
    infos_.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        if (buf.BytesAvailable() < kMinEntrySize) {
            Reject("entry " + std::to_string(i) + " cut off by the end of the table");
            return false;
        }
        const int32_t pathLength = buf.ReadInt();
        const int64_t room = buf.BytesAvailable() - 16;
        if (pathLength < 0 || pathLength > room) {
            Reject("entry " + std::to_string(i) + " path length " + std::to_string(pathLength) + " outside 0.." +
                   std::to_string(room));
            return false;
        }
        std::vector<uint8_t> path = buf.ReadBytes(pathLength);
        NoxFSFileInfo info;
        info.FilePath.assign(path.begin(), path.end());
        info.FilePosition = buf.ReadLong();
        info.FileSize = buf.ReadLong();
        const int64_t limit = header_.HeadPoisition;
        if (info.FilePosition < NoxFSHeader::kSize || info.FilePosition > limit || info.FileSize < 0 ||
            info.FileSize > limit - info.FilePosition) {
            Reject("entry \"" + info.FilePath + "\" body at " + std::to_string(info.FilePosition) + " of " +
                   std::to_string(info.FileSize) + " bytes outside the bodies 16.." + std::to_string(limit));
            return false;
        }
        if (map_.emplace(info.FilePath, infos_.size()).second) infos_.push_back(std::move(info));
    }
    return true;
}

std::optional<NoxFSFileReader::Bytes> NoxFSFileReader::Read(int64_t position, int64_t size) {
    if (!stream_ || position < 0 || size < 0 || size > length_ - position) return std::nullopt;
    Bytes bytes(static_cast<size_t>(size));
    stream_->clear();
    stream_->seekg(static_cast<std::streamoff>(position));
    if (size > 0) stream_->read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    if (!*stream_) {
        stream_->clear();
        return std::nullopt;
    }
    return bytes;
}

std::optional<NoxFSFileReader::Bytes> NoxFSFileReader::ReadBytes(const NoxFSFileInfo& info) {
    return Read(info.FilePosition, info.FileSize);
}

std::string NoxFSFileReader::Read(const NoxFSFileInfo& info) {
    auto bytes = ReadBytes(info);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

const NoxFSFileInfo* NoxFSFileReader::find(std::string_view absFile) const {
    auto it = map_.find(VelaUtils::Utf8::ToLower(absFile));
    return it == map_.end() ? nullptr : &infos_[it->second];
}

bool NoxFSFileReader::IsFileExists(std::string_view absFile) const { return find(absFile) != nullptr; }

std::optional<NoxFSFileReader::Bytes> NoxFSFileReader::LoadFileBytes(std::string_view absFile) {
    const NoxFSFileInfo* info = find(absFile);
    return info ? ReadBytes(*info) : std::nullopt;
}

std::string NoxFSFileReader::LoadFile(std::string_view absFile) {
    const NoxFSFileInfo* info = find(absFile);
    return info ? Read(*info) : std::string();
}

void NoxFSFileReader::Dispose() {
    stream_.reset();
    infos_.clear();
    map_.clear();
}

bool NoxFSFileReader::WirteFile(const std::string& fileName, std::string_view context) {
    std::ofstream out(fileName, std::ios::app | std::ios::binary);
    if (!out) {
        engine::Debug::LogError("cannot open " + fileName + " for appending");
        return false;
    }
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    out << stamp << "[Info]:" << context << '\n';
    out.flush();
    return static_cast<bool>(out);
}

}  // namespace NoxFS
