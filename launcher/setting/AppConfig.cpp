// Reading maps the object onto the described fields, then fills the optional texts (which
// the mapping does not know) from the tree, and keeps every other member of the object as an
// extra. Writing serialises the fields, replaces the optional texts by their values (or drops
// them when absent, so an absent key stays absent instead of becoming null) and appends the
// extras, so that keys only the game side reads survive a launcher save.
#include "launcher/setting/AppConfig.h"

#include <algorithm>
#include <utility>

#include "core/config/ConfigJson.h"
#include "core/data/Json.h"

namespace VelaLauncher::Setting {

namespace {
using OptionalText = std::optional<std::string> AppConfig::*;
constexpr std::pair<const char*, OptionalText> kOptionalTexts[] = {
    {"language", &AppConfig::language},     {"update_url", &AppConfig::update_url},
    {"update_sub_url", &AppConfig::update_sub_url}, {"update_list", &AppConfig::update_list},
    {"clientVersion", &AppConfig::clientVersion},   {"resVersion", &AppConfig::resVersion},
};

bool IsField(std::string_view key) {
    const auto& fields = VelaUtils::TypeOf<AppConfig>().fields;
    return std::any_of(fields.begin(), fields.end(), [&](const VelaUtils::FieldInfo& f) { return f.name == key; });
}
}  // namespace

bool AppConfig::FromJson(std::string_view json, AppConfig& out, std::string& error) {
    auto tree = ConfigJson::ParseObject(json, error);
    AppConfig read;
    if (!tree || !ConfigJson::MapRecord(*tree, read, error)) return false;
    for (const auto& [key, member] : kOptionalTexts) {
        const VelaJson::JsonData* node = tree->Get(key);
        if (node && node->kind() != VelaJson::JsonData::Kind::Empty) read.*member = node->ToString();
    }
    const VelaJson::JsonValue plain = VelaJson::Json::Deserialize(json);
    if (plain.kind() == VelaJson::JsonValue::Kind::Dict)
        for (const auto& member : plain.AsDict())
            if (!IsField(member.first)) read.extras.push_back(member);
    out = std::move(read);
    return true;
}

std::string AppConfig::ToJson() const {
    VelaJson::JsonValue out = VelaJson::Json::Deserialize(VelaJson::Json::Serialize(*this));
    VelaJson::JsonDict& dict = out.AsDict();
    for (const auto& field : kOptionalTexts) {
        const auto& key = field.first;
        const auto& member = field.second;
        auto it = std::find_if(dict.begin(), dict.end(), [&](const auto& m) { return m.first == key; });
        if (it == dict.end()) continue;
        if (const auto& value = this->*member) it->second = VelaJson::JsonValue(*value);
        else dict.erase(it);
    }
    for (const auto& member : extras)
        if (std::none_of(dict.begin(), dict.end(), [&](const auto& m) { return m.first == member.first; }))
            dict.push_back(member);
    return VelaJson::Json::Serialize(out);
}

}  // namespace VelaLauncher::Setting
