// The UI service point: without services texts fall back to their key, loads answer "nothing"
// at once, a model release destroys the object and LoadFile logs an error; with services the
// calls reach them. The monotonic clock follows the engine's real time, the wall clock its
// local date.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/UIClock.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "support/EngineFixture.h"
#include "ui/UISupport.h"

namespace noxtest {
namespace {

using VelaUI::UISupport;

// One object stands in for all three services, so a single log keeps the order of calls across
// them. No callback passed in is ever invoked, which is why the tests may hand over null or empty
// ones.
struct FakeServices : VelaCommon::UI::Interface::ILocalization,
                      VelaCommon::UI::Interface::ILink,
                      VelaCommon::UI::Interface::IUIResLoader {
    using SpriteCb = VelaCommon::UI::Interface::SpriteCallback;
    using ModelCb = VelaCommon::UI::Interface::ModelCallback;
    // Compared as a whole vector, so an extra, missing or reordered entry fails the test. Get and
    // LoadFile leave no entry; their returned text shows that they were reached.
    std::vector<std::string> calls;
    std::string Get(const std::string& key) override { return "L(" + key + ")"; }
    void onLink(const std::string& args) override { calls.push_back("link " + args); }
    std::string LoadFile(const std::string& file) override { return "text of " + file; }
    void LoadSprite(const std::string& n, const std::string& a, SpriteCb) override { calls.push_back("sprite " + n + " " + a); }
    void LoadSpriteByWWW(const std::string& url, SpriteCb) override { calls.push_back("www " + url); }
    void ReleaseSprite(const std::shared_ptr<engine::Sprite>&) override { calls.push_back("release sprite"); }
    void ReleaseSprite(const std::string& n) override { calls.push_back("release " + n); }
    void RemoveCacheSprite(const std::string& n, const std::string&) override { calls.push_back("uncache " + n); }
    // Path and number are joined without a separator: "m" with 2 is logged as "model m2".
    void LoadModel(const std::string& p, ModelCb, int32_t u) override { calls.push_back("model " + p + std::to_string(u)); }
    void UnLoadModel(const std::string& p, const ModelCb&) override { calls.push_back("unload " + p); }
    // Records the call and leaves the object alone, so a test can tell a forwarded release from
    // the fallback that destroys it.
    void ReleaseModel(engine::GameObject*) override { calls.push_back("release model"); }
    void DeleteWebSprite(const std::string& n) override { calls.push_back("delete " + n); }
};

class UISupportTest : public EngineTest {
protected:
    // UISupport is used through static calls, so what a test registers would outlast its fixture.
    // A FakeServices local to a test body is already gone when this runs, and a replaced time
    // source would carry over into the next test. Both are reset before the engine fixture goes
    // down.
    void TearDown() override {
        UISupport::Release();
        UISupport::SetMonotonicSource(nullptr);
        EngineTest::TearDown();
    }
};

TEST_F(UISupportTest, WithoutServicesEveryRequestAnswersNothingAtOnce) {
    std::vector<std::string> answers;
    // Captures the local vector by reference and writes one entry per answer, such as "icon null",
    // so name and result are checked together.
    auto sprite = [&](const std::string& name, std::shared_ptr<engine::Sprite> s) {
        answers.push_back(name + (s ? " sprite" : " null"));
    };
    UISupport::LoadSprite("icon", "atlas", sprite);
    UISupport::LoadSpriteByWWW("http://x/y.png", sprite);
    UISupport::LoadSprite("1001", sprite);  // by atlas id
    UISupport::LoadModel("models/a", VelaCommon::UI::Interface::ModelCallback([&](const std::string& p, bool ok, engine::GameObject* o) {
                             answers.push_back(p + (ok ? " ok" : " failed") + (o ? " obj" : " null"));
                         }),
                         1);
    // No frame is run before this check, so each answer must have arrived inside its own Load
    // call, in request order.
    EXPECT_EQ(answers, (std::vector<std::string>{"icon null", "http://x/y.png null", "1001 null", "models/a failed null"}));
    EXPECT_EQ(UISupport::Get("key_1"), "key_1");
    UISupport::onLink("chat:1");  // nothing to reach, nothing breaks
    UISupport::ReleaseSprite("icon");
    UISupport::UnLoadModel("models/a", {});

    EXPECT_EQ(UISupport::LoadFile("atlas.json"), "");
    EXPECT_TRUE(HasLog(engine::LogType::Error, "atlas.json"));

    // With no loader registered, UISupport destroys the model itself. The raw pointer is read
    // again after the release, so the check relies on the object staying readable once it is
    // marked destroyed.
    engine::GameObject* model = engine::GameObject::Create("model");
    UISupport::ReleaseModel(model);
    EXPECT_TRUE(model->IsDestroyed());
    UISupport::ReleaseModel(nullptr);
}

TEST_F(UISupportTest, RegisteredServicesAnswerTheRequests) {
    FakeServices services;
    // The same object is passed three times, each converting to a different interface base.
    UISupport::initilize(&services, &services, "altas_conf.json", &services);
    EXPECT_EQ(UISupport::AltasConfFile(), "altas_conf.json");
    EXPECT_EQ(UISupport::Get("k"), "L(k)");
    EXPECT_EQ(UISupport::LoadFile("f"), "text of f");
    UISupport::onLink("a|b");
    UISupport::LoadSprite("icon", "atlas", nullptr);
    UISupport::LoadModel("m", {}, 2);
    engine::GameObject* model = engine::GameObject::Create("model");
    UISupport::ReleaseModel(model);
    // With a loader registered the release is only forwarded: the fake logs it and the model lives
    // on.
    EXPECT_FALSE(model->IsDestroyed());
    EXPECT_EQ(services.calls, (std::vector<std::string>{"link a|b", "sprite icon atlas", "model m2", "release model"}));
}

TEST_F(UISupportTest, TheMonotonicClockFollowsEngineTimeFromAboveZeroAndCanBeReplaced) {
    const double start = UISupport::GetMonotonicTime();
    EXPECT_GT(start, 0);
    // The engine clock advances in seconds while the monotonic time counts milliseconds, so 0.4
    // must appear as a difference of 400. Comparing against start keeps the check independent of
    // the initial offset.
    engine->clock().AdvanceSimulated(0.4);
    EXPECT_DOUBLE_EQ(UISupport::GetMonotonicTime() - start, 400.0);
    UISupport::SetMonotonicSource([] { return 5.0; });
    EXPECT_EQ(UISupport::GetMonotonicTime(), 5.0);

    // The wall clock keeps its local date shape.
    EXPECT_NEAR(UISupport::GetNowTime(), engine::UIClock::GetNowTime(), 1.0);
    EXPECT_EQ(UISupport::GetTime(UISupport::now()), UISupport::GetNowTime());
}

TEST_F(UISupportTest, FindInParentsWalksUpFromTheObject) {
    engine::GameObject* top = engine::GameObject::Create("top");
    engine::GameObject* child = engine::GameObject::Create("child");
    // The Canvas sits on the parent alone, so finding it from the child takes one step up the
    // hierarchy.
    child->transform()->SetParent(top->transform(), false);
    engine::Canvas* canvas = top->AddComponent<engine::Canvas>();
    EXPECT_EQ(UISupport::FindInParents<engine::Canvas>(child), canvas);
    EXPECT_EQ(UISupport::FindInParents<engine::Canvas>(child->transform()), canvas);
    EXPECT_EQ(UISupport::FindInParents<engine::Image>(child), nullptr);
    // The cast selects the GameObject overload, as a bare nullptr would fit the transform one too.
    EXPECT_EQ(UISupport::FindInParents<engine::Canvas>(static_cast<engine::GameObject*>(nullptr)), nullptr);
}

}  // namespace
}  // namespace noxtest
