// Stored as one JSON object: key -> {"i": int} | {"f": float} | {"s": text}. The file is
// written to a temporary name and renamed over the old one, so a crash mid-write keeps the
// previous settings. JSON text is UTF-8: a key or text that is not is written with its
// malformed bytes as U+FFFD (and a warning), so the rest of the settings are still saved.
#include "platform/engine/PlayerPrefs.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/base/FileRead.h"
#include "platform/engine/Engine.h"
#include "platform/engine/JsonFields.h"
#include "platform/engine/Log.h"

namespace engine {

PlayerPrefsStore::PlayerPrefsStore(std::string filePath) : filePath_(std::move(filePath)) {}

// Empties the store first, so a failed load leaves no old values behind. A file that cannot be
// read returns false silently, while one that is not a JSON object is also logged. As nothing is
// marked changed, the damaged file stays on disk until a later change is saved.
bool PlayerPrefsStore::Load() {
    values_.clear();
    dirty_ = false;
    auto text = base::ReadFileText(filePath_);
    if (!text) return false;
    std::string error;
    auto root = json::Parse(*text, &error);
    if (!root || !root->is_object()) {
        Debug::LogError("stored settings unreadable (" + error + "); starting empty: " + filePath_);
        return false;
    }
    for (const auto& [key, v] : root->items()) {
        // The tag decides the type, tested in the order i, f, s. An entry with none of them is
        // skipped, and the next Save that writes leaves it out of the file.
        if (json::Member(v, "i").is_number()) values_[key] = static_cast<int32_t>(json::ReadInt(v, "i", 0));
        else if (json::Member(v, "f").is_number()) values_[key] = json::ReadFloat(v, "f", 0);
        else if (json::Member(v, "s").is_string()) values_[key] = json::ReadString(v, "s", "");
    }
    return true;
}

// Returns true without touching the file when nothing changed. dirty_ is cleared only after the
// rename succeeds, so after a failure the next call tries again.
bool PlayerPrefsStore::Save() {
    if (!dirty_) return true;
    if (filePath_.empty()) return false;
    json::Value root = json::Value::object();
    for (const auto& [key, value] : values_) {
        json::Value entry = json::Value::object();
        // The tag keeps the type apart from the number: a bare 3 could be an int or a float.
        // Widening a float to double is exact, so 0.1f is written as 0.10000000149011612.
        if (auto* i = std::get_if<int32_t>(&value)) entry["i"] = *i;
        else if (auto* f = std::get_if<float>(&value)) entry["f"] = static_cast<double>(*f);
        else entry["s"] = std::get<std::string>(value);
        root[key] = std::move(entry);
    }
    std::string text;
    // The plain dump throws at the first malformed byte. The second dump spells out the same
    // compact layout and changes only how such bytes are handled.
    try {
        text = root.dump();
    } catch (const json::Value::type_error& e) {
        Debug::LogWarning(std::string("stored settings hold a key or text that is not UTF-8; its malformed bytes are "
                                      "stored as U+FFFD (") + e.what() + ")");
        text = root.dump(-1, ' ', false, json::Value::error_handler_t::replace);
    }
    std::error_code ec;
    // The result is not tested here: if the folder could not be made, opening the temporary file
    // below fails and is reported there.
    std::filesystem::create_directories(std::filesystem::path(filePath_).parent_path(), ec);
    std::string temp = filePath_ + ".tmp";
    {
        // The stream lives only in this block, so it is flushed and closed before the rename;
        // otherwise bytes still buffered could be absent from the renamed file.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) {
            Debug::LogError("could not write stored settings: " + temp);
            return false;
        }
    }
    // The temporary file lies beside the target, so the rename stays within one folder and
    // replaces the old file in one step.
    std::filesystem::rename(temp, filePath_, ec);
    if (ec) {
        Debug::LogError("could not replace stored settings: " + ec.message());
        return false;
    }
    dirty_ = false;
    return true;
}

// No conversion between types: a key stored as another type counts as missing. After SetInt("vol",
// 3), GetFloat("vol", 1) gives 1. The other two getters work the same way.
int32_t PlayerPrefsStore::GetInt(const std::string& key, int32_t fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    auto* v = std::get_if<int32_t>(&it->second);
    return v ? *v : fallback;
}

float PlayerPrefsStore::GetFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    auto* v = std::get_if<float>(&it->second);
    return v ? *v : fallback;
}

std::string PlayerPrefsStore::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : fallback;
}

namespace {
// Null while no engine is current. The static calls below then ignore writes and deletes, give the
// fallback for reads and report no key.
PlayerPrefsStore* Store() {
    Engine* e = Engine::Current();
    return e ? &e->prefs() : nullptr;
}
}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int32_t value) { if (auto* s = Store()) s->SetInt(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { if (auto* s = Store()) s->SetFloat(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { if (auto* s = Store()) s->SetString(key, value); }
int32_t PlayerPrefs::GetInt(const std::string& key, int32_t fallback) { auto* s = Store(); return s ? s->GetInt(key, fallback) : fallback; }
float PlayerPrefs::GetFloat(const std::string& key, float fallback) { auto* s = Store(); return s ? s->GetFloat(key, fallback) : fallback; }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) { auto* s = Store(); return s ? s->GetString(key, fallback) : fallback; }
bool PlayerPrefs::HasKey(const std::string& key) { auto* s = Store(); return s && s->HasKey(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { if (auto* s = Store()) s->DeleteKey(key); }
void PlayerPrefs::DeleteAll() { if (auto* s = Store()) s->DeleteAll(); }
// The store's result is dropped, so a caller cannot tell from here whether the file was written.
void PlayerPrefs::Save() { if (auto* s = Store()) s->Save(); }

}  // namespace engine
