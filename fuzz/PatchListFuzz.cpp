// Arbitrary bytes as a patch list: the reader refuses them or gives an index whose package
// names stay inside the storage folder; walking it from every source version towards a far
// target either refuses or gives a chain that moves forward at every step. Never throws.
// Seeds: fuzz/seeds/PatchListFuzz.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "launcher/version/UpdateInfoLst.h"
#include "platform/engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        engine::Debug::SetPrintEnabled(false);
        return true;
    }();
    (void)quiet;
    using VelaLauncher::Cfg::UpdateInfo;
    using VelaLauncher::Cfg::UpdateLst;
    UpdateLst index;
    std::string error;
    if (!UpdateLst::Read(std::string_view(reinterpret_cast<const char*>(data), size), index, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    for (const auto& [src, patch] : index.pool) {
        if (patch.srcVer != src || !UpdateLst::IsSafePackageName(patch.package)) std::abort();
        std::vector<UpdateInfo> chain;
        if (!index.Walk(src, INT64_MAX, chain, error)) continue;
        int64_t v = src;
        for (const UpdateInfo& p : chain) {
            if (p.srcVer != v || p.dstVer <= p.srcVer) std::abort();
            v = p.dstVer;
        }
    }
    return 0;
}
