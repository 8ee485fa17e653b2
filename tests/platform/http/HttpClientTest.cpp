// The HTTP client against a real server on loopback. Network replies take real time, so these
// tests pump the client in a loop with short sleeps, each bounded by a deadline.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/http/HttpClient.h"
#include "support/EngineFixture.h"
#include "support/LoopbackHttpServer.h"
#include "support/Poll.h"

using namespace std::chrono_literals;

namespace {

// Exercises HttpClient from sending to completion: replies, uploads, ranges, streaming, failures,
// aborts, shutdown and the connection limit. Most tests build a request with MakeRequest, whose
// completion fills an Outcome, and then call PumpUntil, which runs the client's callbacks on the
// test thread until the outcome is there. The routes in SetUp report back through fixture members,
// and two of them block until the server is released, so a test can act while a transfer is known
// to be under way. Perform is tested without any pumping, and the last test leaves the pumping to
// the engine's frame loop.
bool PumpUntil(http::HttpClient& client, const std::function<bool()>& done, std::chrono::milliseconds bound = 5000ms) {
    return noxtest::PollUntil(done, [&] { client.Pump(); }, bound, 2ms);
}

// Records the completions of one request and the threads its callbacks ran on.
struct Outcome {
    int completions = 0;
    http::RequestId id = 0;
    http::Response response;
    std::vector<std::thread::id> threads;

