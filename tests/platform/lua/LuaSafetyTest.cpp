// The host's guards against scripts: a script that never returns is stopped once the
// process-wide quit request is set (from another thread), with its traceback logged; and the
// scripts' own loaders take text chunks only, whatever mode they are given.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "LuaFixture.h"
#include "platform/engine/QuitRequest.h"

using namespace noxtest;

namespace {

class LuaStopTest : public LuaTest {
protected:
    void TearDown() override {
        engine::QuitRequest::Clear();
        LuaTest::TearDown();
    }
    // The last error entry, or an empty one.
    engine::LogEntry LastErrorEntry() const {
        for (auto it = log.rbegin(); it != log.rend(); ++it) {
            if (it->type == engine::LogType::Error) return *it;
        }
        return {};
    }
};

struct EndlessScript {
    const char* what;
    const char* code;
    const char* where;  // a frame the traceback must name
};

// Each runs forever unless stopped: a bare loop, a loop in a coroutine, and two loops that
// catch the stop of an inner loop (pcall, coroutine.resume) and would go on: the stop must
// reach the outer loop too.
const EndlessScript kEndless[] = {
    {"bare loop", "local n = 0\nwhile true do n = n + 1 end\n", "spin.lua:2"},
    {"loop in a coroutine", "local co = coroutine.wrap(function()\n  while true do end\nend)\nco()\n", "spin.lua:4"},
    {"loop under pcall in a loop", "local function inner()\n  while true do end\nend\nwhile true do pcall(inner) end\n",
     "spin.lua:4"},
    {"loop resuming a stopped coroutine",
     "while true do\n  coroutine.resume(coroutine.create(function() while true do end end))\nend\n", "in main chunk"},
};

TEST_F(LuaStopTest, AScriptThatNeverReturnsStopsOnceQuitIsRequestedFromAnotherThread) {
    for (const EndlessScript& script : kEndless) {
        SCOPED_TRACE(script.what);
        engine::QuitRequest::Clear();
        log.clear();
        // The request comes from another thread while the script runs; the pause only lets the
        // script get going first (nothing here depends on how long the stop takes).
        std::thread requester([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            engine::QuitRequest::Set();
        });
        const bool ok = lua->DoString(script.code, "@spin.lua");
        requester.join();
        EXPECT_FALSE(ok);
        const engine::LogEntry entry = LastErrorEntry();
        EXPECT_NE(entry.message.find("script stopped: quit requested"), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.rfind("spin.lua:", 0), 0u) << entry.message;  // where the script was
        EXPECT_NE(entry.stackTrace.find("stack traceback"), std::string::npos) << entry.stackTrace;
        EXPECT_NE(entry.stackTrace.find(script.where), std::string::npos) << entry.stackTrace;
    }
}

TEST_F(LuaStopTest, TheSameStateRunsScriptsAgainOnceTheRequestIsCleared) {
    ASSERT_TRUE(Run("function Busy() local s = 0 for i = 1, 100000 do s = s + i end return s end"));
    std::thread requester([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        engine::QuitRequest::Set();
    });
    EXPECT_FALSE(lua->DoString("while true do end", "@spin.lua"));
    requester.join();
    // While the request stands, a long call through a handle is stopped too.
    EXPECT_FALSE(lua->GetFunction("Busy").Evaluate<int64_t>().has_value());
    EXPECT_NE(LastError().find("script stopped: quit requested"), std::string::npos) << LastError();

    engine::QuitRequest::Clear();
    log.clear();
    // Calls well past the check interval run to their end again, in coroutines as well.
    EXPECT_EQ(lua->GetFunction("Busy").Evaluate<int64_t>(), 5000050000);
    EXPECT_EQ(Eval<int64_t>("coroutine.wrap(function() local s = 0 for i = 1, 100000 do s = s + 1 end return s end)()"),
              100000);
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

TEST_F(LuaStopTest, AScriptRunsUntouchedWithoutARequest) {
    EXPECT_FALSE(engine::QuitRequest::IsSet());
    EXPECT_EQ(Eval<int64_t>("(function() local s = 0 for i = 1, 1000000 do s = s + 1 end return s end)()"), 1000000);
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

using LuaLoadTest = LuaTest;

TEST_F(LuaLoadTest, LoadRefusesBinaryChunksInEveryMode) {
    Run("binary = string.dump(function() return 7 end)");
    // load(chunk [, name [, mode [, env]]]): nil and the reason, whatever the mode asks for.
    for (const char* call : {"load(binary)", "load(binary, 'b')", "load(binary, 'b', 'b')", "load(binary, 'b', 'bt')",
                             "load(binary, 'b', 't')", "load(binary, 'b', 'bt', {})"}) {
        SCOPED_TRACE(call);
        EXPECT_EQ(Eval<bool>(std::string("select('#', ") + call + ") == 2 and (" + call + ") == nil"), true);
        EXPECT_NE(Eval<std::string>(std::string("select(2, ") + call + ")").value_or("").find("binary chunk"),
                  std::string::npos);
    }
    // A reader function handing out the binary chunk bit by bit is refused as well.
    EXPECT_EQ(Eval<bool>("(load(function() local b = binary binary = nil return b end)) == nil"), true);
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

TEST_F(LuaLoadTest, LoadStillTakesTextWithItsNameAndEnvironment) {
    EXPECT_EQ(Eval<int64_t>("load('return 1')()"), 1);
    EXPECT_EQ(Eval<int64_t>("load('return 2', 'two', 'b')()"), 2);  // text even where only binary was asked
    EXPECT_EQ(Eval<int64_t>("load('return x', 'env', 't', {x = 5})()"), 5);
    EXPECT_EQ(Eval<int64_t>("load('return x', 'env', 'bt', {x = 6})()"), 6);
    EXPECT_EQ(Eval<bool>("(pcall(load('return x', 'nilenv', 't', nil)))"), false);  // an explicit nil env is kept
    EXPECT_EQ(Eval<int64_t>("load((function() local parts = {'return ', '4', '0'} local i = 0 "
                            "return function() i = i + 1 return parts[i] end end)())()"),
              40);
    EXPECT_NE(Eval<std::string>("select(2, load('return +', '=named'))").value_or("").find("named:1:"), std::string::npos);
    // Bad arguments are errors as before, named after the function.
    EXPECT_FALSE(Eval<bool>("load(true)").has_value());
    EXPECT_NE(LastError().find("bad argument #1 to 'load'"), std::string::npos) << LastError();
    EXPECT_FALSE(Eval<bool>("load('return 1', 'x', {})").has_value());
    EXPECT_NE(LastError().find("bad argument #3 to 'load'"), std::string::npos) << LastError();
}

TEST_F(LuaLoadTest, FileLoadersTakeTextFilesOnly) {
    const std::string binary = (root / "binary.luac").string();
    const std::string text = (root / "text.lua").string();
    lua_pushstring(L, binary.c_str());
    lua_setglobal(L, "binaryPath");
    lua_pushstring(L, text.c_str());
    lua_setglobal(L, "textPath");
    ASSERT_TRUE(Run("local f = io.open(binaryPath, 'wb') f:write(string.dump(function() return 7 end)) f:close()\n"
                    "f = io.open(textPath, 'w') f:write('return (x or 0) + 3') f:close()"));
    for (const char* call : {"loadfile(binaryPath)", "loadfile(binaryPath, 'b')", "loadfile(binaryPath, 'bt', {})"}) {
        SCOPED_TRACE(call);
        EXPECT_EQ(Eval<bool>(std::string("(") + call + ") == nil"), true);
        EXPECT_NE(Eval<std::string>(std::string("select(2, ") + call + ")").value_or("").find("binary chunk"),
                  std::string::npos);
    }
    EXPECT_EQ(Eval<int64_t>("loadfile(textPath)()"), 3);
    EXPECT_EQ(Eval<int64_t>("loadfile(textPath, 'b', {x = 1})()"), 4);
    EXPECT_EQ(Eval<int64_t>("dofile(textPath)"), 3);
    EXPECT_FALSE(Run("dofile(binaryPath)"));
    EXPECT_NE(LastError().find("binary chunk"), std::string::npos) << LastError();
    EXPECT_EQ(Eval<bool>("loadstring == nil"), true);  // not in this Lua; nothing else to guard
}

}  // namespace
