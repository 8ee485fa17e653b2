#pragma once
// Messages from the platform side (the Android side of an SDK) to a named scene object: a
// method name and one text, as the platform's send-message carries them. Post queues from any
// thread; the engine delivers the queue at the start of each frame, on the main thread,
// through send-message by method name (SendMessageTo with the text as the argument). A message
// posted during a frame arrives on the next one, so the poster's frame is never re-entered.
// A target object that does not exist, or that no component answers, is logged as a warning
// and the message dropped. The queue is process-wide (the platform side outlives engines); a
// new engine starts with it empty.
#include <cstddef>
#include <string>

namespace engine {

class NativeMessages {
public:
    // Any thread.
    static void Post(std::string objectName, std::string method, std::string text);
    // Messages posted and not yet delivered. Any thread.
    static size_t Pending();
    // Main thread (the frame loop): delivers what was queued before this call, in order.
    static void DeliverPending();
    // Drops what is queued (a new engine).
    static void Clear();
};

}  // namespace engine