    // The callback keeps a pointer to this Outcome, so the object must stay at its address and
    // outlive the request. Completions are counted rather than flagged, so that a second one would
    // be noticed.
    http::CompletionCallback Callback() {
        return [this](http::RequestId rid, const http::Response& r) {
            ++completions;
            id = rid;
            response = r;
            threads.push_back(std::this_thread::get_id());
        };
    }
    bool done() const { return completions > 0; }
};

http::Request MakeRequest(http::Method method, std::string url, Outcome& out) {
    http::Request r;
    r.method = method;
    r.url = std::move(url);
    r.onComplete = out.Callback();
    return r;
}

// A loopback port that nobody listens on: bound by the system, then closed again.
int ClosedPort() {
    // The socket is bound but never put into listening state, so a connection to its port is
    // refused.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one; getsockname then reads back which it was, in network
    // byte order.
    addr.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

std::string Pattern(size_t n) {
    std::string s(n, '\0');
    // i * 7 alone repeats after 256 bytes; i / 251 breaks that up. Byte 0 is 0 and byte 256 is 1,
    // and bytes 65536 apart differ by 5 or 6, so a wrong offset or swapped fragments change the
    // text.
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 7 + i / 251) & 0xff);
    return s;
}

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& s = server.server();
        s.Get("/hello", [this](const httplib::Request& req, httplib::Response& res) {
            Served("hello");
            seenToken = req.get_header_value("X-Token");
            seenAgent = req.get_header_value("User-Agent");
            res.set_header("X-Reply", "yes");
            // The explicit length keeps the zero byte in the middle; built from the literal alone,
            // the string would end after "hi".
            res.set_content(std::string("hi\0there", 8), "application/octet-stream");
        });
        s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("X-Content-Type", req.get_header_value("Content-Type"));
            // The dash tells a field that is absent from one that was sent empty.
            res.set_header("X-Field-A", req.has_param("a") ? req.get_param_value("a") : "-");
            res.set_header("X-Field-B", req.has_param("b") ? req.get_param_value("b") : "-");
            res.set_content(req.body, "application/octet-stream");
        });
        s.Put("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("put:" + req.body, "text/plain");
        });
        s.Get("/big", [this](const httplib::Request& req, httplib::Response& res) {
            seenRange = req.get_header_value("Range");
            res.set_content(big, "application/octet-stream");  // the server answers ranges with 206
        });
        s.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("boom", "text/plain");
        });
        s.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
            // Counted before the hold, so a test that sees the count change knows the request has
            // arrived and is still unanswered.
            ++hangHits;
            server.Hold();
            // Recorded after the hold, so the entry marks the moment of the answer and not that of
            // the arrival.
            Served("hang answered");
            res.set_content("late", "text/plain");
        });
        // Sends a first chunk at once, then holds before the rest; records when it is done
        // with the reply (sent or not).
        s.Get("/trickle", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider(
                "application/octet-stream",
                [this](size_t offset, httplib::DataSink& sink) {
                    std::string chunk(1000, 'x');
                    sink.write(chunk.data(), chunk.size());
                    // The offset is 0 on the first call. After the release the provider is called
                    // again at 1000, writes a second chunk and ends the reply, 2000 bytes in all.
                    if (offset == 0) {
                        server.Hold();
                        return true;
                    }
                    sink.done();
                    return true;
                },
                [this](bool) { trickleEnded = true; });
        });
        server.Start();
    }

    // What the server did, in order (written by its threads).
    void Served(const std::string& what) {
        std::lock_guard lock(servedMutex);
        served.push_back(what);
    }
    // Returns a copy taken under the lock, so the caller can compare it while server threads go on
    // recording.
    std::vector<std::string> ServedSoFar() {
        std::lock_guard lock(servedMutex);
        return served;
    }

    // 700001 = 10 * 65536 + 44641, so streaming in 65536-byte fragments ends with a short one.
    const std::string big = Pattern(700001);
    // Declared before the server, so they outlive the handlers it runs while it stops.
    std::mutex servedMutex;
    std::vector<std::string> served;
    std::atomic<bool> trickleEnded{false};
    noxtest::LoopbackHttpServer server;
    // Written by a route before its reply goes out, and read by a test after that request's
    // completion. An empty seenToken also serves as the sign that the route was not reached with a
    // token.
    std::string seenToken, seenAgent, seenRange;
    std::atomic<int> hangHits{0};
    const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(HttpClientTest, GetDeliversStatusHeadersAndRawBodyOnTheMainThread) {
    http::HttpClient client;
    Outcome out;
    auto request = MakeRequest(http::Method::Get, server.Url("/hello"), out);
    request.AddHeader("X-Token", "abc 123");
    const http::RequestId id = client.Send(std::move(request));
    EXPECT_GT(id, 0);
    // Nothing has been pumped since Send, and until then the request reads as queued.
    EXPECT_EQ(client.StateOf(id), http::RequestState::Queued);
    ASSERT_TRUE(PumpUntil(client, [&] { return out.done(); }));

    EXPECT_EQ(out.completions, 1);
    EXPECT_EQ(out.id, id);
    // One entry, equal to the test's own thread: the callback ran inside Pump and not on a worker.
    EXPECT_EQ(out.threads, std::vector<std::thread::id>{mainThread});
    const auto& r = out.response;
    EXPECT_EQ(r.state, http::RequestState::Finished);
    EXPECT_EQ(r.error, http::ErrorKind::None);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.statusCode, 200);
    EXPECT_EQ(r.BodyText(), std::string("hi\0there", 8));
    EXPECT_EQ(r.bytesReceived, 8);
    // Sent as X-Reply and looked up in lower case: header names are matched without regard to
    // case.
    EXPECT_EQ(r.HeaderValue("x-reply"), "yes");
    EXPECT_EQ(r.HeaderValue("Content-Length"), "8");
    EXPECT_FALSE(r.HasHeader("X-Missing"));
    EXPECT_EQ(seenToken, "abc 123");
    EXPECT_EQ(seenAgent, "NoxClient");
    // A completed request is forgotten: its id reads as Initial again, like one that was never
    // sent, and it no longer counts as outstanding.
    EXPECT_EQ(client.StateOf(id), http::RequestState::Initial);
    EXPECT_EQ(client.outstanding(), 0u);

    Outcome head;
    client.Send(MakeRequest(http::Method::Head, server.Url("/hello"), head));
    ASSERT_TRUE(PumpUntil(client, [&] { return head.done(); }));
    EXPECT_EQ(head.response.statusCode, 200);
    // A HEAD reply announces the length of the body it leaves out, so a length of 8 goes with an
    // empty body.
    EXPECT_EQ(head.response.HeaderValue("Content-Length"), "8");
    EXPECT_TRUE(head.response.body.empty());
}

