/*
 * Converts one JSON object into a count followed by its members' values. export_ checks and reads
 * the source, Build makes the bytes in memory, and ExportFile::Write runs only when Build returns
 * true.
 */
#include "world/scene/ExportObj.h"

#include "core/data/Json.h"
#include "core/io/ByteArray.h"
#include "core/io/FileUtils.h"
#include "platform/engine/Log.h"
#include "world/scene/ExportFile.h"

namespace {
const char* const kMissing = "文件不存在";
const char* const kUnparsable = "解析失败，可能是错误的JSon文件";
}  // namespace

bool ExportObj::Build(const std::string& jsonText, std::vector<uint8_t>& out) {
    std::unique_ptr<VelaJson::JsonData> tree = VelaJson::Json::ToObject(jsonText);
    const auto keys = tree ? tree->GetKeys() : std::nullopt;
    if (!tree || tree->kind() != VelaJson::JsonData::Kind::Object || !keys) {
        engine::Debug::LogError(kUnparsable);
        return false;
    }
    VelaUtils::ByteArray buffer;
    // For example, {"a":1,"b":[2]} gives the count 2, then the texts 1 and [2]. With no names
    // written, a value is known only by its position, so reordering the source's members changes
    // what the output means.
    buffer.WriteInt(static_cast<int32_t>(keys->size()));
    for (const std::string& key : *keys) {
        const VelaJson::JsonData* value = tree->Get(key);
        if (!value) {  // a member whose value failed to parse is held as null
            engine::Debug::LogError(kUnparsable);
            return false;
        }
        buffer.WriteUTF(VelaJson::Json::ToJson(value, false));
    }
    // Reached only when every member was written; a failed build leaves out untouched.
    out = buffer.Buffer();
    return true;
}

bool ExportObj::export_(const std::string& path, bool isOverride) {
    if (path.empty() || !VelaUtils::FileUtils::IsFileExists(path)) {
        engine::Debug::LogError(kMissing);
        return false;
    }
    std::string text;
    try {
        text = VelaUtils::FileUtils::LoadFile(path);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("ExportObj: cannot read ") + path + ": " + e.what());
        return false;
    }
    std::vector<uint8_t> bytes;
    if (!Build(text, bytes)) return false;
    return ExportFile::Write("ExportObj", path, isOverride, bytes);
}
