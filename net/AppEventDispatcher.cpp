#include "net/AppEventDispatcher.h"

#include <memory>

namespace {
std::unique_ptr<AppEventDispatcher> gInstance;
}  // namespace

AppEventDispatcher* AppEventDispatcher::Instance() {
    if (!gInstance) gInstance = std::make_unique<AppEventDispatcher>();
    return gInstance.get();
}

void AppEventDispatcher::Release() { gInstance.reset(); }
