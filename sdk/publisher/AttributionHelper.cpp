#include "sdk/publisher/AttributionHelper.h"

namespace Quillon {

Dict AttributionHelper::BuildIndexedParams(const std::vector<std::string>& values) {
    Dict params;
    params.reserve(values.size());
    for (size_t i = 0; i < values.size(); ++i) params.emplace_back("af_param_" + std::to_string(i + 1), values[i]);
    return params;
}

void AttributionHelper::TrackAttributionEvent(const std::string&, const Dict&) {}

}  // namespace Quillon
