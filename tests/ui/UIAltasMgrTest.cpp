// The atlas sprite service: requests merged per (bundle, sprite), answered in order; ids found
// whatever their case; withdrawn requests give the sprite back; a completion of a load nobody
// waits for any more never answers a newer request; callbacks that throw or whose target is
// gone do not stop the others.
#include <gtest/gtest.h>

#include <stdexcept>

#include "ImageFixture.h"
#include "platform/engine/scene/GameObject.h"

namespace noxtest {
namespace {

using VelaUI::AltasSpriteCallback;
using VelaUI::UIAltasMgr;
using SpritePtr = std::shared_ptr<engine::Sprite>;

// Tests here read two records: the loader's list of requests and calls, and the list of answers
// kept below. Requests stay unanswered until a test calls Answer with their index, so the order of
// completions is in the test's hands.
class UIAltasMgrTest : public ImageServiceTest {
protected:
    // Each answer is noted as "tag:sprite name", or "tag:null" when no sprite came, so one list
    // shows who was answered, with what and in which order.
    AltasSpriteCallback Record(const std::string& tag) {
        return AltasSpriteCallback([this, tag](SpritePtr s) { got.push_back(tag + ":" + (s ? s->name() : "null")); });
    }
    std::vector<std::string> got;
};

TEST_F(UIAltasMgrTest, IdsOfOneSpriteShareOneLoadAndAreAnsweredInRequestOrder) {
    StartService();
    UIAltasMgr::LoadSprite("icon_1", Record("a"));
    UIAltasMgr::LoadSprite("icon_3", Record("b"));  // the same bundle and sprite
    UIAltasMgr::LoadSprite("icon_4", Record("c"));  // the same sprite name in another bundle
    // Three requests give two loads: the key is the bundle together with the sprite name, not the
    // id. "gem" in another bundle is a load of its own.
    ASSERT_EQ(loader.requests.size(), 2u);
    EXPECT_EQ(loader.requests[0].atlas, "ui/icons");
    EXPECT_EQ(loader.requests[1].atlas, "ui/other");
    // The loads are answered in reverse. Request order holds among the callbacks of one load, not
    // between loads, so "c" comes before "a" and "b".
    loader.Answer(1);
    loader.Answer(0);
    EXPECT_EQ(got, (std::vector<std::string>{"c:gem", "a:gem", "b:gem"}));
    EXPECT_EQ(UIAltasMgr::Instance()->PendingTasks(), 0u);
    EXPECT_EQ(UIAltasMgr::Instance()->IdleTasks(), 2u);

    // The idle tasks are reused.
    UIAltasMgr::LoadSprite("icon_1", Record("d"));
    EXPECT_EQ(UIAltasMgr::Instance()->IdleTasks(), 1u);
    // Answered requests keep their index in the loader's list, so the third load is number 2. A
    // failed load still calls back, with a null sprite.
    loader.Answer(2, false);
    EXPECT_EQ(got.back(), "d:null");
}

TEST_F(UIAltasMgrTest, IdsMatchWhateverTheirCaseAndTheFirstRecordOfAnIdWins) {
    StartService();
    for (const char* id : {"icon_1", "ICON_1", "Icon_2", "icon_2", "ICON_2"}) {
        SCOPED_TRACE(id);
        const VelaUI::AltasConfig* record = UIAltasMgr::Instance()->Find(id);
        ASSERT_NE(record, nullptr);
    }
    EXPECT_EQ(UIAltasMgr::Instance()->Find("icon_1")->spriteName, "gem");  // not "late"
    EXPECT_EQ(UIAltasMgr::Instance()->Find("Icon_2")->spriteName, "coin");
    EXPECT_EQ(UIAltasMgr::Instance()->Find("icon_9"), nullptr);

    // An unknown id is answered at once with the default sprite.
    UIAltasMgr::LoadSprite("icon_9", AltasSpriteCallback([&](SpritePtr s) { got.push_back(s == UIAltasMgr::GetDefault() ? "default" : "?"); }));
    // The answer is already there without any call to Answer, and the loader was never asked.
    EXPECT_EQ(got, (std::vector<std::string>{"default"}));
    EXPECT_TRUE(loader.requests.empty());
}

TEST_F(UIAltasMgrTest, ConfigurationThatIsNotAnArrayLeavesEveryIdUnknown) {
    for (const char* text : {"", "{\"id\": \"icon_1\"}", "[{\"id\": ", "not json"}) {
        SCOPED_TRACE(text);
        StartService(text);
        EXPECT_EQ(UIAltasMgr::Instance()->Find("icon_1"), nullptr);
        // The service is released so that the next text is read by a new start and not judged by
        // records left from the previous one.
        VelaUI::UISupport::Release();
    }
    StartService(R"([{"id": "x"}, 7, {"id": 5, "spriteName": "gem"}])");  // odd rows read as empty fields
    ASSERT_NE(UIAltasMgr::Instance()->Find("x"), nullptr);
    EXPECT_EQ(UIAltasMgr::Instance()->Find("x")->abName, "");
}

TEST_F(UIAltasMgrTest, AWithdrawnRequestGivesTheLoadedSpriteBack) {
    StartService();
    AltasSpriteCallback a = Record("a"), b = Record("b");
    UIAltasMgr::LoadSprite("icon_1", a);
    UIAltasMgr::LoadSprite("icon_1", b);
    // The id is matched without regard to case here too. Only the given callback is withdrawn; the
    // load stays pending because "b" still waits for it.
    UIAltasMgr::UnLoadSprite("ICON_1", a);
    EXPECT_EQ(UIAltasMgr::Instance()->PendingTasks(), 1u);
    UIAltasMgr::UnLoadSprite("icon_1", b);
    EXPECT_EQ(UIAltasMgr::Instance()->PendingTasks(), 0u);
    // The load itself cannot be called back, so its sprite still arrives. With nobody waiting, it
    // is handed back to the loader at once, or it would stay held for good.
    loader.Answer(0);
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(loader.calls, (std::vector<std::string>{"release gem"}));
}

TEST_F(UIAltasMgrTest, ALateCompletionOfAWithdrawnLoadNeverAnswersANewerRequest) {
    StartService();
    AltasSpriteCallback first = Record("first");
    UIAltasMgr::LoadSprite("icon_1", first);
    UIAltasMgr::UnLoadSprite("icon_1", first);
    UIAltasMgr::LoadSprite("icon_1", Record("second"));  // a new load of the same sprite
    // The second request does not join the withdrawn load although bundle and sprite are the same.
    // It starts a load of its own, so two completions are due.
    ASSERT_EQ(loader.requests.size(), 2u);
    // The completion has to be matched to its own load, not just to the sprite's key. Otherwise
    // "second" would be answered here and the sprite of load 1 would have no taker.
    SpritePtr old = loader.Answer(0);
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(loader.calls, (std::vector<std::string>{"release gem"}));
    SpritePtr fresh = loader.Answer(1);
    EXPECT_EQ(got, (std::vector<std::string>{"second:gem"}));
}

TEST_F(UIAltasMgrTest, AThrowingCallbackOrAGoneTargetDoesNotStopTheOthers) {
    StartService();
    engine::GameObject* screen = engine::GameObject::Create("screen");
    UIAltasMgr::LoadSprite("icon_1", AltasSpriteCallback([](SpritePtr) { throw std::runtime_error("bad screen"); }));
    UIAltasMgr::LoadSprite("icon_1", AltasSpriteCallback(screen, [&](SpritePtr) { got.push_back("gone screen"); }));
    UIAltasMgr::LoadSprite("icon_1", Record("last"));
    // No frame runs between this and the answer, so a target counts as gone as soon as it is
    // destroyed.
    engine::Object::Destroy(screen);
    loader.Answer(0);
    EXPECT_EQ(got, (std::vector<std::string>{"last:gem"}));
    // The exception ends in the log as the fixed prefix followed by its what() text.
    EXPECT_TRUE(HasLog(engine::LogType::Error, std::string(UIAltasMgr::kCallbackErrorLog) + "bad screen"));
}

TEST_F(UIAltasMgrTest, WebRequestsMergeByUrlAndTheOtherCallsReachTheLoader) {
    StartService();
    UIAltasMgr::LoadSpriteWWW("http://h/a.png", Record("a"));
    UIAltasMgr::LoadSpriteWWW("http://h/a.png", Record("b"));
    ASSERT_EQ(loader.requests.size(), 1u);
    EXPECT_EQ(loader.requests[0].atlas, "www");
    loader.Answer(0);
    EXPECT_EQ(got, (std::vector<std::string>{"a:http://h/a.png", "b:http://h/a.png"}));

    UIAltasMgr::RemoveCachedSprite("ICON_1");
    UIAltasMgr::RemoveCachedSprite("icon_9");  // unknown: nothing
    UIAltasMgr::ReleaseSprite("gem");
    UIAltasMgr::ReleaseSprite(SpritePtr());
    UIAltasMgr::deleteWebImgCache("http://h/a.png");
    // Five calls leave three entries: the unknown id and the null sprite never reach the loader.
    // An id is translated to bundle and sprite first, so "ICON_1" becomes "ui/icons/gem".
    EXPECT_EQ(loader.calls, (std::vector<std::string>{"uncache ui/icons/gem", "release name gem", "delete http://h/a.png"}));
}

TEST_F(UIAltasMgrTest, WithoutAnInstanceOrAfterDisposeRequestsAnswerAtOnce) {
    UIAltasMgr::LoadSprite("icon_1", Record("none"));
    UIAltasMgr::LoadSpriteWWW("http://h/a.png", Record("www"));
    EXPECT_EQ(got, (std::vector<std::string>{"none:null", "www:null"}));
    StartService();
    UIAltasMgr::Dispose();
    // Dispose empties the service but leaves the instance reachable. Lookups still work and simply
    // find nothing.
    EXPECT_EQ(UIAltasMgr::Instance()->Find("icon_1"), nullptr);
    UIAltasMgr::LoadSprite("icon_1", Record("after"));
    EXPECT_EQ(got.back(), "after:null");  // unknown id, and no default sprite any more
    EXPECT_TRUE(loader.requests.empty());
}

}  // namespace
}  // namespace noxtest
