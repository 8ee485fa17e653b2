/*
 * Offers one shared event table through static functions. Initilize creates it and Release drops
 * it; in between, each operation fetches it through Table and forwards to its TriggerEvent.
 * instanceMutex_ guards just the pointer, while the table's contents have their own lock.
 */
#include "core/events/VelaEventListener.h"

#include <atomic>

#include "platform/engine/Log.h"

namespace VelaEvent {

namespace {
// Set once a lost operation has been logged; Initilize clears it, so the next gap is logged again.
std::atomic<bool> gWarnedMissing{false};

// An added listener or a dispatch without the table is lost: logged the first time. A removal
// without the table has nothing to remove (a listener leaving after quit): not logged.
std::shared_ptr<VelaEventListener> Table(const char* operation, const std::string& name, bool lost = true) {
    std::shared_ptr<VelaEventListener> table = VelaEventListener::Shared();
    // exchange returns the previous value, so when several threads find no table at once, one of
    // them logs.
    if (!table && lost && !gWarnedMissing.exchange(true))
        engine::Debug::LogError(std::string("VelaEventListener.") + operation + "('" + name +
                                "') before Initilize or after Release; ignored");
    return table;
}
}  // namespace

std::shared_ptr<VelaEventListener> VelaEventListener::instance_;
std::mutex VelaEventListener::instanceMutex_;

void VelaEventListener::Initilize() {
    std::lock_guard lock(instanceMutex_);
    if (!instance_) instance_ = std::make_shared<VelaEventListener>();
    gWarnedMissing.store(false);
}

// The raw pointer does not keep the table alive past Release; Shared does.
VelaEventListener* VelaEventListener::Instance() {
    std::lock_guard lock(instanceMutex_);
    return instance_.get();
}

std::shared_ptr<VelaEventListener> VelaEventListener::Shared() {
    std::lock_guard lock(instanceMutex_);
    return instance_;
}

void VelaEventListener::Release() {
    // Locals are destroyed in reverse order, so declaring this before the lock makes the mutex
    // unlock first. A caller still holding a Shared pointer delays the freeing further.
    std::shared_ptr<VelaEventListener> last;  // freed outside the lock
    std::lock_guard lock(instanceMutex_);
    last.swap(instance_);
}

void VelaEventListener::AddListener(const std::string& name, const TriggerEventHandler& handler) {
    // The local shared pointer keeps the table alive for the whole call, even if Release runs on
    // another thread meanwhile.
    if (auto table = Table("AddListener", name)) table->event_.AddListener(name, handler);
}
void VelaEventListener::RemoveListener(const std::string& name, const TriggerEventHandler& handler) {
    if (auto table = Table("RemoveListener", name, false)) table->event_.RemoveListener(name, handler);
}
void VelaEventListener::Dispatch(const std::string& name, std::optional<EventData> args) {
    if (auto table = Table("Dispatch", name)) table->event_.Dispatch(name, std::move(args));
}
void VelaEventListener::Remove(const std::string& name) {
    if (auto table = Table("Remove", name, false)) table->event_.Remove(name);
}

}  // namespace VelaEvent
