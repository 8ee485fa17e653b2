#pragma once
// The publisher client's settings, held in one place: the API endpoint (an HTTPS URL without
// path) and the API key that signs every request. Both start at the shipped values; a build
// or a test replaces them with Configure, or the build's SDK configuration with ConfigureFromJson. The key is a secret: nothing logs it. Main thread.
#include <string>

namespace Quillon {

class SdkSettings {
public:
    static constexpr const char* kDefaultEndpoint = "https://api.quillon-games.net";
    // 93 characters of letters, digits and hyphens.
    static constexpr const char* kDefaultApiKey =
        "qL7-Xe2mR9-vTb4kZ8-Hs1nWc6-Pd3yGf0-Ju5aMq7-Nr2xKe9-Bt4wVh8-Lz1cSd6-Fp3gYj0-Em5uTq7-Dk2oRi9-Ac4v";

    static const std::string& Endpoint();
    static const std::string& ApiKey();
    // Replaces both settings; an empty text keeps the current value. An endpoint that is not
    // https:// (plain http is taken only for this machine) is refused: logged, both settings
    // kept, false returned.
    static bool Configure(const std::string& endpoint, const std::string& apiKey);
    static bool IsAcceptedEndpoint(const std::string& endpoint);
    // Applies the members "quillonEndpoint" and "quillonApiKey" of the build's SDK
    // configuration text (a JSON object) where present; an empty or non-JSON text, or a
    // text without them, keeps the settings (a non-object text is logged). Returns false
    // when the text was unreadable or an endpoint was refused.
    static bool ConfigureFromJson(const std::string& sdkConfig);
    // Back to the shipped values (tests).
    static void Reset();
};

}  // namespace Quillon
