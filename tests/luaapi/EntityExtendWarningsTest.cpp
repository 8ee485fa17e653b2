// The scripts' ground-warning and trail members of EntityExtend reaching their components:
// trap warnings created, fed, removed and cleared by id, the mesh warning on a role, and a
// role's afterimage trail switched on, reset and off.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "entities/EntityFixture.h"
#include "luaapi/EntityExtendWarnings.h"
#include "platform/lua/LuaState.h"
#include "presentation/effects/GhostShadow.h"
#include "presentation/skill/WarnTrapMgr.h"
#include "presentation/skill/Warning.h"

namespace {

class EntityExtendWarningsTest : public noxtest::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        lua = std::make_unique<LuaBind::LuaState>();
        EntityExtendWarnings::Bind(lua->L());
    }
    void TearDown() override {
        WarnTrapMgr::clear();
        lua.reset();
        EntityTest::TearDown();
    }
    void Run(const std::string& code) { ASSERT_TRUE(lua->DoString(code)) << code; }
    std::unique_ptr<LuaBind::LuaState> lua;
};

TEST_F(EntityExtendWarningsTest, TrapWarningsAreDrivenByIdFromLua) {
    Run("EntityExtend.DoTrapWarn(21, 1, 0, 2, 45, true, 6, 2, 3, 0.5, true, 0, true)");
    TrapWarning* w = WarnTrapMgr::Get(21);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isRect);
    EXPECT_TRUE(w->isInEye);
    EXPECT_EQ(w->angleY, 45);
    EXPECT_EQ(w->runTime(), 0.5f);
    EXPECT_EQ(w->V4().x, 2);
    EXPECT_EQ(w->V4().y, 6);
    Run("EntityExtend.UpdateTrapWarn(21, 2)");
    EXPECT_EQ(w->passTime, 2);
    Run("EntityExtend.DoTrapWarnSimple(22, 0, 0, 0, 0, false, 4, 4, 1, 0, true, 0)");
    auto* simple = dynamic_cast<SimpleTrapWarning*>(WarnTrapMgr::Get(22));
    ASSERT_NE(simple, nullptr);
    EXPECT_FALSE(simple->isInEye);
    Run("EntityExtend.RemoveTrapWarn(21)");
    EXPECT_EQ(WarnTrapMgr::Get(21), nullptr);
    Run("EntityExtend.DoTrapWarn(23, 0, 0, 0, 0, true, 0/0, 2, 3, 0, true, 0, false)");
    EXPECT_EQ(WarnTrapMgr::Get(23), nullptr);
    Run("EntityExtend.ClearTrapWarn()");
    EXPECT_EQ(WarnTrapMgr::Count(), 0u);
}

TEST_F(EntityExtendWarningsTest, DoWarnAddsASectorOrRectangleToTheRole) {
    EntityRole* role = Spawn(9001);
    ASSERT_NE(role, nullptr);
    Run("EntityExtend.DoWarn(9001, false, 60, 5, 2)");
    Run("EntityExtend.DoWarn(9001, true, 6, 2, 2)");
    Run("EntityExtend.DoWarn(9001, true, 6, 1/0, 2)");  // refused
    Run("EntityExtend.DoWarn(404, true, 6, 2, 2)");     // no such role
    auto warnings = role->gameObject()->GetComponents<Warning>();
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0]->angle, 60);
    EXPECT_EQ(warnings[0]->radius, 5);
    EXPECT_FALSE(warnings[0]->isRect);
    EXPECT_EQ(warnings[1]->length, 6);
    EXPECT_EQ(warnings[1]->width, 2);
    EXPECT_EQ(warnings[1]->time, 2);
}

TEST_F(EntityExtendWarningsTest, TheTrailMembersReachTheRolesTrail) {
    EntityRole* role = Spawn(9002);
    ASSERT_NE(role, nullptr);
    GhostShadow* ghost = role->Ghost();
    ASSERT_NE(ghost, nullptr);
    EXPECT_FALSE(ghost->IsInit());
    Run("EntityExtend.CreateGhostShadow(9002)");
    EXPECT_TRUE(ghost->IsInit());
    EXPECT_TRUE(ghost->_OpenGhostShadow);
    Run("EntityExtend.RemoveGhostShadow(9002)");
    EXPECT_FALSE(ghost->_OpenGhostShadow);
    EXPECT_TRUE(ghost->IsInit());
    Run("EntityExtend.ResetGhostShadow(9002)");
    EXPECT_FALSE(ghost->IsInit());
    Run("EntityExtend.CreateGhostShadow(404) EntityExtend.ResetGhostShadow(404)");
}

}  // namespace
