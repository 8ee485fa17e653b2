#pragma once
// Keeps tokens and device ids out of the log: the values of "token", "imei", "mac" and
// "customerId" are replaced by "***" in the texts the client logs. Stateless; any thread.
#include <string>
#include <string_view>

namespace Quillon {

class SecretMask {
public:
    static constexpr const char* kMask = "***";
    static bool IsSecretKey(std::string_view key);
    // A JSON object text with the secret members masked; a text that is not a JSON object
    // is not echoed (its length is given instead), since it may hold anything.
    static std::string MaskJson(std::string_view json);
};

}  // namespace Quillon
