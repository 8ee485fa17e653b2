/*
 * Runs chunks in a real Lua state to check calls in both directions: C++ keeping and calling Lua
 * functions through FunctionRef, Lua failures arriving as engine log entries, and require fed by a
 * C++ loader callback. The fixture gives each test its own engine and state. A test usually
 * defines globals with Run, acts through a handle or the state, then reads the globals back with
 * Eval and the failures with LastError. A failed call returns false and leaves its reason in the
 * log, so tests check both.
 */
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "LuaFixture.h"
#include "platform/lua/Facade.h"
#include "platform/lua/ModuleSearcher.h"

namespace noxtest {
namespace {

using LuaBind::FunctionRef;

class LuaCallTest : public LuaTest {};

TEST_F(LuaCallTest, FunctionRefIsDeadAfterReleaseAndAfterTheStateCloses) {
    FunctionRef handler;
    LuaBind::Facade(L, "Calls").Function("RegisterHandle", [&](FunctionRef f) { handler = f; });
    // The Lua function appends its arguments to the global got, so #got counts the calls that
    // really reached Lua.
    ASSERT_TRUE(Run("got = {} Calls.RegisterHandle(function(id, roleId, x) got[#got + 1] = {id, roleId, x} end)"));
    ASSERT_TRUE(handler.IsAlive());
    // 1 << 62 does not fit in 32 bits, so an argument narrowed to int on the way would come back
    // as a different number.
    EXPECT_TRUE(handler.Call(1, int64_t{1} << 62, 0.5f));
    EXPECT_EQ(Eval<int64_t>("got[1][2]"), int64_t{1} << 62);

    FunctionRef copy = handler;
    handler.Release();
    EXPECT_FALSE(handler.IsAlive());
    EXPECT_FALSE(handler.Call(2));
    EXPECT_TRUE(copy.IsAlive());  // a copy keeps its own hold
    EXPECT_TRUE(copy.Call(3));
    // Calls 1 and 3 were appended; call 2 went through the released handle and never reached Lua,
    // hence 2 entries and not 3.
    EXPECT_EQ(Eval<int>("#got"), 2);

    // Handles compare by the function they hold.
    ASSERT_TRUE(Run("function h() end function other() end"));
    EXPECT_TRUE(lua->GetFunction("h") == lua->GetFunction("h"));
    EXPECT_FALSE(lua->GetFunction("h") == lua->GetFunction("other"));
    // A released handle is not equal even to itself, so == cannot be used to recognise an empty
    // one.
    EXPECT_FALSE(handler == handler);  // released

    // Closes the state while copy still refers to it. From here L dangles and lua is null, so Run
    // and Eval must not be used below. TearDown resets lua again, which does nothing on an empty
    // unique_ptr.
    lua.reset();
    EXPECT_FALSE(copy.IsAlive());
    EXPECT_FALSE(copy.Call(4));
    EXPECT_EQ(copy.Evaluate<int>(), std::nullopt);
    EXPECT_EQ(copy.State(), nullptr);
}

TEST_F(LuaCallTest, HandlesWorkFromCoroutinesAndInsideBoundCalls) {
    FunctionRef handler;
    LuaBind::Facade(L, "Calls")
        .Function("RegisterHandle", [&](FunctionRef f) { handler = f; })
        .Function("Fire", [&](int id) { return handler.Call(id); });  // Lua -> C++ -> Lua
    // The handler is created inside a coroutine that then stays suspended, so the handle has to
    // work when called from outside the thread that registered it.
    ASSERT_TRUE(Run("seen = 0\n"
                    "co = coroutine.create(function() Calls.RegisterHandle(function(id) seen = seen + id end) coroutine.yield() end)\n"
                    "assert(coroutine.resume(co))"));
    ASSERT_TRUE(handler.IsAlive());
    EXPECT_TRUE(handler.Call(2));
    EXPECT_EQ(Eval<bool>("Calls.Fire(5)"), true);
    // 2 from the direct call plus 5 from Calls.Fire.
    EXPECT_EQ(Eval<int>("seen"), 7);
    ASSERT_TRUE(Run("Calls.RegisterHandle(function() error('inner') end)"));
    EXPECT_EQ(Eval<bool>("Calls.Fire(1)"), false);  // the inner error is logged; the outer call goes on
    EXPECT_EQ(LastError(), "chunk:1: inner");
}

TEST_F(LuaCallTest, LuaErrorIsLoggedWithItsTracebackAndTheCallerGoesOn) {
    ASSERT_TRUE(Run("function inner(x) error('boom ' .. x) end\n"
                    "function outer(x) inner(x) end\n"
                    "function fine() return 7 end"));
    EXPECT_FALSE(lua->GetFunction("outer").Call("now"));
    ASSERT_FALSE(log.empty());
    const engine::LogEntry& entry = log.back();
    EXPECT_EQ(entry.type, engine::LogType::Error);
    EXPECT_EQ(entry.message, "chunk:1: boom now");
    EXPECT_NE(entry.stackTrace.find("stack traceback:"), std::string::npos);
    // inner and outer can only be listed if the traceback is taken before the failed call's stack
    // is unwound.
    EXPECT_NE(entry.stackTrace.find("in function 'inner'"), std::string::npos) << entry.stackTrace;
    EXPECT_NE(entry.stackTrace.find("in function 'outer'"), std::string::npos) << entry.stackTrace;

    // The height before and after must match: a slot left behind by each call would pile up on the
    // Lua stack.
    int top = lua_gettop(L);
    EXPECT_EQ(lua->GetFunction("fine").Evaluate<int>(), 7);  // the state is still usable
    EXPECT_EQ(lua_gettop(L), top);
    EXPECT_TRUE(lua->CallGlobal("fine"));
    EXPECT_FALSE(lua->CallGlobal("OnApplicationQuit"));  // missing: nothing happens
    // The one entry comes from outer. Neither the successful calls nor the missing global added
    // another.
    EXPECT_EQ(CountLog(engine::LogType::Error), 1);
}

TEST_F(LuaCallTest, ErrorValuesThatAreNotTextStillGiveAMessage) {
    ASSERT_TRUE(Run("function tableError() error({}) end\n"
                    "function namedError() error(setmetatable({}, {__tostring = function() return 'named' end})) end"));
    // A plain table has no text form, so the message names its type. The second error object has
    // __tostring, and that supplies the text.
    EXPECT_FALSE(lua->CallGlobal("tableError"));
    EXPECT_EQ(LastError(), "(error object is a table value)");
    EXPECT_FALSE(lua->CallGlobal("namedError"));
    EXPECT_EQ(LastError(), "named");
    EXPECT_FALSE(Run("this is not lua"));  // a chunk that does not compile is logged, not run
    EXPECT_NE(LastError().find("syntax error"), std::string::npos);
}

TEST_F(LuaCallTest, ChunkFileNamesFollowTheScriptRule) {
    struct Case {
        const char* module;
        bool lower;
        const char* file;
    };
    // Dots become slashes and ".lua" is appended. The flag lowers directories as well as the last
    // part: "Net.PB.Msg" gives "net/pb/msg.lua".
    const Case cases[] = {
        {"main", false, "main.lua"},
        {"ui.login.LoginView", false, "ui/login/LoginView.lua"},
        {"ui.login.LoginView", true, "ui/login/loginview.lua"},
        {"Net.PB.Msg", true, "net/pb/msg.lua"},
    };
    for (const Case& c : cases) EXPECT_EQ(LuaBind::ModuleSearcher::ChunkFileName(c.module, c.lower), c.file);
}

TEST_F(LuaCallTest, RequireLoadsThroughTheLoaderOnly) {
    // The keys are lower-case paths because the loader is installed with the lowering flag set, so
    // 'Game.Util' asks for "game/util.lua".
    std::map<std::string, std::string> files{
        {"game/util.lua", "local M = {} function M.twice(x) return 2 * x end function M.fail() error('util failed') end return M"},
        {"game/broken.lua", "return {"},
    };
    std::vector<std::string> asked;
    lua->SetModuleLoader(
        [&](const std::string& name) -> std::optional<std::vector<uint8_t>> {
            asked.push_back(name);
            auto it = files.find(name);
            // An empty optional means there is no such script; require then fails with the "no
            // script" message checked below.
            if (it == files.end()) return std::nullopt;
            return std::vector<uint8_t>(it->second.begin(), it->second.end());
        },
        true);

    EXPECT_EQ(Eval<int>("require('Game.Util').twice(21)"), 42);
    EXPECT_EQ(Eval<bool>("require('Game.Util') == require('Game.Util')"), true);  // loaded once
    // Three require calls so far, one request to the loader.
    EXPECT_EQ(asked, (std::vector<std::string>{"game/util.lua"}));
    // Lua caches modules by the exact name, so 'game.util' is loaded anew although it maps to the
    // same file. The second result is what the searcher passed along, here the file name; a cached
    // module would not give it.
    EXPECT_EQ(Eval<std::string>("select(2, require('game.util'))"), "game/util.lua");

    // Errors name the script file in their position and traceback.
    EXPECT_FALSE(Run("require('game.util').fail()"));
    EXPECT_NE(LastError().find("game/util.lua:1: util failed"), std::string::npos) << LastError();

    EXPECT_FALSE(Run("require('game.missing')"));
    EXPECT_NE(LastError().find("no script 'game/missing.lua'"), std::string::npos) << LastError();
    EXPECT_FALSE(Run("require('game.broken')"));
    EXPECT_NE(LastError().find("error loading module 'game.broken' from file 'game/broken.lua'"), std::string::npos);

    // Neither the file system nor native libraries are searched; precompiled chunks are refused.
    EXPECT_EQ(Eval<int>("#package.searchers"), 2);
    // The bytecode is valid and the loader finds it, since it captures files by reference, so the
    // failure comes from the chunk being binary and not from a missing script.
    files["game/compiled.lua"] = std::string(*Eval<std::string>("string.dump(function() return 1 end)"));
    EXPECT_FALSE(Run("require('game.compiled')"));
    EXPECT_NE(LastError().find("binary chunk"), std::string::npos) << LastError();
    // Preloaded modules still come first.
    EXPECT_EQ(Eval<bool>("require('pack') == pack"), true);
}

TEST_F(LuaCallTest, LoaderExceptionBecomesARequireError) {
    // The exception leaves a callback that runs inside require. It has to surface as an ordinary
    // Lua error, with its what() text placed after the file name.
    lua->SetModuleLoader([](const std::string&) -> std::optional<std::vector<uint8_t>> { throw std::runtime_error("disk gone"); },
                         false);
    EXPECT_FALSE(Run("require('a.b')"));
    EXPECT_NE(LastError().find("from file 'a/b.lua':\n\tdisk gone"), std::string::npos) << LastError();
}

}  // namespace
}  // namespace noxtest
