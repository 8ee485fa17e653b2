// Small messages through the whole client road and back: AppNet frames them, the send thread
// joins them, the demo game server (started here as a child process on loopback) echoes
// them, the receive thread splits them and the frame loop hands them to the upcall sink at
// most 50 per frame. Frames run back to back on the simulated clock; the network is real.
//
//   RoundTrip/InFlight10k: 10,000 echoes in flight at once, until all have come back (messages/s).
//   RoundTrip/PingPong:    one echo at a time (the send thread's 10 ms pass sets the pace).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "core/lua/VelaLuaCallMgr.h"
#include "core/timers/TimerMgr.h"
#include "demo/protocol/DemoProtocol.h"
#include "net/AppNet.h"
#include "platform/engine/Engine.h"
#include "tests/net/DemoServerProcess.h"

namespace {

struct CountingSink : IVelaLua {
    void call(LuaCallCmd) override {}
    void call(LuaCallCmd, const engine::Variant&) override {}
    void Dispatch(const std::string&, int32_t protocol, VelaUtils::ByteArray&) override { replies += protocol == NoxDemo::kEchoReply; }
    int64_t replies = 0;
};

std::string ServerPath() {
    return (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "tools" / "nox-demo-server").string();
}

struct Session {
    Session() : server(ServerPath()) {
        engine::EngineOptions options;
        options.printLog = false;
        eng = std::make_unique<engine::Engine>(options);
        VelaLuaCallMgr::Register(sink);
        VelaTimer::TimerMgr::Initilize();
        AppNet::initilize();
        if (!server.ok()) return;
        AppNet::Instance()->Connect("127.0.0.1", server.port(), [this](const std::string&, int32_t, const std::string& c) {
            connected = c == VelaNet::SocketError::OK;
        });
    }
    ~Session() {
        AppNet::Release();
        VelaLuaCallMgr::Release();
        VelaTimer::TimerMgr::Release();
        eng.reset();
    }
    // Runs frames until `count` replies have come, at most for 30 s of real time.
    bool Await(int64_t count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (sink->replies < count) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            eng->Step();
        }
        return true;
    }

    nettest::DemoServerProcess server;
    std::unique_ptr<engine::Engine> eng;
    std::shared_ptr<CountingSink> sink = std::make_shared<CountingSink>();
    bool connected = false;
};

const std::vector<uint8_t> kBody(16, 0x5A);

}  // namespace

// Per iteration: batch echoes sent at once, then frames until all of them have come back.
static void RoundTrip(benchmark::State& state, int batch) {
    Session s;
    if (!s.connected) return state.SkipWithError("demo server not reachable");
    AppNet* net = AppNet::Instance();
    int64_t sent = 0;
    for (auto _ : state) {
        for (int i = 0; i < batch; ++i) net->SendLuaMsg(NoxDemo::kEchoRequest, kBody);
        sent += batch;
        if (!s.Await(sent)) return state.SkipWithError("echoes did not come back");
    }
    state.SetItemsProcessed(sent);
}
BENCHMARK_CAPTURE(RoundTrip, InFlight10k, 10000)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK_CAPTURE(RoundTrip, PingPong, 1)->Unit(benchmark::kMillisecond)->Iterations(100)->UseRealTime();

BENCHMARK_MAIN();
