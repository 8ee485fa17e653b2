#pragma once
// Helpers for the file tests: files written under the test's root, and packed archives built
// byte by byte so that broken ones can be made on purpose.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/io/ByteArray.h"
#include "platform/base/FileRead.h"
#include "support/EngineFixture.h"

namespace noxtest {

using Bytes = std::vector<uint8_t>;

inline Bytes ToBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

inline void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline Bytes ReadFile(const std::filesystem::path& path) {
    return base::ReadFileBytes(path).value_or(Bytes{});  // a missing file reads as empty
}

// An archive laid out as the writer lays it out, from (path, body) pairs. The head and the
// table can be overwritten afterwards through the offsets it reports.
struct ArchiveImage {
    struct Entry {
        std::string path;
        Bytes body;
    };
    Bytes bytes;
    int64_t tableOffset = 0;

    static ArchiveImage Build(const std::vector<Entry>& entries) {
        VelaCommon::Utils::ByteArray buf;
        buf.WriteLong(0);
        buf.WriteLong(0);
        std::vector<int64_t> positions;
        for (const Entry& e : entries) {
            positions.push_back(buf.Position());
            buf.WriteBytes(e.body);
        }
        ArchiveImage image;
        image.tableOffset = buf.Position();
        buf.WriteInt(static_cast<int32_t>(entries.size()));
        for (size_t i = 0; i < entries.size(); ++i) {
            buf.WriteUTF(entries[i].path);
            buf.WriteLong(positions[i]);
            buf.WriteLong(static_cast<int64_t>(entries[i].body.size()));
        }
        const int64_t size = buf.Capacity();
        buf.SetPosition(0);
        buf.WriteLong(size);
        buf.WriteLong(image.tableOffset);
        image.bytes = buf.Buffer();
        return image;
    }

    template <class T>
    void Put(size_t offset, T value) {
        VelaCommon::Utils::ByteArray buf(bytes);
        buf.SetPosition(static_cast<int32_t>(offset));
        if constexpr (sizeof(T) == 8) buf.WriteLong(static_cast<int64_t>(value));
        else buf.WriteInt(static_cast<int32_t>(value));
        bytes = buf.Buffer();
    }
};

}  // namespace noxtest
