// Messages from the platform side to a named scene object: queued from any thread, delivered
// on the main thread at the next frame through send-message.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/NativeMessages.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace noxtest {
namespace {

// Keeps each delivered text in arrival order, so the tests can check both the order and the frame
// of delivery.
class Receiver : public engine::Component {
public:
    Receiver() {
        // The handler is found by this name, which has to match the method name given to Post.
        RegisterMessage("OnText", [this](const engine::Variant& v) {
            got.push_back(v.AsText());
            // Works as a latch: one delivery off the main thread leaves it false, whatever later
            // deliveries do.
            onMainThread = onMainThread && engine::Engine::Current()->IsMainThread();
            // Posts from inside a delivery, to show that a message queued at that moment is not
            // handled in the same frame.
            if (v.AsText() == "reply") engine::NativeMessages::Post("callback", "OnText", "replied");
        });
    }
    std::vector<std::string> got;
    bool onMainThread = true;
};

class NativeMessagesThreads : public EngineTest {};

TEST_F(NativeMessagesThreads, MessagesFromAnotherThreadArriveInOrderOnTheMainThreadAtTheNextFrame) {
    auto* receiver = engine::GameObject::Create("callback")->AddComponent<Receiver>();
    std::thread poster([] {
        for (int i = 0; i < 3; ++i) engine::NativeMessages::Post("callback", "OnText", "m" + std::to_string(i));
    });
    // Joining first makes sure that all three posts are done, so the pending count is exactly 3
    // and does not depend on timing.
    poster.join();
    EXPECT_EQ(engine::NativeMessages::Pending(), 3u);
    EXPECT_TRUE(receiver->got.empty());  // nothing runs on the poster's thread
    Frames(1);
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"m0", "m1", "m2"}));
    EXPECT_TRUE(receiver->onMainThread);
    // A reply sent while a message is delivered waits for the frame after.
    engine::NativeMessages::Post("callback", "OnText", "reply");
    // This frame delivers "reply", whose handler queues "replied". The last entry therefore stays
    // "reply" until one more frame has run.
    Frames(1);
    EXPECT_EQ(receiver->got.back(), "reply");
    Frames(1);
    EXPECT_EQ(receiver->got.back(), "replied");
}

TEST_F(NativeMessagesThreads, AMissingTargetOrMethodIsLoggedAndDroppedAndANewEngineStartsEmpty) {
    engine::GameObject::Create("callback")->AddComponent<Receiver>();
    // Two different misses: no object has the first name, while the second object exists but has
    // no handler for the method. Each has its own warning, and neither message stays queued.
    engine::NativeMessages::Post("nobody", "OnText", "lost");
    engine::NativeMessages::Post("callback", "OnOther", "lost");
    Frames(1);
    EXPECT_TRUE(HasLog(engine::LogType::Warning, "no object named 'nobody'"));
    EXPECT_TRUE(HasLog(engine::LogType::Warning, "nothing on 'callback' answers OnOther"));
    EXPECT_EQ(engine::NativeMessages::Pending(), 0u);

    // No frame runs after this post, so the message is still queued when the engine goes away.
    engine::NativeMessages::Post("callback", "OnText", "left over");
    // Destroys the old engine before the new one is built. Assignment alone would construct the
    // second while the first still existed.
    engine.reset();
    engine::EngineOptions options;
    options.printLog = false;
    engine = std::make_unique<engine::Engine>(options);
    EXPECT_EQ(engine::NativeMessages::Pending(), 0u);
}

}  // namespace
}  // namespace noxtest
