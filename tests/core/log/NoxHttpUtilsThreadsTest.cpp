// The log's blocking HTTP requests against real services on loopback: failures told from
// replies, and HTTPS that verifies the server and speaks HTTP/1.0.
#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>

#include "LogFixture.h"
#include "core/log/NoxHttpUtils.h"
#include "support/SelfSignedCert.h"

namespace {

using Ext::Monitor::Utils::NoxHttpUtils;

// Fixture for the plain HTTP cases. The upload service starts listening while the fixture is
// constructed, so its URL is usable from the first line of a test.
class NoxHttpUtilsThreads : public logtest::LogTest {
protected:
    logtest::UploadService service;
};

TEST_F(NoxHttpUtilsThreads, BlockingRequestsTellFailuresFromReplies) {
    EXPECT_EQ(NoxHttpUtils::GetParam(nullptr), "");
    StringPairs params;
    EXPECT_EQ(NoxHttpUtils::GetParam(&params), "");
    // Pairs come out in the order they were set, not sorted, and the space in the value is left
    // unescaped.
    params.Set("b", "2");
    params.Set("a", "x y");
    EXPECT_EQ(NoxHttpUtils::GetParam(&params), "b=2&a=x y");

    EXPECT_EQ(NoxHttpUtils::TryHttpPosReq(service.Url(), "body"), std::optional<std::string>("ok"));
    // A status outside 2xx counts as a failure, even though this reply also carries the body "ok".
    service.FailNext(1, 404);
    EXPECT_EQ(NoxHttpUtils::TryHttpPosReq(service.Url(), "body"), std::nullopt);
    // HttpPosReq reports a failed connection as an empty string, so only TryHttpPosReq can tell a
    // failure from an empty reply.
    EXPECT_EQ(NoxHttpUtils::HttpPosReq("http://127.0.0.1:1/log", "body"), "");
    EXPECT_EQ(NoxHttpUtils::HttpReq("not a url"), "");
    EXPECT_EQ(service.body(0), "body");
}

TEST(NoxHttpUtilsTlsTest, HttpsPostsVerifyTheServerAndGoAsHttp10) {
    noxtest::SelfSigned identity;
    auto dir = noxtest::MakeTempDir("noxlogtls");
    identity.WritePem(dir / "ca.pem");
    noxtest::LoopbackHttpServer server(std::make_unique<httplib::SSLServer>(identity.cert, identity.key));
    std::mutex mutex;
    std::vector<std::string> versions;
    server.server().Post("/log", [&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex);
        versions.push_back(req.version);
        res.set_content("got:" + req.body, "text/plain");
    });
    server.Start();
    // The upper-case scheme checks that HTTPS is recognised whatever its case.
    const std::string url = "HTTPS://127.0.0.1:" + std::to_string(server.port()) + "/log";

    EXPECT_EQ(NoxHttpUtils::TryHttpPosReq(url, "x"), std::nullopt);  // not trusted yet
    http::ClientOptions trusting;
    trusting.caFile = (dir / "ca.pem").string();
    // The options are static state shared by later requests, so they are reset below before the
    // certificate file they name is deleted.
    NoxHttpUtils::SetOptions(trusting);
    EXPECT_EQ(NoxHttpUtils::HttpPosReq(url, "x"), "got:x");
    // Same port and trusted certificate, but another host name, and the post fails.
    EXPECT_EQ(NoxHttpUtils::HttpPosReq("https://localhost:" + std::to_string(server.port()) + "/log", "x"), "");
    NoxHttpUtils::SetOptions({});
    server.Stop();
    std::lock_guard lock(mutex);
    // One entry means that only the "got:x" post reached the handler; the untrusted one and the
    // localhost one did not.
    EXPECT_EQ(versions, (std::vector<std::string>{"HTTP/1.0"}));
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace
