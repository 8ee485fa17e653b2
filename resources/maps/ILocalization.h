#pragma once
// The localisation service the game registers with the UI service point (UISupport).
#include <string>

namespace VelaCommon::UI::Interface {

class ILocalization {
public:
    virtual ~ILocalization() = default;
    // The localised text of key.
    virtual std::string Get(const std::string& key) = 0;
};

}  // namespace VelaCommon::UI::Interface
