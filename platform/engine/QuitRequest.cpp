// A plain std::atomic<bool> with no other state: a signal handler may only touch an object
// that is lock-free, so the static assertion keeps that true on every build.
#include "platform/engine/QuitRequest.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<bool> gRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the quit request is set from signal handlers");

}  // namespace

void QuitRequest::Set() noexcept { gRequested.store(true, std::memory_order_relaxed); }

bool QuitRequest::IsSet() noexcept { return gRequested.load(std::memory_order_relaxed); }

void QuitRequest::Clear() noexcept { gRequested.store(false, std::memory_order_relaxed); }

}  // namespace engine
