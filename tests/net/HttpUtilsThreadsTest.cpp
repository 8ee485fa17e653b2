// Simple HTTP requests through the shared client against a real server on loopback. Replies
// take real time, so the tests run frames (the client is pumped at the start of each) with
// short pauses, bounded by a deadline.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "net/HttpClientMgr.h"
#include "net/HttpUtils.h"
#include "net/WebTools.h"
#include "LoopbackPeer.h"
#include "support/EngineFixture.h"
#include "support/LoopbackHttpServer.h"

namespace {

using VelaNet::HttpErrorCode;
using VelaNet::HttpUtils;
using VelaCommon::HTTP::WebTools;

// Collects the outcome of one request. The lambda from Callback holds a pointer to this object, so
// an Answer must stay at its address for as long as a callback can still come. A further callback
// overwrites ok, code and text but raises calls, which is why tests check the count as well as the
// values.
struct Answer {
    int calls = 0;
    bool ok = false;
    int32_t code = 0;
    std::string text;
    VelaNet::HttpResult Callback() {
        return [this](bool o, int32_t c, const std::string& t) {
            ++calls;
            ok = o;
            code = c;
            text = t;
        };
    }
};

// Binding to port 0 lets the system choose a free port, getsockname reads the choice back, and
// close gives it up. The socket never listens, so a connect made soon afterwards is refused rather
// than left waiting.
int ClosedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

// Gives each test a fresh client and its own server. Routes are registered before the server
// starts, and their handlers run on the server's side while the test runs frames.
class HttpUtilsThreads : public noxtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        VelaNet::HttpClientMgr::Initilize();
        auto& s = server.server();
        // The handler reads reply when the request arrives, so a test sets it before sending and
        // leaves it alone until the answer is in.
        s.Get("/text", [this](const httplib::Request&, httplib::Response& res) { res.set_content(reply, "text/plain"); });
        s.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            seenType = req.get_header_value("Content-Type");
            seenBody = req.body;
            res.set_content("posted:" + req.body, "text/plain");
        });
        s.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("boom", "text/plain");
        });
        // For requests that must still be outstanding when a time-out, a release of the client or
        // the end of the engine comes.
        s.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
            server.Hold();
            res.set_content("late", "text/plain");
        });
        server.Start();
    }
    void TearDown() override {
        // The client goes before the server, so a request still open ends through the client's
        // abort and not through a vanishing peer.
        VelaNet::HttpClientMgr::Release();
        server.Stop();
        EngineTest::TearDown();
    }

    // Returns false when the deadline passes without an answer. Tests wrap it in ASSERT_TRUE,
    // which ends the test body itself; an assertion in here would only leave this helper.
    bool WaitFor(const Answer& a) {
        if (!RunFramesUntil([&] { return a.calls > 0; })) return false;
        Frames(2);  // a second answer would show up here
        return true;
    }

    noxtest::LoopbackHttpServer server;
    std::string reply;
    std::string seenType, seenBody;  // written by the server's thread before it answers
};

TEST_F(HttpUtilsThreads, RepliesAreTrimmedStrippedOfBackslashNAndUnescaped) {
    struct Case {
        const char* body;
        const char* text;
    };
    // The second body reaches the client as a\nb\\nc with literal backslashes. Taking out both
    // backslash-n pairs leaves ab\c, because the first of the two adjacent backslashes belongs to
    // no pair. The empty body checks that a reply without content still counts as a success.
    for (Case c : {Case{"  {\"name\":\"\\u4e2d\"}\r\n", "{\"name\":\"\xe4\xb8\xad\"}"},
                   Case{"a\\nb\\\\nc", "ab\\c"},
                   Case{"\xe3\x80\x80 x \t", "x"},  // an ideographic space is white space too
                   Case{"", ""}}) {
        SCOPED_TRACE(c.body);
        reply = c.body;
        // A new Answer for each case: with a used one, calls would already be above zero and
        // WaitFor would not wait for the reply.
        Answer a;
        HttpUtils::HttpReq(server.Url("/text"), a.Callback());
        ASSERT_TRUE(WaitFor(a));
        EXPECT_EQ(a.calls, 1);
        EXPECT_TRUE(a.ok);
        // Despite its name this code accompanies a successful reply; ok is what separates success
        // from failure.
        EXPECT_EQ(a.code, HttpErrorCode::FinishError);
        EXPECT_EQ(a.text, c.text);
    }
}