TEST_F(HttpClientTest, PostSendsRawBodiesAndUrlEncodedForms) {
    struct Case {
        const char* name;
        std::function<void(http::Request&)> fill;
        // The body the server should echo, the content type it should see, and the two form fields
        // it should parse. An empty contentType means that the type is not checked.
        std::string body, contentType, fieldA, fieldB;
    };
    // Seven bytes, given by length because the second is zero. The = and & at the end must pass
    // through unescaped, since this is a raw body and not a form.
    const std::string binary("\x01\x00\xff{}=&", 7);
    // The raw case names no type and is sent with the form type; the JSON case shows that a header
    // given by the caller replaces it. In the form case a space becomes %20 and not +, the & and =
    // inside a value are escaped so that they don't split it, and the three UTF-8 bytes are
    // escaped one by one. The server must decode both fields back to the originals.
    const std::vector<Case> cases = {
        {"raw", [&](http::Request& r) { r.SetBody(binary); }, binary, "application/x-www-form-urlencoded", "-", "-"},
        {"json", [](http::Request& r) { r.SetBody("{\"k\":1}"); r.AddHeader("Content-Type", "application/json"); },
         "{\"k\":1}", "application/json", "-", "-"},
        {"form", [](http::Request& r) { r.AddField("a", "x y&z=1"); r.AddField("b", "\xe4\xb8\xad"); },
         "a=x%20y%26z%3D1&b=%E4%B8%AD", "application/x-www-form-urlencoded", "x y&z=1", "\xe4\xb8\xad"},
        {"empty", [](http::Request&) {}, "", "", "-", "-"},
    };
    http::HttpClient client;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome out;
        auto request = MakeRequest(http::Method::Post, server.Url("/echo"), out);
        c.fill(request);
        client.Send(std::move(request));
        ASSERT_TRUE(PumpUntil(client, [&] { return out.done(); }));
        EXPECT_EQ(out.response.statusCode, 200);
        EXPECT_EQ(out.response.BodyText(), c.body);
        if (!c.contentType.empty()) {
            EXPECT_EQ(out.response.HeaderValue("X-Content-Type"), c.contentType);
        }
        EXPECT_EQ(out.response.HeaderValue("X-Field-A"), c.fieldA);
        EXPECT_EQ(out.response.HeaderValue("X-Field-B"), c.fieldB);
    }

    Outcome put;
    auto request = MakeRequest(http::Method::Put, server.Url("/echo"), put);
    request.SetBody("data");
    client.Send(std::move(request));
    ASSERT_TRUE(PumpUntil(client, [&] { return put.done(); }));
    EXPECT_EQ(put.response.BodyText(), "put:data");
}

TEST_F(HttpClientTest, RangeRequestAsksFromAnOffsetToTheEnd) {
    http::HttpClient client;
    Outcome out;
    auto request = MakeRequest(http::Method::Get, server.Url("/big"), out);
    request.rangeFrom = 1000;
    client.Send(std::move(request));
    ASSERT_TRUE(PumpUntil(client, [&] { return out.done(); }));
    EXPECT_EQ(seenRange, "bytes=1000-");
    EXPECT_EQ(out.response.statusCode, 206);
    EXPECT_EQ(out.response.BodyText(), big.substr(1000));
    // The length is that of the part sent, 700001 - 1000 = 699001, and not that of the whole
    // resource.
    EXPECT_EQ(out.response.HeaderValue("Content-Length"), std::to_string(big.size() - 1000));
}

