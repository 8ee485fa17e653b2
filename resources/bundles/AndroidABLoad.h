#pragma once
// The Android bundle file loader: the downloaded copy when it is there, else the package's
// streaming assets at offset 0; a synchronous load of a packaged bundle reads its bytes through
// the native asset reader (kvnative) and opens them from memory. Elsewhere it behaves as
// BaseABLoad.
#include "resources/bundles/BaseABLoad.h"

namespace VelaBundle {

class AndroidABLoad : public BaseABLoad {
public:
    std::shared_ptr<engine::AssetBundle> getAssetBundle(const std::string& name, const std::string& url,
                                                        CallBack callBack) override;

protected:
    Candidates candidates(const std::string& name, const std::string& url) const override;
};

}  // namespace VelaBundle
