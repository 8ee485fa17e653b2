/*
 * Converts a JSON array into a counted list of key and row-text pairs. export_ checks and reads
 * the source, Build makes the bytes in memory, and ExportFile::Write runs only once Build has
 * succeeded, so a bad row leaves no partial file.
 */
#include "world/scene/ExportList.h"

#include "core/data/Json.h"
#include "core/data/StaticExpansion.h"
#include "core/io/ByteArray.h"
#include "core/io/FileUtils.h"
#include "platform/engine/Log.h"
#include "world/scene/ExportFile.h"

namespace {

const char* const kMissing = "文件不存在";
const char* const kUnparsable = "解析失败，可能是错误的JSon文件";

// The scalar text of a key member; a structure's JSON text.
std::string KeyText(const VelaJson::JsonData& id) {
    using Kind = VelaJson::JsonData::Kind;
    if (id.kind() == Kind::Array || id.kind() == Kind::Object) return VelaJson::Json::ToJson(&id);
    return id.ToString();
}

// "Id" is looked up before "ID": {"Id":7,"ID":9} has the key "7". A row that is not an object gets
// the empty key and is still exported.
std::string RowKey(const VelaJson::JsonData& row) {
    if (row.kind() != VelaJson::JsonData::Kind::Object) return {};
    for (const char* name : {"Id", "ID"})
        if (const VelaJson::JsonData* id = row.Get(name)) return KeyText(*id);
    return {};
}

}  // namespace

bool ExportList::Build(const std::string& jsonText, std::vector<uint8_t>& out) {
    std::unique_ptr<VelaJson::JsonData> tree = StaticExpansion::JsonDeserialize(jsonText);
    const auto rows = tree ? tree->GetList() : std::nullopt;
    if (!tree || tree->kind() != VelaJson::JsonData::Kind::Array || !rows) {
        engine::Debug::LogError(kUnparsable);
        return false;
    }
    VelaUtils::ByteArray buffer;
    buffer.WriteInt(static_cast<int32_t>(rows->size()));
    for (const VelaJson::JsonData* row : *rows) {
        if (!row) {  // a row that failed to parse is held as null in the array
            engine::Debug::LogError(kUnparsable);
            // The row count is already in the buffer, so a bad row ends the whole build instead of
            // being skipped.
            return false;
        }
        buffer.WriteUTF(RowKey(*row));
        // The key stays inside the row text too: [{"Id":7}] gives the count 1, the key 7 and the
        // text {"Id":7}.
        buffer.WriteUTF(VelaJson::Json::ToJson(row, false));
    }
    // Assigned only on success; after a failure the caller's vector is as it was.
    out = buffer.Buffer();
    return true;
}

bool ExportList::export_(const std::string& path, bool isOverride) {
    if (path.empty() || !VelaUtils::FileUtils::IsFileExists(path)) {
        engine::Debug::LogError(kMissing);
        return false;
    }
    std::string text;
    try {
        text = VelaUtils::FileUtils::LoadFile(path);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("ExportList: cannot read ") + path + ": " + e.what());
        return false;
    }
    std::vector<uint8_t> bytes;
    if (!Build(text, bytes)) return false;
    return ExportFile::Write("ExportList", path, isOverride, bytes);
}
