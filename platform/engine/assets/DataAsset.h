#pragma once
// A stored data record of a named type, kept as JSON: the bundle manifest's "ManifestAssets"
// list, say. Later code reads data() by its type's field names. Held by shared_ptr. Main thread.
#include <memory>
#include <string>

#include "platform/engine/JsonFields.h"
#include "platform/engine/scene/Object.h"

namespace engine {

class DataAsset : public Object {
public:
    DataAsset(std::string name, std::string typeName, json::Value data);
    ~DataAsset() override;

    // From a description {"type": "ManifestAssets", "data": {...}}: "type" (non-empty text) is
    // required, "data" any JSON value (null when absent). Null, with the reason in error,
    // otherwise.
    static std::shared_ptr<DataAsset> FromDescription(std::string name, const json::Value& description, std::string& error);

    const std::string& name() const { return name_; }
    const std::string& typeName() const { return typeName_; }
    const json::Value& data() const { return *data_; }

private:
    std::string name_;
    std::string typeName_;
    std::unique_ptr<json::Value> data_;  // boxed: the JSON type is only declared here
};

}  // namespace engine
