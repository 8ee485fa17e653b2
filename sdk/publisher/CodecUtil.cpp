#include "sdk/publisher/CodecUtil.h"

#include "core/text/Base64.h"
#include "core/text/MessageDigest.h"

namespace Quillon {

std::string CodecUtil::Base64Encode(std::string_view text) { return VelaUtils::Base64::Encode(text); }

std::optional<std::string> CodecUtil::Base64Decode(std::string_view text) {
    auto bytes = VelaUtils::Base64::Decode(text);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::string CodecUtil::Md5Hex(std::string_view text) { return VelaUtils::MessageDigest::Md5Hex(text); }

}  // namespace Quillon
