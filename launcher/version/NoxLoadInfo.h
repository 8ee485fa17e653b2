#pragma once
// The download-speed record the updater reports while a resource archive downloads; its JSON
// form has the keys resName, resVersion, totalSize, curSize and speed in this order.
#include <cstdint>
#include <string>

#include "core/data/TypeRegistry.h"

namespace VelaLauncher::Version {

struct NoxLoadInfo {
    NOX_TYPE(NoxLoadInfo)
    std::string resName;
    std::string resVersion;
    int64_t totalSize = 0;  // bytes (64-bit: archives past 2 GiB)
    int64_t curSize = 0;    // bytes
    float speed = 0;        // kilobytes per second

    // The compact JSON form.
    std::string ToJson() const;
};

}  // namespace VelaLauncher::Version

NOX_DESCRIBE(VelaLauncher::Version::NoxLoadInfo) {
    using C = VelaLauncher::Version::NoxLoadInfo;
    t.Field("resName", &C::resName);
    t.Field("resVersion", &C::resVersion);
    t.Field("totalSize", &C::totalSize);
    t.Field("curSize", &C::curSize);
    t.Field("speed", &C::speed);
}
