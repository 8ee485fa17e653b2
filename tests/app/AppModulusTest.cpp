// The game modules that start and stop together: pause and resume before they start, one
// start, and the release order.
#include "platform/engine/scene/GameObject.h"
#include "support/GameSideFixture.h"

namespace noxtest {
namespace {

class AppModulusTest : public GameSideTest {};

TEST_F(AppModulusTest, PauseAndResumeBeforeTheModulesStartDoNothingAndReleaseIsOrdered) {
    AppModulus::OnAppPause();
    AppModulus::OnAppResume();
    EXPECT_EQ(AppNet::Instance(), nullptr);

    EXPECT_EQ(AppModulus::Instance(), nullptr);
    AppModulus::initilize();
    AppModulus* first = AppModulus::Instance();
    ASSERT_NE(first, nullptr);
    AppModulus::initilize();
    EXPECT_EQ(AppModulus::Instance(), first);
    EXPECT_EQ(steps, (std::vector<std::string>{"UIExtend.initilize", "NaviHandler.initilize", "AppNet.initilize"}));
    engine::GameObject::Create("Canvas(Clone)");
    steps.clear();
    AppModulus::Release();
    EXPECT_EQ(steps, (std::vector<std::string>{"UIExtend.Release", "NaviHandler.Release", "AppNet.Release", "EntityMgr.Roles.RemoveAll",
                                               "StaticEntityMgr.Roles.RemoveAll", "Canvas(Clone) destroyed"}));
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find("Canvas(Clone)"), nullptr);
    EXPECT_EQ(NaviHandler::Current(), nullptr);
    EXPECT_EQ(AppModulus::Instance(), nullptr);
    AppModulus::Release();  // nothing left
    EXPECT_EQ(steps.size(), 6u);
}

}  // namespace
}  // namespace noxtest
