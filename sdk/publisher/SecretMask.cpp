#include "sdk/publisher/SecretMask.h"

#include <memory>

#include "core/data/Json.h"

namespace Quillon {

bool SecretMask::IsSecretKey(std::string_view key) {
    return key == "token" || key == "imei" || key == "mac" || key == "customerId";
}

std::string SecretMask::MaskJson(std::string_view json) {
    auto tree = VelaJson::Json::ToObject(json);
    if (!tree || tree->kind() != VelaJson::JsonData::Kind::Object)
        return "(not a JSON object, " + std::to_string(json.size()) + " bytes)";
    auto keys = tree->GetKeys();
    if (keys) {
        for (const auto& key : *keys) {
            if (!IsSecretKey(key)) continue;
            auto masked = std::make_unique<VelaJson::JsonData>();
            masked->SetValue(std::string(kMask));
            tree->Set(key, std::move(masked));
        }
    }
    return VelaJson::Json::ToJson(tree);
}

}  // namespace Quillon
