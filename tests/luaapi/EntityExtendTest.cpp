// The scripts' entity facade: a role walks a route given from Lua over test ground; unknown
// ids, empty routes and values that are not finite are refused.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "entities/EntityFixture.h"
#include "luaapi/EntityExtend.h"
#include "luaapi/LuaByteArray.h"
#include "platform/lua/LuaState.h"
#include "support/GroundScene.h"
#include "support/LuaEval.h"

namespace noxtest {
namespace {

class EntityExtendTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        state = std::make_unique<LuaBind::LuaState>();
        LuaByteArray::Bind(state->L());  // Vector3
        EntityExtend::Bind(state->L());
    }
    void TearDown() override {
        state.reset();
        EntityTest::TearDown();
    }
    template <class T>
    std::optional<T> Eval(const std::string& expr) {
        return EvalLua<T>(state->L(), expr);
    }
    std::unique_ptr<LuaBind::LuaState> state;
};

}  // namespace

TEST_F(EntityExtendTest, ARouteFromLuaIsWalkedOverTheGround) {
    MakeGround(50, 0, 40);
    EntityRole* role = Spawn(40);
    ASSERT_TRUE(role);
    role->SetPosition({0, 0.01f, 0});
    EXPECT_EQ(Eval<bool>("EntityExtend.MoveTo(40, {Vector3.New(2, 0, 0), Vector3.New(2, 0, 2)}, 6)"), true);
    Frames(1);
    EXPECT_EQ(Eval<bool>("EntityExtend.IsMoving(40)"), true);
    Frames(30);
    EXPECT_EQ(Eval<bool>("EntityExtend.IsMoving(40)"), false);
    EXPECT_NEAR(Eval<float>("EntityExtend.GetPosition(40).z").value_or(-1), 2, 1e-3f);

    EXPECT_EQ(Eval<bool>("EntityExtend.MoveTo(41, {Vector3.New(2, 0, 0)}, 6)"), false);  // no such role
    EXPECT_EQ(Eval<bool>("EntityExtend.MoveTo(40, {}, 6)"), false);
    EXPECT_EQ(Eval<bool>("EntityExtend.MoveTo(40, {Vector3.New(2, 0, 0)}, 0/0)"), false);
    EXPECT_EQ(CountLog(engine::LogType::Error), 3);  // each refusal logged once
}

}  // namespace noxtest
