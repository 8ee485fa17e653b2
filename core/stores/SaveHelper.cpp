// The file is read with the strict byte buffer (every short read throws), so a cut anywhere,
// inside a length or inside a text, is seen as a cut: the pairs before it stay and the file
// is renamed to "<file>.bad" instead of being silently overwritten by the next Save.
#include "core/stores/SaveHelper.h"

#include <filesystem>

#include "core/config/AppPath.h"
#include "core/io/ByteArray.h"
#include "core/io/FileUtils.h"
#include "core/stores/UserAuthConfig.h"
#include "core/text/PathText.h"
#include "platform/engine/Log.h"

namespace {
bool gWarnedNoDeviceStore = false;  // main thread
}  // namespace

// The path is resolved before loading because refreshConfigDic reads from dbPath_; in the other
// order dbPath_ would still be empty and no pairs would load.
SaveHelper::SaveHelper(std::string id) : id_(std::move(id)) {
    refreshPath();
    refreshConfigDic();
}

bool SaveHelper::IsPathPart(const std::string& part) {
    if (part == "." || part == "..") return false;
    // The length 3 is given explicitly so that the NUL belongs to the searched set; built from the
    // bare literal, the string would end before it. An empty part passes, which lets missing login
    // values through.
    return part.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

bool SaveHelper::refreshPath() {
    const UserAuthConfig* auth = UserAuthConfig::Instance();
    if (!auth && !gWarnedNoDeviceStore) {
        gWarnedNoDeviceStore = true;  // once per process: every store of every id meets it
        engine::Debug::LogError("SaveHelper: the device store (UserAuthConfig) does not exist; the login values of id '" +
                                id_ + "' count as empty");
    }
    const std::string ip = auth ? auth->GetValue("LoginConfigIP") : std::string();
    const std::string user = auth ? auth->GetValue("LoginConfiguser") : std::string();
    std::string path;
    if (!IsPathPart(ip) || !IsPathPart(id_) || !IsPathPart(user)) {
        engine::Debug::LogError("SaveHelper: the login server '" + ip + "', id '" + id_ + "' or user '" + user +
                                "' is not a single file name; the store of this id has no file");
    } else {
        // With server "s1", id "shop" and user "bob" the relative part is "User/s1/shop_bob.cfg";
        // with both login values empty it is "User//shop_.cfg".
        path = VelaUtils::PathText::Join(AppPath::UserCfgPath, absUserPath + ip + "/" + id_ + "_" + user + ".cfg");
    }
    // resolved_ makes the first call report a change even when the path was refused and so equals
    // the initial empty dbPath_.
    const bool changed = !resolved_ || path != dbPath_;
    resolved_ = true;
    dbPath_ = std::move(path);
    return changed;
}

void SaveHelper::refreshConfigDic() {
    if (dbPath_.empty() || !VelaUtils::FileUtils::IsFileExists(dbPath_)) return;
    try {
        auto bytes = VelaUtils::FileUtils::LoadByteFile(dbPath_);
        if (bytes) ReadPairs(*bytes, configDic_);
    } catch (const std::exception& e) {
        const std::string aside = dbPath_ + ".bad";
        std::error_code ec;
        // The error_code overload keeps a failed rename from throwing out of this handler; ec then
        // picks the log text. dbPath_ stays as it is, so the next Save writes a new file under the
        // original name.
        std::filesystem::rename(dbPath_, aside, ec);
        engine::Debug::LogError("refreshConfigDic - " + std::string(e.what()) + " - " + dbPath_ +
                                (ec ? " could not be moved aside: " + ec.message() : " moved aside to " + aside));
    }
}

std::string SaveHelper::GetValue(const std::string& key) const {
    const std::string* value = configDic_.Find(key);
    return value ? *value : std::string();
}

void SaveHelper::SetConfig(const std::string& key, const std::string& value) { configDic_.Set(key, value); }

void SaveHelper::ReadPairs(const std::vector<uint8_t>& bytes, StringPairs& out) {
    // Too short to hold the count; returning here instead of throwing means such a file is not
    // moved aside.
    if (bytes.size() < 4) return;
    VelaCommon::Utils::ByteArray buffer(bytes);
    const int32_t count = buffer.ReadInt();
    for (int32_t i = 0; i < count; ++i) {
        std::string key = buffer.ReadUTFString();
        if (key.empty()) break;
        // The value is read even if it is then dropped, since the next key starts right after it.
        // A dropped empty value does not claim its key, so a later duplicate with text is still
        // added.
        std::string value = buffer.ReadUTFString();
        if (!value.empty()) out.Add(key, value);
    }
}

std::vector<uint8_t> SaveHelper::WritePairs(const StringPairs& pairs) {
    int32_t count = 0;
    // Must count exactly the pairs the loop below writes: a larger count makes ReadPairs run past
    // the end and throw, a smaller one loses the last pairs.
    for (const auto& pair : pairs.Pairs()) count += !pair.first.empty();
    if (count == 0) return {};
    VelaUtils::ByteArray buffer;
    buffer.WriteInt(count);
    for (const auto& [key, value] : pairs.Pairs()) {
        if (key.empty()) continue;
        buffer.WriteUTF(key);
        buffer.WriteUTF(value);
    }
    return buffer.Buffer();
}

void SaveHelper::Save() const {
    const std::vector<uint8_t> bytes = WritePairs(configDic_);
    // Checked before the path, so a store without pairs logs no error when its path is refused,
    // and an existing file keeps its old content.
    if (bytes.empty()) return;
    if (dbPath_.empty()) {
        engine::Debug::LogError("SaveHelper: the store of id '" + id_ + "' has no file; nothing is saved");
        return;
    }
    try {
        VelaUtils::FileUtils::SaveFileByByte(dbPath_, bytes);
    } catch (const std::exception&) {
        engine::Debug::LogError("local file save error,the file is readonly ,Path :" + dbPath_);
    }
}

void SaveHelper::refreshAll() {
    if (!refreshPath()) return;
    // ReadPairs never replaces a present key, so without this the previous account's values would
    // win over the new file's. If the new path is refused or has no file, the store stays empty.
    configDic_.Clear();
    refreshConfigDic();
}
