/*
 * Passes progress to the caller's callback inside a guard; without a callback nothing happens.
 */
#include "net/HttpRequestBase.h"

#include "core/base/Guard.h"

namespace VelaNet {

void HttpRequestBase::ReportProgress(int32_t tip, float fraction) {
    if (!onProgress_) return;
    Guard::Run("HttpLoader progress error=", [&] { onProgress_(kProgressPhase, tip, fraction); });
}

}  // namespace VelaNet
