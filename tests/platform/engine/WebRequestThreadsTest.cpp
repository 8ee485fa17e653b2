// The engine's web request against a loopback server: the form arrives URL-encoded, error
// statuses keep their body, a refused connection is a connection error.
#include <gtest/gtest.h>

#include "platform/engine/WebRequest.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/GameObject.h"
#include "support/EngineFixture.h"
#include "support/LoopbackHttpServer.h"

namespace noxtest {
namespace {

using engine::WebRequest;

// Each test runs its own routine on a host object, so a request is driven by frames as engine code
// would drive it. SendAndWait must be over before a test reads the result.
class WebRequestThreadsTest : public EngineTest {
protected:
    class Host : public engine::Component {};

    // Sends the request from a routine and runs frames until the routine has ended.
    void SendAndWait(const std::shared_ptr<WebRequest>& request) {
        auto* host = engine::GameObject::Create("host")->AddComponent<Host>();
        auto ended = std::make_shared<bool>(false);
        // The lambda captures nothing and takes both pointers as parameters. A coroutine copies
        // its parameters into its frame, while captures would stay in the closure, a temporary
        // that is gone before the routine resumes.
        host->StartRoutine([](std::shared_ptr<WebRequest> r, std::shared_ptr<bool> flag) -> engine::Routine {
            engine::Routine send = r->Send();
            co_await send;
            *flag = true;
        }(request, ended));
        // ASSERT_TRUE returns from this helper only, so after a timeout the calling test still
        // goes on to its own checks.
        ASSERT_TRUE(RunFramesUntil([&] { return *ended; }));
        EXPECT_TRUE(request->isDone());
    }
};

TEST_F(WebRequestThreadsTest, PostsTheFormAndReadsTheReply) {
    LoopbackHttpServer server;
    std::string seen;
    server.server().Post("/ok", [&](const httplib::Request& req, httplib::Response& res) {
        seen = req.body;
        res.set_content("fine", "text/plain");
    });
    server.server().Post("/bad", [](const httplib::Request&, httplib::Response& res) {
        res.status = 400;
        res.set_content("why", "text/plain");
    });
    server.Start();

    auto ok = WebRequest::PostForm(server.Url("/ok"), {{"a b", "x&y=z"}}, 5);
    SendAndWait(ok);
    EXPECT_EQ(ok->result(), WebRequest::Result::Success);
    EXPECT_EQ(ok->responseCode(), 200);
    EXPECT_EQ(ok->text(), "fine");
    // Reserved characters are escaped in key and value alike, with a space as %20 and not as a
    // plus. The single bare = is the separator between them.
    EXPECT_EQ(seen, "a%20b=x%26y%3Dz");

    auto bad = WebRequest::PostForm(server.Url("/bad"), {}, 5);
    SendAndWait(bad);
    EXPECT_EQ(bad->result(), WebRequest::Result::ProtocolError);
    EXPECT_EQ(bad->responseCode(), 400);
    EXPECT_EQ(bad->text(), "why");
    EXPECT_FALSE(bad->error().empty());
}

TEST_F(WebRequestThreadsTest, RefusedConnectionIsAConnectionError) {
    // The test relies on nothing listening on port 9 of the loopback address. With no reply there
    // is no status, hence code 0.
    auto request = WebRequest::PostForm("http://127.0.0.1:9/", {{"k", "v"}}, 5);
    SendAndWait(request);
    EXPECT_EQ(request->result(), WebRequest::Result::ConnectionError);
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_FALSE(request->error().empty());
}

}  // namespace
}  // namespace noxtest
