// The signed payload of a publisher request: layout, order, escaping, collisions and what the
// log may show.
#include <gtest/gtest.h>

#include "core/data/Json.h"
#include "core/text/MessageDigest.h"
#include "sdk/publisher/PublisherFixture.h"
#include "sdk/publisher/SDKCore.h"
#include "sdk/publisher/SdkRequests.h"

namespace noxtest {
namespace {

using Quillon::Dict;
using Quillon::SdkRequests;

class SdkRequestPayloadTest : public PublisherTest {
protected:
    void SetUp() override {
        PublisherTest::SetUp();
        SetLauncherValue("key_accountId", "acc-1");
        SetLauncherValue("key_token", "tok-SECRET");
        SetLauncherValue("key_deviceId", "dev-SECRET");
        SetLauncherValue("channel", "ch-7");
        Quillon::SDKCore::Instance()->Init(kTestPackage);
        Quillon::SDKCore::Instance()->SelectGameServer("s1", "North");
        Quillon::SDKCore::Instance()->CreateGameRole("r9", "Ann");
        log.clear();
    }
    static std::string CustomerId() { return VelaUtils::MessageDigest::Md5Hex(std::string(kTestPackage) + "dev-SECRET"); }
};

TEST_F(SdkRequestPayloadTest, OpenServerPayloadIsSortedSignedAndExact) {
    std::string error;
    auto json = SdkRequests::TrackingOpenServer(7)->BuildPayload(&error);
    ASSERT_TRUE(json) << error;

    const std::string customer = CustomerId();
    const std::string os = "Android OS 12 / API-31";
    const std::string signing =
        "accountId=acc-1&appVersionCode=1.0.0&appVersionName=1.0.0&channel=ch-7&countryCode=US&customerId=" + customer +
        "&deviceIdentifier=" + os + "&deviceType=Headless Device&event=tracking-open-server&imei=dev-SECRET"
        "&language=English&level=7&mac=00-11-22-33-44-55&model=Headless Device&package=com.vantor.pc&platform=pc"
        "&roleId=r9&roleName=Ann&screenSize=1280x720&serverId=s1&serverName=North&sysVersionCode=" + os +
        "&sysVersionName=" + os + "&time=1767225600&token=tok-SECRET&versionType=quillon";
    const std::string signature = VelaUtils::MessageDigest::Md5Hex(signing + kTestApiKey);
    const std::string golden =
        R"({"accountId":"acc-1","appVersionCode":"1.0.0","appVersionName":"1.0.0","channel":"ch-7","countryCode":"US",)"
        R"("customerId":")" + customer + R"(","deviceIdentifier":")" + os + R"(","deviceType":"Headless Device",)"
        R"("event":"tracking-open-server","imei":"dev-SECRET","language":"English","level":"7",)"
        R"("mac":"00-11-22-33-44-55","model":"Headless Device","package":"com.vantor.pc","platform":"pc",)"
        R"("roleId":"r9","roleName":"Ann","screenSize":"1280x720","serverId":"s1","serverName":"North",)"
        R"("sysVersionCode":")" + os + R"(","sysVersionName":")" + os + R"(","time":"1767225600",)"
        R"("token":"tok-SECRET","versionType":"quillon","signature":")" + signature + R"("})";
    EXPECT_EQ(*json, golden);
}

TEST_F(SdkRequestPayloadTest, CallerTimeAndTokenAreKept) {
    auto json = SdkRequests::Create("tracking-open", Dict{{"time", "42"}, {"token", "mine"}})->BuildPayload();
    ASSERT_TRUE(json);
    auto tree = VelaJson::Json::ToObject(*json);
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->Get("time")->ToString(), "42");
    EXPECT_EQ(tree->Get("token")->ToString(), "mine");
}

TEST_F(SdkRequestPayloadTest, ReservedCallerKeysFailNamingTheKey) {
    for (const char* key : {"event", "imei", "mac", "customerId", "model", "screenSize"}) {
        std::string error;
        auto json = SdkRequests::Create("tracking-open", Dict{{key, "x"}})->BuildPayload(&error);
        EXPECT_FALSE(json) << key;
        EXPECT_NE(error.find(std::string("\"") + key + "\""), std::string::npos) << error;
    }
}

TEST_F(SdkRequestPayloadTest, ValuesAreEscapedAsJsonAndSignedRaw) {
    const std::string raw = "a\"b\\c\n\x01}\",\"event\":\"x";
    auto json = SdkRequests::Feedback(raw)->BuildPayload();
    ASSERT_TRUE(json);
    auto tree = VelaJson::Json::ToObject(*json);
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->Get("area")->ToString(), raw);
    EXPECT_EQ(tree->Get("event")->ToString(), "feedback");
    EXPECT_EQ(tree->GetKeys()->size(), 27u);  // area, event, 8 common, 16 device keys, signature

    std::string signing;
    const auto keys = tree->GetKeys().value_or(std::vector<std::string>{});
    for (const auto& key : keys) {
        if (key == "signature") continue;
        signing += (signing.empty() ? "" : "&") + key + "=" + tree->Get(key)->ToString();
    }
    EXPECT_EQ(tree->Get("signature")->ToString(), VelaUtils::MessageDigest::Md5Hex(signing + kTestApiKey));
}

TEST_F(SdkRequestPayloadTest, NoLogLineHoldsSecrets) {
    SdkRequests::TrackingOpen()->BuildPayload();
    SdkRequests::TrackingOpen()->CreateWebRequest();
    ASSERT_TRUE(AnyLogHolds("param: "));
    ASSERT_TRUE(AnyLogHolds("Request-params: "));
    for (const std::string& secret : {std::string("tok-SECRET"), std::string("dev-SECRET"), std::string("00-11-22-33-44-55"),
                                      CustomerId(), std::string(kTestApiKey)})
        EXPECT_FALSE(AnyLogHolds(secret)) << secret;
}

TEST(SdkRequestsText, DictToStringOfNoEntryAndTwo) {
    EXPECT_EQ(SdkRequests::DictToString({}), "{}");
    EXPECT_EQ(SdkRequests::DictToString({{"a", "1"}, {"b", "x y"}}), "{ a:1  b:x y }");
}

}  // namespace
}  // namespace noxtest
