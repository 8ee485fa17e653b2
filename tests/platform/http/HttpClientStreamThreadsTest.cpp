// Streaming to a worker-side receiver and the low-speed limit, against a real server on
// loopback. The receiver runs on the client's worker thread, so these are thread tests.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/http/HttpClient.h"
#include "support/LoopbackHttpServer.h"
#include "support/Poll.h"

using namespace std::chrono_literals;

namespace {

// Checks how an HttpClient hands body fragments to a callback on its worker thread, and how a
// transfer ends when that callback refuses or the data stalls. Each test sends one request to a
// route registered in SetUp, then pumps the client on the test thread until the completion
// arrives. What the worker callback writes is guarded by a mutex or held in an atomic. The
// completion's results are plain variables, because they are set on the pumping thread.
std::string Pattern(size_t n) {
    std::string s(n, '\0');
    // i * 13 alone repeats after 256 bytes, so i / 509 is added to shift the sequence. Two bytes
    // 65536 apart then differ by 128 or 129 (65536 / 509 is about 128.8), and swapped or repeated
    // fragments show up in a plain string comparison.
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 13 + i / 509) & 0xff);
    return s;
}

class HttpClientStreamThreads : public ::testing::Test {
protected:
    void SetUp() override {
        auto& s = server.server();
        s.Get("/big", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(big, "application/octet-stream");
        });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content(std::string(100000, 'e'), "text/html");
        });
        // 1,000 bytes at once, then nothing until the server is released.
        s.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream",
                                             [this](size_t offset, httplib::DataSink& sink) {
                                                 // The offset counts the bytes already written: 0 on
                                                 // the first call, 1000 on the second. That second
                                                 // call blocks in Hold, and its false then ends the
                                                 // reply as a failed one.
                                                 if (offset > 0) {
                                                     server.Hold();
                                                     return false;
                                                 }
                                                 std::string chunk(1000, 's');
                                                 sink.write(chunk.data(), chunk.size());
                                                 return true;
                                             });
        });
        server.Start();
    }

    bool PumpUntil(http::HttpClient& client, const std::function<bool()>& done) {
        // Pumping between the checks is part of the wait, since the completions waited for here
        // are delivered through Pump.
        return noxtest::PollUntil(
            done, [&] { client.Pump(); }, 10s, 2ms);
    }

    // Not a multiple of 65536: 1000003 = 15 * 65536 + 16963, so the last fragment is a short one.
    // Declared before the server so that it outlives the route that reads it.
    const std::string big = Pattern(1000003);
    noxtest::LoopbackHttpServer server;
    const std::thread::id mainThread = std::this_thread::get_id();
};

// What a receiver saw, written on the worker thread and read after the completion.
struct Received {
    std::mutex mutex;
    std::string bytes;
    std::vector<size_t> sizes;
    int status = 0;
    // Sticky: one fragment on the main thread sets it for good.
    bool onMainThread = false;
};

TEST_F(HttpClientStreamThreads, FragmentsGoToTheWorkerSideReceiverInOrderAndNeverToTheMainThread) {
    http::HttpClient client;
    Received got;
    int mainFragments = 0, completions = 0;
    http::Response done;
    http::Request r;
    r.url = server.Url("/big");
    r.streamFragmentSize = 65536;
    // Set alongside the worker receiver to show which one wins: with both present, this one must
    // not be called.
    r.onStream = [&](const http::Response&, std::span<const uint8_t>) { ++mainFragments; };
    r.onWorkerFragment = [&, main = mainThread](const http::Response& head, std::span<const uint8_t> f) {
        std::lock_guard lock(got.mutex);
        got.onMainThread = got.onMainThread || std::this_thread::get_id() == main;
        got.status = head.statusCode;
        got.bytes.append(f.begin(), f.end());
        got.sizes.push_back(f.size());
        // True asks for the next fragment; false would end the transfer.
        return true;
    };
    r.onComplete = [&](http::RequestId, const http::Response& response) {
        ++completions;
        done = response;
    };
    client.Send(std::move(r));
    ASSERT_TRUE(PumpUntil(client, [&] { return completions > 0; }));

    // The worker wrote these fields under the mutex, so they are read under it as well.
    std::lock_guard lock(got.mutex);
    EXPECT_EQ(done.state, http::RequestState::Finished);
    EXPECT_EQ(done.statusCode, 200);
    // Streamed bytes are not collected a second time in the response.
    EXPECT_TRUE(done.body.empty());
    EXPECT_EQ(mainFragments, 0);
    EXPECT_FALSE(got.onMainThread);
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.bytes, big);
    ASSERT_FALSE(got.sizes.empty());
    for (size_t i = 0; i + 1 < got.sizes.size(); ++i) EXPECT_EQ(got.sizes[i], 65536u) << i;
    EXPECT_EQ(got.sizes.back(), big.size() % 65536);
}

TEST_F(HttpClientStreamThreads, AReceiverThatRefusesStopsTheTransferWithItsStatusKept) {
    http::HttpClient client;
    std::atomic<int> calls{0};
    int completions = 0;
    http::Response done;
    http::Request r;
    r.url = server.Url("/missing");
    r.streamFragmentSize = 4096;
    r.onWorkerFragment = [&](const http::Response& head, std::span<const uint8_t>) {
        ++calls;
        return head.statusCode == 200;  // an error page is not taken
    };
    r.onComplete = [&](http::RequestId, const http::Response& response) {
        ++completions;
        done = response;
    };
    client.Send(std::move(r));
    ASSERT_TRUE(PumpUntil(client, [&] { return completions > 0; }));
    // The 100000-byte page would make 25 fragments of up to 4096 bytes; refusing the first must
    // keep the others from coming.
    EXPECT_EQ(calls.load(), 1);
    EXPECT_EQ(done.state, http::RequestState::Error);
    EXPECT_EQ(done.error, http::ErrorKind::Other);
    EXPECT_EQ(done.errorText, "stopped by the fragment receiver");
    EXPECT_EQ(done.statusCode, 404);
}

TEST_F(HttpClientStreamThreads, ATransferBelowTheLowSpeedLimitEndsAsTimedOutWithoutAnOverallTimeOut) {
    http::HttpClient client;
    std::atomic<size_t> bytes{0};
    int completions = 0;
    http::Response done;
    http::Request r;
    r.url = server.Url("/stall");
    // With no overall limit, the low-speed rule is what has to end this transfer.
    r.timeoutSeconds = 0;
    // Smaller than the 1000 bytes sent, so they arrive as 512 and then 488. The second part is
    // short of a full fragment and has to be handed over although the transfer fails.
    r.streamFragmentSize = 512;
    // libcurl averages the rate over the last few seconds: a limit far above what 1,000 bytes
    // average to makes the stall count from the start.
    r.lowSpeedBytesPerSecond = 1 << 20;
    r.lowSpeedSeconds = 1;
    r.onWorkerFragment = [&](const http::Response&, std::span<const uint8_t> f) {
        bytes += f.size();
        return true;
    };
    r.onComplete = [&](http::RequestId, const http::Response& response) {
        ++completions;
        done = response;
    };
    client.Send(std::move(r));
    ASSERT_TRUE(PumpUntil(client, [&] { return completions > 0; }));
    // The route is still blocked in Hold; releasing it lets the server's thread finish.
    server.Release();
    // (The server's own bound would end the reply as a closed connection, an Error.)
    EXPECT_EQ(done.state, http::RequestState::TimedOut);
    EXPECT_EQ(done.error, http::ErrorKind::TimedOut);
    EXPECT_EQ(bytes.load(), 1000u);  // the part before the stall still reached the receiver
}

}  // namespace
