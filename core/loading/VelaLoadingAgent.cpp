#include "core/loading/VelaLoadingAgent.h"

#include <utility>

std::shared_ptr<IVelaLoadingListener> VelaLoadingAgent::listener_;

void VelaLoadingAgent::Register(std::shared_ptr<IVelaLoadingListener> listener) {
    if (!listener_) listener_ = std::move(listener);
}

void VelaLoadingAgent::Progress(int32_t state, float progress, const std::string& tips) {
    // A listener that reports again (or registers) while it runs still finds itself alive.
    if (std::shared_ptr<IVelaLoadingListener> listener = listener_) listener->Progress(state, progress, tips);
}

void VelaLoadingAgent::Release() { listener_.reset(); }
