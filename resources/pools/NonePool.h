#pragma once
// The pool of use type None: base copies whose particle systems are switched off while idle
// and whose own animator is reset to its first state on the way back. Main thread.
#include "resources/pools/BasePool.h"

namespace VelaBundle {

class NonePool : public BasePool {
public:
    void signAsset(engine::GameObject* obj) override;
    void onSpawn(engine::GameObject* obj) override;
    void onRecycle(engine::GameObject* obj, bool isPreLoad) override;
};

}  // namespace VelaBundle