TEST_F(HttpClientTest, StreamsFragmentsOfTheGivenSizeWithProgressBeforeTheCompletion) {
    http::HttpClient client;
    Outcome out;
    std::string streamed;
    std::vector<size_t> sizes;
    std::vector<int64_t> progress;
    int64_t progressTotal = 0;
    std::vector<std::string> order;
    std::string headLength;
    int headStatus = 0;
    auto request = MakeRequest(http::Method::Get, server.Url("/big"), out);
    request.streamFragmentSize = 65536;
    request.onStream = [&](const http::Response& head, std::span<const uint8_t> fragment) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        headStatus = head.statusCode;
        // The status and headers are already filled in when a fragment arrives, so a receiver can
        // judge the reply before the transfer ends.
        headLength = head.HeaderValue("content-length");
        streamed.append(fragment.begin(), fragment.end());
        sizes.push_back(fragment.size());
        // A run of fragments is recorded as one entry. The expected list of "fragment" and
        // "complete" therefore rules out a fragment after the completion, however many came before
        // it.
        if (order.empty() || order.back() != "fragment") order.push_back("fragment");
    };
    request.onProgress = [&](int64_t received, int64_t total) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        progress.push_back(received);
        progressTotal = total;
    };
    // The request's own completion is wrapped, so that the order is noted first and the Outcome is
    // still filled.
    auto complete = out.Callback();
    request.onComplete = [&](http::RequestId id, const http::Response& r) {
        order.push_back("complete");
        complete(id, r);
    };
    client.Send(std::move(request));
    ASSERT_TRUE(PumpUntil(client, [&] { return out.done(); }));

    EXPECT_EQ(streamed, big);
    ASSERT_FALSE(sizes.empty());
    // All fragments but the last must have the full size; the last carries the remaining 44641
    // bytes.
    for (size_t i = 0; i + 1 < sizes.size(); ++i) EXPECT_EQ(sizes[i], 65536u) << i;
    EXPECT_EQ(sizes.back(), big.size() % 65536);
    EXPECT_EQ(headStatus, 200);
    EXPECT_EQ(headLength, std::to_string(big.size()));
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), static_cast<int64_t>(big.size()));
    EXPECT_EQ(progressTotal, static_cast<int64_t>(big.size()));
    EXPECT_EQ(order, (std::vector<std::string>{"fragment", "complete"}));
    EXPECT_EQ(out.response.state, http::RequestState::Finished);
    EXPECT_TRUE(out.response.body.empty());
    // Streamed bytes are counted here although the body stays empty.
    EXPECT_EQ(out.response.bytesReceived, static_cast<int64_t>(big.size()));
}

