#pragma once
// The map tools' effect placement record and their light-map helper, which does nothing in
// the client. Main thread.
#include <cstdint>
#include <string>

#include "core/data/TypeRegistry.h"
#include "platform/engine/math/Vector.h"

namespace engine {
class Object;
}

namespace MapUtils {

struct MapEffectData {
    NOX_TYPE(MapEffectData)
    std::string name;
    engine::Vector3 pos;
    engine::Vector3 rota;
    engine::Vector3 scale;
};

class MapHelper {
public:
    // Does nothing: light maps are the engine's, applied when the scene loads.
    static void SetLightMaps(engine::Object* obj, int32_t length);
};

}  // namespace MapUtils

NOX_DESCRIBE(MapUtils::MapEffectData) {
    using R = MapUtils::MapEffectData;
    t.Field("name", &R::name);
    t.Field("pos", &R::pos);
    t.Field("rota", &R::rota);
    t.Field("scale", &R::scale);
}
