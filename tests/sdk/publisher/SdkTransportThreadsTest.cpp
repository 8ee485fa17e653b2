// Requests against a loopback publisher endpoint that checks every signature: one outcome
// after START for every reply shape, collisions that send nothing, random field names.
#include <gtest/gtest.h>

#include <set>

#include "sdk/publisher/PublisherFixture.h"
#include "sdk/publisher/SdkHttp.h"
#include "sdk/publisher/SdkRequests.h"

namespace noxtest {
namespace {

using Quillon::Dict;
using Quillon::SdkRequest;
using Quillon::SdkRequests;
using Result = SdkRequest::RequestResult;

class SdkTransportThreadsTest : public PublisherTest {
protected:
    struct Outcome {
        Result result;
        std::string text;
    };

    // Starts the request and runs frames until it has reported more than START.
    std::vector<Outcome> Run(const std::shared_ptr<SdkRequest>& request) {
        auto outcomes = std::make_shared<std::vector<Outcome>>();
        request->SetCallback([outcomes](SdkRequest&, Result r, const std::string& t) { outcomes->push_back({r, t}); });
        request->Start();
        RunFramesUntil([&] { return outcomes->size() >= 2; });
        Frames(3);  // a second outcome would show here
        return *outcomes;
    }
};

TEST_F(SdkTransportThreadsTest, ReplyShapesGiveOneOutcomeAfterStart) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        Result result;
        std::string text;  // empty: only non-empty is required
    };
    const std::string accepted = R"({"resultCode":200,"data":{"x":1}})";
    const Case cases[] = {
        {"accepted", 200, FakePublisher::Encode(accepted), Result::SUCCESS, accepted},
        {"error with message", 500, FakePublisher::Encode(R"({"resultCode":500,"message":"bad area"})"), Result::FAILURE,
         "bad area"},
        {"reply not Base64", 200, "%%%", Result::FAILURE, "reply is not Base64 (3 bytes)"},
        {"reply not JSON", 200, FakePublisher::Encode("<html>"), Result::FAILURE, "reply is not a JSON object (6 bytes)"},
        {"error body not Base64", 502, "%%%", Result::FAILURE, ""},
        {"error without body", 404, "", Result::FAILURE, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Publisher().Answer("feedback", c.status, c.body);
        auto outcomes = Run(SdkRequests::Feedback("north"));
        ASSERT_EQ(outcomes.size(), 2u);
        EXPECT_EQ(outcomes[0].result, Result::START);
        EXPECT_EQ(outcomes[1].result, c.result);
        if (!c.text.empty()) EXPECT_EQ(outcomes[1].text, c.text);
        else EXPECT_FALSE(outcomes[1].text.empty());
    }
    EXPECT_EQ(Publisher().badRequests(), 0);
    EXPECT_EQ(Publisher().Count("feedback"), std::size(cases));
}

TEST_F(SdkTransportThreadsTest, NoEndpointIsAFailureWithTheTransportError) {
    auto outcomes = Run(SdkRequests::TrackingOpen());  // port 9: refused
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[1].result, Result::FAILURE);
    EXPECT_FALSE(outcomes[1].text.empty());
}

TEST_F(SdkTransportThreadsTest, CollidingKeyFailsAfterStartAndSendsNothing) {
    Publisher();
    auto outcomes = Run(SdkRequests::Create("tracking-open", Dict{{"imei", "x"}}));
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[0].result, Result::START);
    EXPECT_EQ(outcomes[1].result, Result::FAILURE);
    EXPECT_NE(outcomes[1].text.find("\"imei\""), std::string::npos);
    Frames(10);
    EXPECT_TRUE(Publisher().Hits().empty());
}

TEST_F(SdkTransportThreadsTest, ThrowingSuccessCallbackIsLoggedAndNotCalledAgain) {
    Publisher();
    int calls = 0;
    auto request = SdkRequests::TrackingOpen()->SetCallback([&](SdkRequest&, Result r, const std::string&) {
        ++calls;
        if (r == Result::SUCCESS) throw std::runtime_error("handler broke");
    });
    request->Start();
    ASSERT_TRUE(RunFramesUntil([&] { return calls >= 2; }));
    Frames(5);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "Request tracking-open, Error Response: handler broke"));
}

TEST_F(SdkTransportThreadsTest, FieldNamesAreShortAlphabetNamesThatDifferInOneFrame) {
    Publisher();
    for (int i = 0; i < 3; ++i) SdkRequests::TrackingOpen()->Start();
    ASSERT_TRUE(WaitForHits(3));
    std::set<std::string> names;
    const std::string alphabet = Quillon::SdkHttp::kAlphabet;
    for (const auto& hit : Publisher().Hits()) {
        EXPECT_GE(hit.fieldName.size(), 1u);
        EXPECT_LE(hit.fieldName.size(), 16u);
        EXPECT_EQ(hit.fieldName.find_first_not_of(alphabet), std::string::npos) << hit.fieldName;
        names.insert(hit.fieldName);
    }
    EXPECT_GE(names.size(), 2u);
    for (int i = 0; i < 2000; ++i) {
        size_t n = Quillon::SdkHttp::RandomFieldName().size();
        ASSERT_TRUE(n >= 1 && n <= 16) << n;
    }
}

TEST_F(SdkTransportThreadsTest, LoggedRequestAndReplyMaskSecrets) {
    SetLauncherValue("key_token", "tok-SECRET");
    Quillon::SDKCore::Instance()->Init(kTestPackage);
    Publisher().Answer("tracking-open", 200, FakePublisher::Encode(R"({"resultCode":200,"data":{},"token":"tok-SECRET"})"));
    auto outcomes = Run(SdkRequests::TrackingOpen());
    ASSERT_EQ(outcomes.size(), 2u);
    ASSERT_EQ(outcomes[1].result, Result::SUCCESS);
    EXPECT_NE(outcomes[1].text.find("tok-SECRET"), std::string::npos);  // the caller sees the reply as it is
    EXPECT_TRUE(AnyLogHolds("Request tracking-open, Response: "));
    EXPECT_FALSE(AnyLogHolds("tok-SECRET"));
    EXPECT_FALSE(AnyLogHolds(kTestApiKey));
}

}  // namespace
}  // namespace noxtest
