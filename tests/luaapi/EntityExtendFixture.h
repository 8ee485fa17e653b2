#pragma once
// Entities on a fresh engine (the entity fixture) with a Lua state that has the records, the
// record pools, Vector3 and EntityExtend bound, as the scripts see them; ground under the
// origin; the player camera released after each test.
#include <memory>
#include <optional>
#include <string>

#include "core/timers/TimerMgr.h"
#include "entities/EntityBinding.h"
#include "entities/EntityFixture.h"
#include "luaapi/EntityExtend.h"
#include "luaapi/LuaByteArray.h"
#include "platform/lua/LuaState.h"
#include "support/GroundScene.h"
#include "support/LuaEval.h"
#include "world/camera/PlayerCameraWidget.h"

namespace noxtest {

class EntityExtendTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        MakeGround();
        VelaTimer::TimerMgr::Initilize();
        lua = std::make_unique<LuaBind::LuaState>();
        LuaByteArray::Bind(lua->L());
        EntityBinding::Bind(lua->L());
        EntityExtend::Bind(lua->L());
    }
    void TearDown() override {
        lua.reset();
        PlayerCameraWidget::Release();
        VelaTimer::TimerMgr::Release();
        EntityTest::TearDown();
    }
    void Run(const std::string& code) { ASSERT_TRUE(lua->DoString(code)) << code; }
    template <class T>
    std::optional<T> Eval(const std::string& expr) {
        return EvalLua<T>(lua->L(), expr);
    }
    // "x,y,z" of a Lua vector expression, each to two decimals.
    std::string Vec(const std::string& expr) {
        Run("local v = " + expr + " __v = string.format('%.2f,%.2f,%.2f', v.x, v.y, v.z)");
        return Eval<std::string>("__v").value_or("?");
    }
    // A role of that type and class, placed at the point.
    template <class T>
    T* Place(int64_t id, RoleType type, engine::Vector3 at) {
        T* role = SpawnTyped<T>(id, type);
        if (role) role->Kick(at);
        return role;
    }

    std::unique_ptr<LuaBind::LuaState> lua;
};

}  // namespace noxtest
