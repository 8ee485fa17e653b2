// The hand-over from the launcher: without an object only the factory is stored, a second
// hand-over keeps the one AppMain, and Restart (from Lua too) asks the engine to quit only
// while AppMain exists.
#include "AppMainFixture.h"
#include "app/NoxGameLaucher.h"
#include "support/GameSideFixture.h"

namespace noxtest {
namespace {

class NoxGameLaucherTest : public AppMainFixture {};

TEST_F(NoxGameLaucherTest, TheLauncherEntryWithoutAnObjectOnlyStoresTheFactoryAndRestartNeedsAnAppMain) {
    NoxGameLaucher::Restart();
    EXPECT_FALSE(engine->quitRequested());
    NoxGameLaucher::Run(nullptr, nullptr);
    EXPECT_EQ(AppMain::Instance(), nullptr);
    EXPECT_TRUE(steps.empty());

    PlaceScripts();
    AppMain* first = HandOver();
    RunToLua();
    steps.clear();
    EXPECT_EQ(HandOver(), first);  // a second hand-over keeps the one AppMain
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(engine->quitRequested());
    ASSERT_TRUE(Eval<bool>("(function() NoxGameLaucher.Restart() return true end)()"));
    EXPECT_TRUE(engine->quitRequested());
}

}  // namespace
}  // namespace noxtest
