// Arbitrary bytes as a bundle index and as a whole bundle: the index reader either refuses them
// or gives an index whose every name passed the checks (relative, no "..", no NUL) and is
// lower-case and unique; a bundle opened from the bytes loads each of its assets without
// touching memory outside the buffer. Seeds: fuzz/seeds/AssetBundleIndexFuzz.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/AssetBundleIndex.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        engine::Debug::SetPrintEnabled(false);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (auto index = engine::AssetBundleIndex::Parse(text, error)) {
        std::set<std::string> names;
        for (const engine::AssetBundleEntry& asset : index->assets) {
            std::string why;
            if (!engine::AssetBundleIndex::IsSafeName(asset.name, why) || !engine::AssetBundleIndex::IsSafeName(asset.entry, why))
                std::abort();
            for (char c : asset.name)
                if (c >= 'A' && c <= 'Z') std::abort();
            if (!names.insert(asset.name).second) std::abort();
        }
        // What the reader writes it reads back the same.
        auto again = engine::AssetBundleIndex::Parse(index->ToJson(), error);
        if (!again || again->assets.size() != index->assets.size()) std::abort();
    } else if (error.empty()) {
        std::abort();  // a refusal always says why
    }
    if (auto bundle = engine::AssetBundle::LoadFromMemory(std::vector<uint8_t>(data, data + size))) {
        for (const std::string& name : bundle->GetAllAssetNames()) (void)bundle->LoadAsset(name);
        bundle->Unload(true);
    }
    engine::Debug::Reset();
    return 0;
}
