// Method ids: one process-wide counter. Member functions are interned by (class, pointer
// bytes) so that binding the same method twice yields the same id; other callables take a
// fresh id each. The table only grows: it holds one entry per distinct bound method.
#include "core/base/Delegate.h"

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/GameObject.h"

#include <map>
#include <mutex>
#include <string>
#include <typeindex>

namespace delegate_detail {
namespace {
std::atomic<uint64_t> gNextId{1};
}

uint64_t FreshMethodId() { return gNextId.fetch_add(1, std::memory_order_relaxed); }

uint64_t MethodIdOf(const std::type_info& type, const void* bytes, size_t size) {
    static std::mutex mutex;
    static std::map<std::pair<std::type_index, std::string>, uint64_t> ids;
    std::pair<std::type_index, std::string> key(std::type_index(type), std::string(static_cast<const char*>(bytes), size));
    std::lock_guard lock(mutex);
    auto [it, added] = ids.try_emplace(std::move(key), 0);
    if (added) it->second = FreshMethodId();
    return it->second;
}

bool IsEngineObjectGone(const engine::Ref<engine::Object>& owner) {
    engine::Object* o = owner.get();
    if (!o || o->IsDestroyed()) return true;
    if (auto* c = dynamic_cast<engine::Component*>(o)) return !c->gameObject() || c->gameObject()->IsDestroyed();
    return false;
}

}  // namespace delegate_detail
