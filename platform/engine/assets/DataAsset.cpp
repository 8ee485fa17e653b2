/*
 * Wraps a JSON record with its type name; the type is checked, while the data is stored unexamined
 * for its reader.
 */
#include "platform/engine/assets/DataAsset.h"

#include <nlohmann/json.hpp>

namespace engine {

DataAsset::DataAsset(std::string name, std::string typeName, json::Value data)
    : name_(std::move(name)), typeName_(std::move(typeName)), data_(std::make_unique<json::Value>(std::move(data))) {}

// Defined here because destroying the unique_ptr needs the complete JSON type, which the header
// just declares.
DataAsset::~DataAsset() = default;

std::shared_ptr<DataAsset> DataAsset::FromDescription(std::string name, const json::Value& d, std::string& error) {
    const json::Value& type = json::Member(d, "type");
    if (!type.is_string() || type.get_ref<const std::string&>().empty()) {
        error = "data asset needs a non-empty text \"type\"";
        return nullptr;
    }
    return std::make_shared<DataAsset>(std::move(name), type.get<std::string>(), json::Member(d, "data"));
}

}  // namespace engine
