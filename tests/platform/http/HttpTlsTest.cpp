// TLS of the HTTP client against an HTTPS server on loopback whose self-signed certificate is
// made by the test (for the address 127.0.0.1 only): the system's store does not trust it, the
// CA file setting does, and a host name the certificate does not name is refused.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/http/HttpClient.h"
#include "support/EngineFixture.h"
#include "support/LoopbackHttpServer.h"
#include "support/SelfSignedCert.h"

using namespace std::chrono_literals;

namespace {

using noxtest::SelfSigned;

class HttpTlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = noxtest::MakeTempDir("noxtls");
        caFile = dir / "ca.pem";
        identity.WritePem(caFile);
        server = std::make_unique<noxtest::LoopbackHttpServer>(std::make_unique<httplib::SSLServer>(identity.cert, identity.key));
        server->server().Get("/secret", [this](const httplib::Request& req, httplib::Response& res) {
            seenVersion = req.version;
            res.set_content("sealed", "text/plain");
        });
        server->Start();
    }
    void TearDown() override {
        server.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    http::Response Get(http::HttpClient& client, const std::string& url) {
        http::Response result;
        bool done = false;
        http::Request r;
        r.url = url;
        r.onComplete = [&](http::RequestId, const http::Response& response) {
            result = response;
            done = true;
        };
        client.Send(std::move(r));
        EXPECT_TRUE(noxtest::PollUntil([&] { return done; }, [&] { client.Pump(); }, 5s, 2ms));
        return result;
    }

    std::string Url(const std::string& host) const {
        return "https://" + host + ":" + std::to_string(server->port()) + "/secret";
    }

    SelfSigned identity;
    std::filesystem::path dir, caFile;
    std::unique_ptr<noxtest::LoopbackHttpServer> server;
    std::string seenVersion;  // written by the server's thread before it replies
};

TEST_F(HttpTlsTest, UntrustedCertificateFailsWithATlsError) {
    http::HttpClient client;
    auto r = Get(client, Url("127.0.0.1"));
    EXPECT_EQ(r.state, http::RequestState::Error);
    EXPECT_EQ(r.error, http::ErrorKind::Tls) << r.errorText;
    EXPECT_FALSE(r.errorText.empty());
    EXPECT_EQ(r.statusCode, 0);

    // A CA file that cannot be read adds nothing and turns nothing off.
    http::HttpClient::Options options;
    options.caFile = (dir / "missing.pem").string();
    http::HttpClient withMissingFile(options);
    EXPECT_EQ(Get(withMissingFile, Url("127.0.0.1")).error, http::ErrorKind::Tls);
}

TEST_F(HttpTlsTest, CaFileAddsTrustAndHostNamesAreStillChecked) {
    http::HttpClient::Options options;
    options.caFile = caFile.string();
    http::HttpClient client(options);
    auto ok = Get(client, Url("127.0.0.1"));
    EXPECT_EQ(ok.state, http::RequestState::Finished) << ok.errorText;
    EXPECT_EQ(ok.statusCode, 200);
    EXPECT_EQ(ok.BodyText(), "sealed");

    // Same server and trust, but a name the certificate does not carry.
    auto wrongName = Get(client, Url("localhost"));
    EXPECT_EQ(wrongName.state, http::RequestState::Error);
    EXPECT_EQ(wrongName.error, http::ErrorKind::Tls) << wrongName.errorText;

    // The blocking form uses the same trust.
    http::Request r;
    r.url = Url("127.0.0.1");
    EXPECT_EQ(client.Perform(r).BodyText(), "sealed");
}

TEST_F(HttpTlsTest, BlockingPerformWithoutAClientReadsTheCaFileAndCanSpeakHttp10) {
    http::Request r;
    r.url = Url("127.0.0.1");
    http::HttpClient::Options plain;
    EXPECT_EQ(http::HttpClient::Perform(r, plain).error, http::ErrorKind::Tls);

    http::HttpClient::Options trusting;
    trusting.caFile = caFile.string();
    auto ok = http::HttpClient::Perform(r, trusting);
    EXPECT_EQ(ok.BodyText(), "sealed") << ok.errorText;
    EXPECT_EQ(seenVersion, "HTTP/1.1");

    r.http10 = true;
    EXPECT_EQ(http::HttpClient::Perform(r, trusting).BodyText(), "sealed");
    EXPECT_EQ(seenVersion, "HTTP/1.0");

    r.url = Url("localhost");
    EXPECT_EQ(http::HttpClient::Perform(r, trusting).error, http::ErrorKind::Tls);
}

class HttpTlsLogTest : public noxtest::EngineTest {};

TEST_F(HttpTlsLogTest, UnreadableCaFileIsLogged) {
    http::HttpClient::Options options;
    options.caFile = (root / "missing.pem").string();
    http::HttpClient client(options);
    EXPECT_EQ(CountLog(engine::LogType::Error), 1);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "http: cannot read the CA file " + options.caFile));
    EXPECT_NE(log.at(0).message.find("missing.pem"), std::string::npos);
}

}  // namespace
