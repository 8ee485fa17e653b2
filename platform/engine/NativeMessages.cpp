// One locked vector of (object, method, text). DeliverPending swaps it out under the lock and
// delivers outside it, so a receiver that posts again (a reply) queues for the next frame and
// a poster on another thread never waits for a delivery.
#include "platform/engine/NativeMessages.h"

#include <mutex>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/scene/GameObject.h"

namespace engine {

namespace {
struct Message {
    std::string object, method, text;
};
std::mutex gLock;
std::vector<Message> gQueue;  // guarded by gLock
}  // namespace

void NativeMessages::Post(std::string objectName, std::string method, std::string text) {
    std::lock_guard lock(gLock);
    gQueue.push_back({std::move(objectName), std::move(method), std::move(text)});
}

size_t NativeMessages::Pending() {
    std::lock_guard lock(gLock);
    return gQueue.size();
}

void NativeMessages::DeliverPending() {
    std::vector<Message> due;
    {
        std::lock_guard lock(gLock);
        due.swap(gQueue);
    }
    for (const Message& m : due) {
        GameObject* target = GameObject::Find(m.object);
        if (!target) {
            Debug::LogWarning("NativeMessages: no object named '" + m.object + "' for " + m.method + "; dropped");
            continue;
        }
        if (!target->SendMessage(m.method, Variant(m.text)))
            Debug::LogWarning("NativeMessages: nothing on '" + m.object + "' answers " + m.method + "; dropped");
    }
}

void NativeMessages::Clear() {
    std::lock_guard lock(gLock);
    gQueue.clear();
}

}  // namespace engine
