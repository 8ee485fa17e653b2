// The platform SDK bridge's entry and callback object: one set-up, the callback object across
// scene loads, the messages reaching the first listener, the stub off Android, and the game
// data encoder.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/NativeMessages.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/SceneManager.h"
#include "sdk/SDKFixture.h"
#include "sdk/lumet/LumetExtraGameData.h"
#include "sdk/lumet/LumetSDKForAndroid.h"
#include "sdk/lumet/LumetSDKForDefault.h"
#include "sdk/lumet/LumetSDKService.h"
#include "support/RecordingActivity.h"

namespace noxtest {
namespace {

using LumetSDK::LumetSDKService;

// Stores each event as "name|text" in one list, so a single comparison checks which event fired,
// what it carried and in what order.
class RecordingListener : public LumetSDK::Interface::ILumetSDKListener {
public:
    std::vector<std::string> events;
    void OnInitSuc(const std::string& j) override { events.push_back("OnInitSuc|" + j); }
    void OnLoginSuc(const std::string& j) override { events.push_back("OnLoginSuc|" + j); }
    void OnSwitchLogin(const std::string& j) override { events.push_back("OnSwitchLogin|" + j); }
    void OnLogout(const std::string& j) override { events.push_back("OnLogout|" + j); }
    void OnPush(const std::string& j) override { events.push_back("OnPush|" + j); }
    void OnPluginSuc(const std::string& j) override { events.push_back("OnPluginSuc|" + j); }
};

class LumetSDKServiceTest : public SDKTest {
protected:
    // Skips destroyed objects, which the engine may still list. Messages are addressed by object
    // name, so a second live object with this name would make the receiver ambiguous.
    int CallbackObjects() const {
        int n = 0;
        for (engine::GameObject* g : engine->AllObjects())
            n += !g->IsDestroyed() && g->name() == LumetSDKService::kCallbackObject;
        return n;
    }
    // Tests run Frames(1) after posting and before they look at the listener's events.
    static void Post(const std::string& method, const std::string& text) {
        engine::NativeMessages::Post(LumetSDKService::kCallbackObject, method, text);
    }
    RecordingActivity activity;
};

TEST_F(LumetSDKServiceTest, ASecondInitializeReturnsTheSameBridgeAndKeepsTheFirstListenerAndOneCallbackObject) {
    auto first = std::make_shared<RecordingListener>();
    auto second = std::make_shared<RecordingListener>();
    LumetSDKService::SDKPtr sdk = LumetSDKService::Initialize(first);
    ASSERT_NE(sdk, nullptr);
    // The pointer has the interface type, so the cast is what shows that the Android bridge was
    // chosen.
    EXPECT_NE(dynamic_cast<LumetSDK::Platform::LumetSDKForAndroid*>(sdk.get()), nullptr);
    // The second listener is ignored, not swapped in: the message posted further down must reach
    // only the first.
    EXPECT_EQ(LumetSDKService::Initialize(second), sdk);
    EXPECT_EQ(CallbackObjects(), 1);
    // The activity was read once, by the one set-up.
    EXPECT_EQ(activity.AllCalls().size(), 1u);

    // The new scene has no callback object of its own, so the one found after loading can only be
    // the survivor.
    engine::SceneManager::RegisterScene("next", R"({"objects":[{"name":"Other"}]})");
    engine::SceneManager::LoadScene("next");
    Frames(1);
    // ASSERT, because the next line dereferences what Find returns.
    ASSERT_EQ(CallbackObjects(), 1);
    EXPECT_TRUE(engine::GameObject::Find(LumetSDKService::kCallbackObject)->dontDestroyOnLoad());
    EXPECT_EQ(LumetSDKService::Initialize(second), sdk);

    Post("OnInlogS", "{\"token\":\"t\"}");
    Frames(1);
    EXPECT_EQ(first->events, (std::vector<std::string>{"OnLoginSuc|{\"token\":\"t\"}"}));
    EXPECT_TRUE(second->events.empty());
}

TEST_F(LumetSDKServiceTest, EachMessageReachesItsListenerEventWithTheTextUnchanged) {
    auto listener = std::make_shared<RecordingListener>();
    LumetSDKService::Initialize(listener);
    // Left is the message name, right the listener event. The two differ for login and logout:
    // OnInlogS raises OnLoginSuc and OnOutlog raises OnLogout.
    const std::vector<std::pair<std::string, std::string>> messages = {
        {"OnInitSuc", "OnInitSuc"}, {"OnInlogS", "OnLoginSuc"}, {"OnSwitchLogin", "OnSwitchLogin"},
        {"OnOutlog", "OnLogout"},   {"OnPush", "OnPush"},       {"OnPluginSuc", "OnPluginSuc"}};
    // Non-ASCII text and escaped quotes would expose any parsing and rewriting of the JSON on the
    // way.
    const std::string json = R"({"code":"0","msg":"中文 \"q\""})";
    std::vector<std::string> expected;
    for (const auto& [message, event] : messages) {
        // All messages are queued before the one frame below, so the comparison also requires
        // delivery in posting order.
        Post(message, json);
        expected.push_back(event + "|" + json);
    }
    Post("OnLoginSuc", json);  // the listener's name is not a message
    Frames(1);
    // Six entries for seven posts: the unknown name adds no event and leaves only a warning.
    EXPECT_EQ(listener->events, expected);
    EXPECT_TRUE(HasLog(engine::LogType::Warning, "answers OnLoginSuc"));
}

