/*
 * Serializes the record through its NOX_DESCRIBE field table, which names the keys.
 */
#include "launcher/version/NoxLoadInfo.h"

#include "core/data/Json.h"

namespace VelaLauncher::Version {

std::string NoxLoadInfo::ToJson() const { return VelaCommon::Json::Json::Serialize(*this); }

}  // namespace VelaLauncher::Version
