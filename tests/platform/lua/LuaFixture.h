#pragma once
// An engine plus a Lua state, and a helper that evaluates a Lua expression.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/lua/LuaState.h"
#include "support/EngineFixture.h"
#include "support/LuaEval.h"

namespace noxtest {

class LuaTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        lua = std::make_unique<LuaBind::LuaState>();
        L = lua->L();
    }
    void TearDown() override {
        lua.reset();
        EngineTest::TearDown();
    }

    // The value of `expr` as T; nullopt when it fails (logged) or is another type.
    template <class T>
    std::optional<T> Eval(const std::string& expr) {
        return EvalLua<T>(L, expr);
    }

    bool Run(const std::string& code) { return lua->DoString(code); }

    // The last error entry's message ("" when none).
    std::string LastError() const {
        for (auto it = log.rbegin(); it != log.rend(); ++it) {
            if (it->type == engine::LogType::Error) return it->message;
        }
        return "";
    }

    std::unique_ptr<LuaBind::LuaState> lua;
    lua_State* L = nullptr;
};

}  // namespace noxtest