TEST_F(LumetSDKServiceTest, MessagesWithoutAListenerAreDroppedAndAnExistingCallbackObjectIsTakenOver) {
    // A callback object that a scene brought along, before any set-up.
    engine::GameObject* object = engine::GameObject::Create(LumetSDKService::kCallbackObject);
    auto* early = object->AddComponent<LumetSDKService>();
    Post("OnInlogS", "{}");
    Frames(1);
    // Adding the component does not make it the service's instance; Initialize does that.
    EXPECT_EQ(LumetSDKService::Instance(), nullptr);

    auto listener = std::make_shared<RecordingListener>();
    ASSERT_NE(LumetSDKService::Initialize(listener), nullptr);
    // Initialize finds the object by name and adopts its component instead of creating a second
    // one.
    EXPECT_EQ(LumetSDKService::Instance(), early);
    EXPECT_EQ(CallbackObjects(), 1);
    EXPECT_TRUE(object->dontDestroyOnLoad());
    Post("OnOutlog", "{}");
    Frames(1);
    // The early OnInlogS is absent, so a message that arrives before there is a listener is
    // dropped, not kept for later.
    EXPECT_EQ(listener->events, (std::vector<std::string>{"OnLogout|{}"}));

    // A listener that went away leaves the messages nowhere to go.
    listener.reset();
    Post("OnOutlog", "{}");
    Frames(1);
    // Covers both undeliverable messages, the one before set-up and the one after the listener was
    // released.
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

TEST_F(LumetSDKServiceTest, OffAndroidTheStubAnswersWithoutAnyPlatformCall) {
    for (engine::RuntimePlatform p : {engine::RuntimePlatform::WindowsPlayer, engine::RuntimePlatform::IPhonePlayer}) {
        ActAs(p);
        // On the second pass the service from the first is still there, and Initialize would hand
        // back its bridge. DestroyImmediate removes it at once, whereas a deferred destroy would
        // come too late for the call below.
        if (LumetSDKService* s = LumetSDKService::Instance()) engine::Object::DestroyImmediate(s->gameObject());
        activity.Clear();
        LumetSDKService::SDKPtr sdk = LumetSDKService::Initialize(std::make_shared<RecordingListener>());
        ASSERT_NE(dynamic_cast<LumetSDK::Platform::LumetSDKForDefault*>(sdk.get()), nullptr);
        EXPECT_EQ(sdk->init(), sdk.get());
        EXPECT_EQ(sdk->GetChannelID(), "99999");
        // Same scale as the Android bridge, where 80 percent gives 0.8, so this reads as a full
        // battery.
        EXPECT_EQ(sdk->GetBatteryLevel(), 1.0f);
        EXPECT_EQ(sdk->getNetWorkInfo(), "0");
        EXPECT_EQ(sdk->getAvailMemory(), "-1");
        EXPECT_EQ(sdk->getDeviceID(), "");
        EXPECT_EQ(sdk->GetCustomParam(), "");
        // Unlike the Android bridge without an activity, which answers false, the stub reports
        // permissions as granted, so callers that wait for them can go on.
        EXPECT_TRUE(sdk->requestPermissions());
        EXPECT_FALSE(sdk->Logout() || sdk->ShowAccountCenter() || sdk->SDKExit() || sdk->IsSupportLogout() ||
                     sdk->IsSupportExit() || sdk->IsSupportAccountCenter() || sdk->hasNotchInScreen() ||
                     sdk->isSplitPackages() || sdk->backgroundDownloadProgressed());
        EXPECT_EQ(sdk->getTotalSizes(), 0);
        sdk->Login();
        sdk->refreshPhotos("/x.png");
        // AllCalls() also covers static field reads and constructors, so not even the set-up may
        // look for an activity.
        EXPECT_TRUE(activity.AllCalls().empty());
    }
}

// The result is compared as text, so key order and spacing count, not just the values. Text fields
// are quoted even when they hold digits, as in roleLevel "12", while serverID 7 stays a bare
// number.
TEST(LumetExtraGameDataTest, EncodeGameDataWritesTheKeysInTheSDKsOrder) {
    LumetSDK::Define::LumetExtraGameData data;
    data.dataType = LumetSDK::Define::LumetExtraGameData::TYPE_ENTER_GAME;
    data.roleID = "10001";
    data.roleName = "勇者";
    data.roleLevel = "12";
    data.serverID = 7;
    data.serverName = "S7";
    data.moneyNum = 250;
    data.roleCreateTime = "1767225600";
    // An empty field must still be written, as "", and not left out.
    data.roleLevelUpTime = "";
    EXPECT_EQ(LumetSDK::Define::encodeGameData(data),
              "{\"dataType\":3,\"roleID\":\"10001\",\"roleName\":\"勇者\",\"roleLevel\":\"12\",\"serverID\":7,"
              "\"serverName\":\"S7\",\"moneyNum\":250,\"roleCreateTime\":\"1767225600\",\"roleLevelUpTime\":\"\"}");
}

}  // namespace
}  // namespace noxtest
