// File format: "k1:v1,k2:v2,\n". Keys and values escape ':', ',' and '%' as %XX so that the
// split on ',' and ':' finds every pair whole; a text without those characters is written as
// it is, so files written before escaping existed read the same. Reading splits on ',', then
// each piece on ':'; a piece of exactly two parts is a pair (the first occurrence of a key
// wins), anything else (the trailing line break) is skipped.
#include "core/stores/UserAuthConfig.h"

#include "core/config/AppPath.h"
#include "core/io/FileUtils.h"
#include "core/text/PathText.h"
#include "platform/engine/Log.h"

std::unique_ptr<UserAuthConfig> UserAuthConfig::instance_;

namespace {
std::vector<std::string_view> Split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(sep, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}
}  // namespace

void UserAuthConfig::Initilize() {
    if (instance_) return;
    auto store = std::unique_ptr<UserAuthConfig>(new UserAuthConfig());
    store->load();
    instance_ = std::move(store);
}

std::string UserAuthConfig::FilePath() { return VelaUtils::PathText::Join(AppPath::UserCfgPath, absUserPath); }

std::string UserAuthConfig::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '%') out += "%25";
        else if (c == ':') out += "%3A";
        else if (c == ',') out += "%2C";
        else out.push_back(c);
    }
    return out;
}

std::string UserAuthConfig::Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const std::string_view code = text.substr(i + 1, 2);
            if (code == "25") { out.push_back('%'); i += 2; continue; }
            if (code == "3A" || code == "3a") { out.push_back(':'); i += 2; continue; }
            if (code == "2C" || code == "2c") { out.push_back(','); i += 2; continue; }
        }
        out.push_back(text[i]);
    }
    return out;
}

void UserAuthConfig::Parse(std::string_view text, StringPairs& out) {
    if (text.empty()) return;
    for (std::string_view piece : Split(text, ',')) {
        std::vector<std::string_view> parts = Split(piece, ':');
        if (parts.size() != 2) continue;
        out.Add(Unescape(parts[0]), Unescape(parts[1]));
    }
}

std::string UserAuthConfig::Format(const StringPairs& pairs) {
    std::string text;
    for (const auto& [key, value] : pairs.Pairs()) {
        if (key.empty()) continue;
        text += Escape(key);
        text += ':';
        text += Escape(value);
        text += ',';
    }
    return text;
}

void UserAuthConfig::load() { Parse(VelaUtils::FileUtils::LoadFile(FilePath()), configDic_); }

std::string UserAuthConfig::GetValue(const std::string& key) const {
    const std::string* value = configDic_.Find(key);
    return value ? *value : std::string();
}

void UserAuthConfig::SetConfig(const std::string& key, const std::string& value) {
    if (key.empty()) {
        engine::Debug::LogError("UserAuthConfig.SetConfig: an empty key is not stored");
        return;
    }
    configDic_.Set(key, value);
}

void UserAuthConfig::Save() const { VelaUtils::FileUtils::SaveFile(FilePath(), Format(configDic_)); }
