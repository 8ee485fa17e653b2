#pragma once
// The indexed parameters of the attribution events, and the attribution hook (which forwards
// nowhere yet). Stateless; main thread.
#include <string>
#include <vector>

#include "sdk/publisher/SdkTypes.h"

namespace Quillon {

class AttributionHelper {
public:
    // "af_param_1", "af_param_2", ... with the texts in order.
    static Dict BuildIndexedParams(const std::vector<std::string>& values);
    // Does nothing.
    static void TrackAttributionEvent(const std::string& name, const Dict& values);
};

}  // namespace Quillon
