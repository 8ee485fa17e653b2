// The session core against the loopback endpoint: the install flag over two starts, the
// level-up events and milestones, the role state, feedback links and the launcher values.
#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "sdk/publisher/PublisherFixture.h"
#include "sdk/publisher/QuillonSDK.h"
#include "sdk/publisher/SDKCore.h"
#include "sdk/publisher/SdkRequests.h"

namespace noxtest {
namespace {

using Quillon::QuillonSDK;
using Quillon::SDKCore;

class SDKCoreThreadsTest : public PublisherTest {
protected:
    // A new process: the core's state goes, the stored settings stay.
    void Restart() {
        SDKCore::Clear();
        Quillon::OnlineHeartbeat::Instance()->Clear();
    }
    bool WaitForEvent(const std::string& event, size_t n = 1) {
        return RunFramesUntil([&] { return Publisher().Count(event) >= n; });
    }
    bool WaitForCustom(const std::string& name, size_t n = 1) {
        return RunFramesUntil([&] { return Publisher().CustomEvents(name).size() >= n; });
    }
    // Lets replies in flight arrive, so a count is final.
    void Settle() {
        for (int i = 0; i < 5; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            Frames(2);
        }
    }
};

TEST_F(SDKCoreThreadsTest, InstallReportedUntilItSucceeds) {
    Publisher().Answer("tracking-install", 500, FakePublisher::Encode(R"({"resultCode":500,"message":"busy"})"));
    QuillonSDK::Init(kTestPackage);
    ASSERT_TRUE(WaitForEvent("tracking-install"));
    ASSERT_TRUE(WaitForCustom("first_open"));
    Settle();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("isInstall", 0), 0);
    EXPECT_EQ(Publisher().CustomEvents("first_open")[0].params["data"], "{ first_open:first_open }");

    Restart();
    Publisher().Answer("tracking-install", 200, FakePublisher::Encode(R"({"resultCode":200,"data":{}})"));
    QuillonSDK::Init(kTestPackage);
    ASSERT_TRUE(WaitForEvent("tracking-install", 2));
    ASSERT_TRUE(WaitForCustom("first_open", 2));
    ASSERT_TRUE(RunFramesUntil([] { return engine::PlayerPrefs::GetInt("isInstall", 0) == 1; }));