TEST_F(HttpUtilsThreads, Unicode2StringDecodesEscapesOfEitherCase) {
    struct Case {
        const char* in;
        const char* out;
    };
    // The pair d83d, de00 gives 0x10000 + (0x3d << 10) + 0x200 = 0x1F600, four bytes in UTF-8. A
    // lone surrogate becomes U+FFFD and the text after it is kept. Escapes with fewer than four
    // hex digits stay as they are. In the last case the first backslash is plain text and the
    // second starts the escape.
    for (Case c : {Case{"\\u0041\\U0062", "Ab"}, Case{"x\\u4E2dy", "x\xe4\xb8\xad" "y"},
                   Case{"\\ud83d\\ude00", "\xf0\x9f\x98\x80"},  // a surrogate pair is one character
                   Case{"\\ud83d!", "\xef\xbf\xbd!"},          // a lone surrogate
                   Case{"\\u12", "\\u12"}, Case{"\\u12g4", "\\u12g4"}, Case{"\\\\u0041", "\\A"}}) {
        // Both entry points run through the same table, so a change to one that the other does not
        // follow fails here.
        EXPECT_EQ(HttpUtils::Unicode2String(c.in), c.out) << c.in;
        EXPECT_EQ(WebTools::Unicode2String(c.in), c.out) << c.in;
    }
}

TEST_F(HttpUtilsThreads, PostsSendTheirBodyAndTheJsonVariantItsContentType) {
    Answer plain, json, empty;
    HttpUtils::HttpPosReq(server.Url("/echo"), "a=1", plain.Callback());
    // Waiting first also makes seenType and seenBody readable, since the handler fills them before
    // it replies.
    ASSERT_TRUE(WaitFor(plain));
    EXPECT_EQ(plain.text, "posted:a=1");
    EXPECT_EQ(seenType, "application/x-www-form-urlencoded");

    HttpUtils::HttpPosReqJson(server.Url("/echo"), R"({"k":1})", json.Callback());
    ASSERT_TRUE(WaitFor(json));
    EXPECT_EQ(json.text, R"(posted:{"k":1})");
    EXPECT_EQ(seenType, "application/json");

    HttpUtils::HttpPosReq(server.Url("/echo"), empty.Callback());
    ASSERT_TRUE(WaitFor(empty));
    EXPECT_EQ(empty.text, "posted:");
    // The JSON post left its body in seenBody, so an empty value shows that this request arrived
    // and carried nothing.
    EXPECT_EQ(seenBody, "");
}

TEST_F(HttpUtilsThreads, FailuresCallBackOnceWithACodeThatTellsThemApart) {
    Answer status, refused;
    HttpUtils::HttpReq(server.Url("/fail"), status.Callback());
    ASSERT_TRUE(WaitFor(status));
    EXPECT_EQ(status.calls, 1);
    EXPECT_FALSE(status.ok);
    EXPECT_EQ(status.code, 500);  // the status itself, not a request state
    // The server sent "boom" with the 500; the body of a failed reply is not passed on.
    EXPECT_EQ(status.text, "");

    HttpUtils::HttpReq("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", refused.Callback());
    ASSERT_TRUE(WaitFor(refused));
    EXPECT_EQ(refused.calls, 1);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.code, HttpErrorCode::Error);
    // The number is checked beside the name, so renumbering the enumerator fails the test.
    EXPECT_EQ(refused.code, 100004);
}