TEST_F(HttpClientTest, FailuresAreReportedWithTheirKind) {
    http::HttpClient client;
    struct Case {
        const char* name;
        std::string url;
        double timeout;
        http::RequestState state;
        http::ErrorKind error;
        // 0 stands for a request that got no reply at all.
        int status;
    };
    // A status of 500 is a finished transfer: the state is Finished and the failure shows in the
    // error kind. The other three end without a status, in the state TimedOut or Error. The 0.3 s
    // limit is what ends the request to the route that holds its reply.
    const std::vector<Case> cases = {
        {"status 500", server.Url("/fail"), -1, http::RequestState::Finished, http::ErrorKind::HttpStatus, 500},
        {"time-out", server.Url("/hang"), 0.3, http::RequestState::TimedOut, http::ErrorKind::TimedOut, 0},
        {"refused", "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", -1, http::RequestState::Error,
         http::ErrorKind::ConnectionRefused, 0},
        {"bad scheme", "ftp://127.0.0.1/x", -1, http::RequestState::Error, http::ErrorKind::Other, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome out;
        auto request = MakeRequest(http::Method::Get, c.url, out);
        request.timeoutSeconds = c.timeout;
        client.Send(std::move(request));
        ASSERT_TRUE(PumpUntil(client, [&] { return out.done(); }));
        EXPECT_EQ(out.completions, 1);
        EXPECT_EQ(out.response.state, c.state) << http::RequestStateName(out.response.state);
        EXPECT_EQ(out.response.error, c.error) << http::ErrorKindName(out.response.error);
        EXPECT_EQ(out.response.statusCode, c.status);
        EXPECT_FALSE(out.response.ok());
        // Without a reply there must be a text that says what went wrong.
        if (c.status == 0) {
            EXPECT_FALSE(out.response.errorText.empty());
        } else {
            EXPECT_EQ(out.response.BodyText(), "boom");  // an error status keeps its body
        }
    }
}

TEST_F(HttpClientTest, HeaderWithALineBreakIsRefusedWithoutSending) {
    http::HttpClient client;
    Outcome out;
    auto request = MakeRequest(http::Method::Get, server.Url("/hello"), out);
    // Put on the wire as it stands, the line break would end this header and begin a second one.
    request.AddHeader("X-Token", "a\r\nX-Injected: 1");
    client.Send(std::move(request));
    ASSERT_TRUE(PumpUntil(client, [&] { return out.done(); }));
    EXPECT_EQ(out.response.state, http::RequestState::Error);
    EXPECT_EQ(out.response.error, http::ErrorKind::Other);
    // The route stores the token it receives, so an empty value shows that the request did not
    // reach it.
    EXPECT_TRUE(seenToken.empty());
}

TEST_F(HttpClientTest, AbortEndsARequestWithOneAbortedCompletionAndNoLaterFragments) {
    http::HttpClient client;

    // Aborted while the server holds the reply.
    Outcome held;
    const auto heldId = client.Send(MakeRequest(http::Method::Get, server.Url("/hang"), held));
    // Waits until the server has the request, so that the abort hits a running transfer and not
    // one still in the queue.
    ASSERT_TRUE(PumpUntil(client, [&] { return hangHits > 0; }));
    // The first call does the abort and returns true. A repeat returns false, both before the
    // completion has been delivered and after it, so a caller can tell whether its own call ended
    // the request.
    EXPECT_TRUE(client.Abort(heldId));
    EXPECT_FALSE(client.Abort(heldId));
    EXPECT_EQ(client.StateOf(heldId), http::RequestState::Aborted);
    client.Pump();
    EXPECT_EQ(held.completions, 1);
    EXPECT_EQ(held.response.state, http::RequestState::Aborted);
    EXPECT_EQ(held.response.error, http::ErrorKind::Aborted);
    EXPECT_FALSE(client.Abort(heldId));

    // Aborted from inside its first fragment while the rest is still to come.
    Outcome streamed;
    int fragments = 0;
    // Captured by reference, because Send returns the id after the callback has been built.
    // Fragments are delivered while pumping, so the id is set by the time the callback uses it.
    http::RequestId streamId = 0;
    auto request = MakeRequest(http::Method::Get, server.Url("/trickle"), streamed);
    // Half of the 1000-byte first chunk, so a second fragment may already be waiting when the
    // first one aborts. It has to be dropped, which is why the count must stay at 1.
    request.streamFragmentSize = 500;
    request.onStream = [&](const http::Response&, std::span<const uint8_t>) {
        ++fragments;
        EXPECT_TRUE(client.Abort(streamId));
    };
    streamId = client.Send(std::move(request));
    ASSERT_TRUE(PumpUntil(client, [&] { return streamed.done(); }));
    server.Release();
    // The server is done with the reply: whatever rest it sent has been sent.
    ASSERT_TRUE(PumpUntil(client, [&] { return trickleEnded.load(); }));
    // One more round, so that a fragment or completion still in the pipeline would show up in the
    // counts.
    client.Pump();
    EXPECT_EQ(fragments, 1);
    EXPECT_EQ(streamed.completions, 1);
    EXPECT_EQ(streamed.response.state, http::RequestState::Aborted);
    EXPECT_EQ(client.outstanding(), 0u);
}

TEST_F(HttpClientTest, ShutdownGivesEveryOutstandingRequestOneAbortedCompletion) {
    // Held by pointer so that the test can destroy the client at a chosen point and look at the
    // outcomes afterwards.
    auto client = std::make_unique<http::HttpClient>();
    // Created at full size: the callbacks point into the vector, and growing it later would move
    // the outcomes away from them.
    std::vector<Outcome> outs(4);
    for (auto& out : outs) client->Send(MakeRequest(http::Method::Get, server.Url("/hang"), out));
    // One arrival is enough. Requests that are running and requests that still wait count alike as
    // outstanding, and both kinds must be completed.
    ASSERT_TRUE(PumpUntil(*client, [&] { return hangHits >= 1; }));
    EXPECT_EQ(client->outstanding(), 4u);
    client.reset();  // shuts down
    for (const auto& out : outs) {
        EXPECT_EQ(out.completions, 1);
        EXPECT_EQ(out.response.state, http::RequestState::Aborted);
        // Nothing pumps after the reset, so the completions were delivered on this thread before
        // the destructor returned.
        EXPECT_EQ(out.threads, std::vector<std::thread::id>{mainThread});
    }

    // A request sent after shutdown is answered at once, without being sent.
    http::HttpClient closed;
    closed.Shutdown();
    // A second shutdown must do no harm.
    closed.Shutdown();
    Outcome late;
    // The id 0 marks a request that was not accepted. Its completion has already run when Send
    // returns, so no Pump is needed.
    EXPECT_EQ(closed.Send(MakeRequest(http::Method::Get, server.Url("/hello"), late)), 0);
    EXPECT_EQ(late.completions, 1);
    EXPECT_EQ(late.response.state, http::RequestState::Aborted);
}

TEST_F(HttpClientTest, AtMostMaxConnectionsRunAtOnceAndTheRestFollow) {
    http::HttpClient::Options options;
    // With a single connection, the held request keeps the second one waiting.
    options.maxConnections = 1;
    http::HttpClient client(options);
    Outcome first, second;
    client.Send(MakeRequest(http::Method::Get, server.Url("/hang"), first));
    client.Send(MakeRequest(http::Method::Get, server.Url("/hello"), second));
    ASSERT_TRUE(PumpUntil(client, [&] { return hangHits > 0; }));  // the server holds the first
    client.Pump();
    EXPECT_FALSE(second.done());  // waits for the one running transfer
    server.Release();
    ASSERT_TRUE(PumpUntil(client, [&] { return first.done() && second.done(); }));
    // The server heard the second request only after it had answered the first.
    EXPECT_EQ(ServedSoFar(), (std::vector<std::string>{"hang answered", "hello"}));
    EXPECT_EQ(first.response.BodyText(), "late");
    EXPECT_EQ(second.response.statusCode, 200);
}

TEST_F(HttpClientTest, PerformRunsABlockingRequestOnAWorkerThread) {
    http::HttpClient client;
    http::Response ok, refused;
    std::thread worker([&] {
        http::Request r;
        r.url = server.Url("/hello");
        // Returns the response directly: no callback is set and nobody pumps the client in this
        // test.
        ok = client.Perform(r);
        // The same request object is used again with just the address changed.
        r.url = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/";
        refused = client.Perform(r);
    });
    // Joining first makes both responses, written by the worker, ready to be read here.
    worker.join();
    EXPECT_EQ(ok.state, http::RequestState::Finished);
    EXPECT_EQ(ok.BodyText(), std::string("hi\0there", 8));
    EXPECT_EQ(refused.error, http::ErrorKind::ConnectionRefused);
}

class HttpClientEngineTest : public noxtest::EngineTest {};

TEST_F(HttpClientEngineTest, TheFrameLoopPumpsTheClientUntilItIsShutDown) {
    noxtest::LoopbackHttpServer server;
    server.server().Get("/x", [](const httplib::Request&, httplib::Response& res) { res.set_content("frame", "text/plain"); });
    server.Start();

    // Given an engine, the client is pumped by its frames, so this test does not call Pump itself.
    auto client = std::make_unique<http::HttpClient>(http::HttpClient::Options{}, engine.get());
    Outcome out;
    client->Send(MakeRequest(http::Method::Get, server.Url("/x"), out));
    ASSERT_TRUE(RunFramesUntil([&] { return out.done(); }));
    EXPECT_EQ(out.response.BodyText(), "frame");
    EXPECT_EQ(out.threads, std::vector<std::thread::id>{std::this_thread::get_id()});

    client.reset();  // removes its frame hook
    // Further frames must run without calling into the client that has just been destroyed.
    Frames(2);
}

}  // namespace