    Restart();
    QuillonSDK::Init(kTestPackage);
    ASSERT_TRUE(WaitForEvent("tracking-open"));
    Settle();
    EXPECT_EQ(Publisher().Count("tracking-install"), 2u);
    EXPECT_EQ(Publisher().CustomEvents("first_open").size(), 2u);
    EXPECT_EQ(Publisher().badRequests(), 0);
    EXPECT_TRUE(HasLog(engine::LogType::Log, "packagName: com.vantor.pc"));
}

TEST_F(SDKCoreThreadsTest, LevelUpsSendMilestonesOnlyForListedLevels) {
    Publisher();
    QuillonSDK::RoleLevelUpgrade(4);
    ASSERT_TRUE(WaitForCustom("roleLevelUpgrade"));
    // Before any server or role call the four state values are empty.
    EXPECT_EQ(Publisher().CustomEvents("roleLevelUpgrade")[0].params["data"],
              "{ af_param_1:  af_param_2:  af_param_3:  af_param_4:  af_param_5:4 }");

    QuillonSDK::SelectGameServer("s1", "North");
    QuillonSDK::CreateGameRole("r1", "Ann");
    QuillonSDK::RoleLevelUpgrade(40);
    QuillonSDK::RoleLevelUpgrade(41);
    ASSERT_TRUE(WaitForCustom("roleLevelUpgrade", 3));
    ASSERT_TRUE(WaitForCustom("roleLevel40"));
    Settle();
    EXPECT_EQ(Publisher().CustomEvents("roleLevel40")[0].params["data"],
              "{ af_param_1:s1  af_param_2:North  af_param_3:r1  af_param_4:Ann  af_param_5:40 }");
    EXPECT_TRUE(Publisher().CustomEvents("roleLevel41").empty());
    EXPECT_TRUE(Publisher().CustomEvents("roleLevel4").empty());
    EXPECT_EQ(Publisher().CustomEvents("selectServer")[0].params["data"], "{ af_param_1:s1  af_param_2:North }");
    EXPECT_EQ(Publisher().Count("tracking-server"), 1u);
    EXPECT_EQ(Publisher().Count("tracking-role"), 1u);
}

TEST_F(SDKCoreThreadsTest, EnterGameOverwritesTheRole) {
    Publisher();
    QuillonSDK::CreateGameRole("r1", "Ann");
    QuillonSDK::EnterGame("r2", "Bea", 3);
    ASSERT_TRUE(WaitForEvent("tracking-open-server"));
    auto hit = Publisher().HitsOf("tracking-open-server")[0];
    EXPECT_EQ(hit.params["roleId"], "r2");
    EXPECT_EQ(hit.params["roleName"], "Bea");
    EXPECT_EQ(hit.params["level"], "3");
    EXPECT_EQ(SDKCore::Instance()->GetRoleId(), "r2");
}

TEST_F(SDKCoreThreadsTest, FeedbackOpensOnlyAnHttpLinkFromASuccess) {
    struct Case {
        const char* name;
        int status;
        std::string reply;
        std::vector<std::string> opened;
    };
    const Case cases[] = {
        {"failure", 500, R"({"resultCode":500,"message":"no","data":{"url":"https://help.example/a"}})", {}},
        {"https", 200, R"({"resultCode":200,"data":{"url":"https://help.example/a"}})", {"https://help.example/a"}},
        {"file", 200, R"({"resultCode":200,"data":{"url":"file:///etc/passwd"}})", {}},
        {"no url", 200, R"({"resultCode":200,"data":{}})", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine->device().openedURLs.clear();
        Publisher().Answer("feedback", c.status, FakePublisher::Encode(c.reply));
        const size_t before = Publisher().Count("feedback");
        QuillonSDK::Feedback("north");
        ASSERT_TRUE(WaitForEvent("feedback", before + 1));
        Settle();
        EXPECT_EQ(engine::Application::openedURLs(), c.opened);
    }
}

TEST_F(SDKCoreThreadsTest, TokenAndAccountIdAreReadAgainWhileEmpty) {
    QuillonSDK::Init(kTestPackage);
    EXPECT_EQ(QuillonSDK::GetToken(), "");
    EXPECT_EQ(QuillonSDK::GetAccountId(), "");
    SetLauncherValue("key_token", "tok-1");
    SetLauncherValue("key_accountId", "acc-1");
    EXPECT_EQ(QuillonSDK::GetToken(), "tok-1");
    EXPECT_EQ(QuillonSDK::GetAccountId(), "acc-1");
    SetLauncherValue("key_token", "tok-2");
    EXPECT_EQ(QuillonSDK::GetToken(), "tok-1");  // cached once found
}

TEST_F(SDKCoreThreadsTest, IpcReplyHandlerStoresDataJson) {
    SDKCore* core = SDKCore::Instance();
    auto ipc = Quillon::SdkRequests::Create("ipc", std::nullopt);
    auto other = Quillon::SdkRequests::Create("tracking-open", std::nullopt);
    core->defaultCallback(*other, Quillon::SdkRequest::RequestResult::SUCCESS, R"({"data":{"json":{"a":1}}})");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("IPC_JSON_DATA"));
    core->defaultCallback(*ipc, Quillon::SdkRequest::RequestResult::SUCCESS, R"({"data":{}})");
    EXPECT_TRUE(HasLog(engine::LogType::Log, "JSON is null"));
    core->defaultCallback(*ipc, Quillon::SdkRequest::RequestResult::SUCCESS, R"({"data":{"json":{"a":1}}})");
    EXPECT_EQ(engine::PlayerPrefs::GetString("IPC_JSON_DATA"), R"({"a":1})");
}

}  // namespace
}  // namespace noxtest
