#pragma once
// A fresh engine per test with the network facade, the upcall sink and the framework
// services released before it goes away, and a sink that records every upcall.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LoopbackPeer.h"
#include "core/events/VelaEventTrigger.h"
#include "core/lua/VelaLuaCallMgr.h"
#include "core/timers/TimerMgr.h"
#include "net/AppEventDispatcher.h"
#include "net/AppNet.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"
#include "support/Poll.h"

namespace nettest {

// Records upcalls as the Lua side would see them: a dispatched message is read from the
// buffer's position to its end.
class RecordingSink : public IVelaLua {
public:
    struct Call {
        LuaCallCmd id;
        std::optional<engine::Variant> arg;
        float time;  // seconds since start-up when it came
    };
    struct Message {
        std::string eventName;
        int32_t protocol;
        std::vector<uint8_t> bytes;
    };

    void call(LuaCallCmd id) override { calls.push_back({id, std::nullopt, engine::Time::realtimeSinceStartup()}); }
    void call(LuaCallCmd id, const engine::Variant& arg) override {
        calls.push_back({id, arg, engine::Time::realtimeSinceStartup()});
    }
    void Dispatch(const std::string& eventName, int32_t protocol, VelaUtils::ByteArray& message) override {
        const auto& data = message.Data();
        const int32_t from = message.Position();
        messages.push_back({eventName, protocol, std::vector<uint8_t>(data.begin() + from, data.end())});
        message.SetPosition(message.Capacity());
    }
    std::vector<Call> calls;
    std::vector<Message> messages;
};

class NetTest : public noxtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        VelaLuaCallMgr::Register(sink);
        VelaTimer::TimerMgr::Initilize();  // the heartbeat's timer
        AppNet::initilize();
    }
    void TearDown() override {
        AppNet::Release();  // joins the socket's threads before the peers go away
        peers.clear();
        VelaLuaCallMgr::Release();
        AppEventDispatcher::Release();
        VelaEvent::VelaEventTrigger::Release();
        VelaTimer::TimerMgr::Release();
        engine::Debug::DeliverPending();
        EngineTest::TearDown();
    }

    LoopbackPeer& Peer() {
        peers.push_back(std::make_unique<LoopbackPeer>());
        return *peers.back();
    }
    VelaNet::SocketConnected Record() {
        return [this](const std::string&, int32_t, const std::string& code) { results.push_back(code); };
    }
    // Connects the facade to the peer and waits for the peer to accept.
    void ConnectTo(LoopbackPeer& peer) {
        ASSERT_TRUE(peer.ok());
        AppNet::Instance()->Connect("127.0.0.1", peer.port(), Record());
        ASSERT_EQ(results.back(), VelaNet::SocketError::OK);
        ASSERT_TRUE(peer.Accept());
    }
    // Runs frames until pred holds, sleeping a little between them for the network; bounded
    // by maxFrames frames of simulated time (the real-time bound only guards against a hang).
    bool FramesUntil(const std::function<bool()>& pred, int maxFrames = 600) {
        int frames = 0;
        noxtest::PollUntil([&] { return frames >= maxFrames || pred(); },
                           [&] {
                               Frames(1);
                               ++frames;
                           },
                           std::chrono::minutes(2));
        return pred();
    }
    int Count(LuaCallCmd id) const {
        int n = 0;
        for (const auto& c : sink->calls) n += c.id == id;
        return n;
    }

    std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
    std::vector<std::unique_ptr<LoopbackPeer>> peers;
    std::vector<std::string> results;
};

}  // namespace nettest
