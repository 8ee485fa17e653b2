#include "core/config/ConfigJson.h"

std::unique_ptr<VelaJson::JsonData> ConfigJson::ParseObject(std::string_view json, std::string& error) {
    auto tree = VelaJson::Json::ToObject(json);
    if (!tree) {
        error = "not JSON";
        return nullptr;
    }
    // "{}" parses to a node of no type yet: an object without members.
    const auto kind = tree->kind();
    if (kind != VelaJson::JsonData::Kind::Object && !(kind == VelaJson::JsonData::Kind::Empty && !tree->HasContent())) {
        error = "not a JSON object";
        return nullptr;
    }
    return tree;
}
