/*
 * Defines the light-map helper with an empty body; both arguments are ignored.
 */
#include "world/scene/MapHelper.h"

namespace MapUtils {

void MapHelper::SetLightMaps(engine::Object*, int32_t) {}

}  // namespace MapUtils
