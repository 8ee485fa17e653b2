#include "sdk/lumet/LumetExtraGameData.h"

#include "core/data/Json.h"

namespace LumetSDK::Define {

// The described fields are written in declaration order, which is the key order the SDK reads.
std::string encodeGameData(const LumetExtraGameData& data) { return VelaJson::Json::Serialize(data); }

}  // namespace LumetSDK::Define
