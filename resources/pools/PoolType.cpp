#include "resources/pools/PoolType.h"

namespace VelaBundle {

const char* PoolTypeName(PoolType type) {
    switch (type) {
        case PoolType::None: return "None";
        case PoolType::UseTime: return "UseTime";
        case PoolType::Level: return "Level";
        case PoolType::Global: return "Global";
    }
    return "";
}

const char* PoolUseTypeName(PoolUseType type) {
    switch (type) {
        case PoolUseType::None: return "None";
        case PoolUseType::Model: return "Model";
        case PoolUseType::UI: return "UI";
        case PoolUseType::Effect: return "Effect";
        case PoolUseType::Atlas: return "Atlas";
        case PoolUseType::Audio: return "Audio";
    }
    return "";
}

}  // namespace VelaBundle
