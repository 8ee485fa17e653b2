#pragma once
// The event a UI widget raises (a button's click, a hypertext's link click): listeners are
// added with an id and removed by it or all at once. Invoke calls the listeners in the order
// they were added. A listener may add or remove listeners (itself included) while the event is
// raised: one removed during the call is not called afterwards, one added is called from the
// next Invoke on. A listener that throws is logged and the rest still run, so a failing
// script never escapes the widget. Main thread.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"

namespace engine {

template <typename... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    // An empty callable is refused (0).
    int64_t AddListener(Listener listener) {
        if (!listener) return 0;
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    // False for an id that is not (or no longer) listening.
    bool RemoveListener(int64_t id) {
        auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const Entry& e) { return e.id == id; });
        if (it == listeners_.end()) return false;
        listeners_.erase(it);
        return true;
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int32_t listenerCount() const { return static_cast<int32_t>(listeners_.size()); }

    void Invoke(Args... args) {
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& e : snapshot) {
            if (!Listening(e.id)) continue;
            try {
                e.listener(args...);
            } catch (const std::exception& error) {
                Debug::LogException(error);
            } catch (...) {
                Debug::LogException("a UI event listener threw a non-standard exception");
            }
        }
    }

private:
    struct Entry {
        int64_t id;
        Listener listener;
    };
    bool Listening(int64_t id) const {
        return std::any_of(listeners_.begin(), listeners_.end(), [id](const Entry& e) { return e.id == id; });
    }
    std::vector<Entry> listeners_;
    int64_t lastId_ = 0;
};

}  // namespace engine