// A connect phase that gets no answer (a listener whose accept queue is full) ends with the
// ConnectionTimedOut code, whether the client's connect time-out or the request's own overall
// time-out runs out first.
TEST_F(HttpUtilsThreads, UnansweredConnectEndsWithTheConnectionTimedOutCode) {
    nettest::UnansweringListener listener;
    if (!listener.ok()) GTEST_SKIP() << "this system completes every handshake";
    const std::string url = "http://127.0.0.1:" + std::to_string(listener.port()) + "/";
    const http::ClientOptions before = VelaNet::HttpClientMgr::Options();
    // Puts the options back on every way out, including an ASSERT that returns from the middle of
    // the loop.
    struct Restore {
        http::ClientOptions options;
        ~Restore() { VelaNet::HttpClientMgr::SetOptions(options); }
    } restore{before};

    struct Case {
        const char* name;
        double clientConnectTimeout;  // of the client made for the case
        std::function<void(VelaNet::HttpResult)> send;
    };
    // In each case a limit of 0.3 seconds is the one under test; in the second, the connect limit
    // of 30 seconds is far too long to run out first.
    const std::vector<Case> cases = {
        {"the client's connect time-out", 0.3, [&](VelaNet::HttpResult cb) { HttpUtils::HttpReq(url, std::move(cb)); }},
        {"the request's overall time-out", 30, [&](VelaNet::HttpResult cb) { WebTools::HttpReq(url, std::move(cb), 0.3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        http::ClientOptions options = before;
        options.connectTimeoutSeconds = c.clientConnectTimeout;
        // SetUp has already made a client, so it is released, and the options are set before
        // Initilize makes the next one with them.
        VelaNet::HttpClientMgr::Release();
        VelaNet::HttpClientMgr::SetOptions(options);
        VelaNet::HttpClientMgr::Initilize();
        Answer a;
        c.send(a.Callback());
        ASSERT_TRUE(WaitFor(a));
        EXPECT_EQ(a.calls, 1);
        EXPECT_FALSE(a.ok);
        EXPECT_EQ(a.code, HttpErrorCode::ConnectionTimedOut);
        EXPECT_EQ(a.code, 100006);
        EXPECT_EQ(a.text, "");
    }
}

TEST_F(HttpUtilsThreads, WebToolsTimesOutAndTreatsNullAsAFailedReply) {
    Answer late;
    // Here the connection is made and only the reply is missing, hence TimedOut (100007) and not
    // ConnectionTimedOut (100006).
    WebTools::HttpReq(server.Url("/hang"), late.Callback(), 0.3);
    ASSERT_TRUE(WaitFor(late));
    EXPECT_EQ(late.calls, 1);
    EXPECT_FALSE(late.ok);
    EXPECT_EQ(late.code, 100007);
    EXPECT_EQ(late.code, HttpErrorCode::TimedOut);
    EXPECT_EQ(late.text, "");

    reply = " null\n";
    Answer null, game;
    WebTools::HttpReq(server.Url("/text"), null.Callback(), 5);
    ASSERT_TRUE(WaitFor(null));
    EXPECT_FALSE(null.ok);
    // The exchange itself completed, so the code equals that of a success and only ok reports the
    // failure.
    EXPECT_EQ(null.code, HttpErrorCode::FinishError);
    EXPECT_EQ(null.text, "null");
    HttpUtils::HttpReq(server.Url("/text"), game.Callback());  // the game side takes it as text
    ASSERT_TRUE(WaitFor(game));
    EXPECT_TRUE(game.ok);

    Answer posted;
    WebTools::HttpPosReq(server.Url("/echo"), "b=2", posted.Callback(), 5);
    ASSERT_TRUE(WaitFor(posted));
    EXPECT_TRUE(posted.ok);
    EXPECT_EQ(posted.text, "posted:b=2");
}

TEST_F(HttpUtilsThreads, ReleaseAbortsWhatIsOutstandingWithTheAbortedCode) {
    Answer a;
    HttpUtils::HttpReq(server.Url("/hang"), a.Callback());
    // One frame pumps the client, so the release meets a request already handed to it.
    Frames(1);
    ASSERT_NE(VelaNet::HttpClientMgr::Client(), nullptr);
    VelaNet::HttpClientMgr::Release();
    server.Release();
    // No frame runs after Release, so the callback must have come from within that call.
    EXPECT_EQ(a.calls, 1);
    EXPECT_FALSE(a.ok);
    EXPECT_EQ(a.code, HttpErrorCode::Aborted);
    EXPECT_EQ(a.code, 100005);
    EXPECT_EQ(VelaNet::HttpClientMgr::Client(), nullptr);
    EXPECT_EQ(VelaNet::HttpClientMgr::Instance(), nullptr);

    // Without the client a request is answered at once as failed, and logged.
    Answer none;
    HttpUtils::HttpReq(server.Url("/text"), none.Callback());
    EXPECT_EQ(none.calls, 1);
    EXPECT_FALSE(none.ok);
    EXPECT_EQ(none.code, HttpErrorCode::Error);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "not sent: no HTTP client"));

    // Initilize makes a new client.
    VelaNet::HttpClientMgr::Initilize();
    reply = "again";
    Answer b;
    HttpUtils::HttpReq(server.Url("/text"), b.Callback());
    ASSERT_TRUE(WaitFor(b));
    EXPECT_EQ(b.text, "again");
}

TEST_F(HttpUtilsThreads, EngineGoingAwayAbortsOutstandingRequests) {
    Answer a;
    HttpUtils::HttpReq(server.Url("/hang"), a.Callback());
    // Nothing releases the client explicitly here; the abort has to follow from the engine's
    // destruction alone, again with no frame run afterwards.
    engine.reset();
    server.Release();
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(a.code, HttpErrorCode::Aborted);
}

}  // namespace
