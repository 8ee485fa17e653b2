// The upcall bridge end to end: VelaLuaCallMgr -> VelaLuaCall -> the handler the main script
// registered, for every argument shape; dropped calls; server messages handed to Lua.
#include <functional>
#include <memory>

#include "luaapi/VelaLuaCall.h"
#include "platform/engine/scene/GameObject.h"
#include "support/GameSideFixture.h"

namespace noxtest {
namespace {

using engine::Variant;
using M = VelaLuaCallMgr;
using C = LuaCallCmd;

// 2^53 + 1 is 9007199254740993, and a trip through a double would bring it back as ...992.
// Expected texts ending in 993 therefore prove that 64-bit arguments stay integers all the way
// into Lua.
constexpr int64_t kBig = (int64_t{1} << 53) + 1;  // not exact in a double

class UpcallBridgeTest : public GameSideTest {
protected:
    // The real sink goes in last, once the services and the Lua state exist. Register keeps the
    // sink it already holds, so a test that wants another one has to call M::Release() first.
    void SetUp() override {
        GameSideTest::SetUp();
        InitServices();
        StartLua();
        M::Register(std::make_shared<VelaLuaCall>());
    }
};

// Each case pairs one send with the text the Lua side records for it: the command number, a bar,
// then type:value for each argument in order. callMoveReached-style helpers and the general call()
// must produce the same format.
TEST_F(UpcallBridgeTest, EveryShapeReachesTheHandlerWithItsTypesInOrder) {
    engine::GameObject* button = engine::GameObject::Create("Button");
    struct Case {
        std::function<void()> send;
        std::string expected;
    };
    // The pairs fix the type as well as the value. callSixFloat(…, kBig, 1, 2, …) must give
    // integer:9007199254740993 followed by float:1.0 and float:2.0, although the literals are
    // ints. An empty Variant in last place still arrives as nil:nil instead of shortening the
    // argument list, and a userdata is recorded without a value.
    const std::vector<Case> cases = {
        {[] { M::call(C::NavigateReached); }, "9|"},
        {[] { M::call(C::onOutLine, Variant(true)); }, "25|boolean:true"},
        {[] { M::call(C::OnDodgeState, Variant(kBig)); }, "31|integer:9007199254740993"},
        {[] { M::call(C::ReqOnAttack, Variant(kBig), Variant("x")); }, "4|integer:9007199254740993,string:x"},
        {[] { M::call(C::ReqSnycMsg, Variant(1), Variant(2.5), Variant(false)); },
         "2|integer:1,float:2.5,boolean:false"},
        {[] { M::call(C::MonsterPositionSyncMsg, Variant(kBig), Variant(1.5f), Variant(-2.25f), Variant(3.0f)); },
         "12|integer:9007199254740993,float:1.5,float:-2.25,float:3.0"},
        {[] { M::call(C::onIdle, 1, 2, 3, 4, Variant()); }, "24|integer:1,integer:2,integer:3,integer:4,nil:nil"},
        {[] { M::call(C::onIdle, 1, 2, 3, 4, 5, 6); }, "24|integer:1,integer:2,integer:3,integer:4,integer:5,integer:6"},
        {[] { M::call(C::onIdle, 1, 2, 3, 4, 5, 6, 7); },
         "24|integer:1,integer:2,integer:3,integer:4,integer:5,integer:6,integer:7"},
        {[] { M::call(C::onIdle, 1, 2, 3, 4, 5, 6, 7, "8"); },
         "24|integer:1,integer:2,integer:3,integer:4,integer:5,integer:6,integer:7,string:8"},
        {[button] { M::callTransform(C::onBtnClick, button->transform()); }, "18|userdata"},
        {[] { M::callTransform(C::onBtnClick, nullptr); }, "18|nil:nil"},
        {[] { M::callLong(C::ReqOnDeathComplete, kBig); }, "6|integer:9007199254740993"},
        {[] { M::callInt(C::stateVoidePlay, -4); }, "29|integer:-4"},
        {[] { M::callLongBool(C::onMoveReached, kBig, true); }, "15|integer:9007199254740993,boolean:true"},
        {[] { M::callIntBool(C::OnEnterSceneArea, 3, false); }, "16|integer:3,boolean:false"},
        {[] { M::callIntFloat(C::onCameraFade, 1, 0.75f); }, "30|integer:1,float:0.75"},
        {[] { M::callFloatString(C::onLoadSceneProcess, 0.5f, "载入中"); }, "21|float:0.5,string:载入中"},
        {[] { M::callLongInt(C::onPartLoadComplete, kBig, 5); }, "22|integer:9007199254740993,integer:5"},
        {[] { M::callLongLong(C::onBreakAttack, kBig, -kBig); },
         "23|integer:9007199254740993,integer:-9007199254740993"},
        {[] { M::callFloatFloat(C::onCameraFade, 1.5f, -0.5f); }, "30|float:1.5,float:-0.5"},
        {[] { M::callSixFloat(C::ReqMoveMsg, kBig, 1, 2, 3, 4.5f, 5, 6); },
         "1|integer:9007199254740993,float:1.0,float:2.0,float:3.0,float:4.5,float:5.0,float:6.0"},
        {[] { M::callThreeFloat(C::ReqStopMsg, 7, 0.25f, 0, -1); }, "3|integer:7,float:0.25,float:0.0,float:-1.0"},
    };
    // Got() accumulates over the whole loop, so after case i it must hold i + 1 entries. The
    // ASSERT stops at the first call that was dropped or delivered twice, since later counts would
    // be off as well and back() needs an entry.
    for (size_t i = 0; i < cases.size(); ++i) {
        cases[i].send();
        std::vector<std::string> got = Got();
        ASSERT_EQ(got.size(), i + 1) << cases[i].expected;
        EXPECT_EQ(got.back(), cases[i].expected);
    }
    // An error inside the handler is logged and does not reach the caller, so the log has to be
    // checked separately.
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

TEST_F(UpcallBridgeTest, ADestroyedTransformReachesLuaAsNil) {
    engine::GameObject* button = engine::GameObject::Create("Button");
    // The Ref outlives the object it points to. One frame runs after Destroy so that the
    // destruction has taken effect, and what the Ref then yields must look to Lua just like a
    // plain nullptr.
    engine::Ref<engine::Transform> ref(button->transform());
    engine::Object::Destroy(button);
    Frames(1);
    M::callTransform(C::onBtnClick, ref.get());
    EXPECT_EQ(Got(), std::vector<std::string>{"18|nil:nil"});
}

// Three links of the chain are removed in turn: the sink, the handler held by LuaCallMgr, and the
// Lua state behind a registered handler.
TEST_F(UpcallBridgeTest, CallsWithoutASinkOrWithoutALiveHandlerAreDropped) {
    M::Release();
    M::call(C::CheckShouldShowExitWin);
    M::callSixFloat(C::ReqMoveMsg, 1, 1, 2, 3, 4, 5, 6);
    EXPECT_TRUE(Got().empty());

    // The sink is put back so that the next drop can only be due to the released handler.
    M::Register(std::make_shared<VelaLuaCall>());
    LuaCallMgr::Release();
    M::call(C::CheckShouldShowExitWin);
    EXPECT_TRUE(Got().empty());

    // A handler whose state is gone is not alive: dropped, nothing touched.
    ASSERT_TRUE(Eval<bool>("(function() LuaCallMgr.RegisterHandle(record) return true end)()"));
    // The handler was registered again just before, so LuaCallMgr still holds one when its state
    // goes away. IsAlive() is what tells the two situations apart, and the call below must end
    // there without an error.
    LuaMgr::Release();
    EXPECT_FALSE(LuaCallMgr::luaHandle.IsAlive());
    M::callLong(C::onIdle, 3);
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

TEST_F(UpcallBridgeTest, TheHostsFullCollectionIsReachedThroughTheBridge) {
    // Stopping the automatic collector keeps the 20,000 small tables in memory after junk is
    // cleared, so they are still counted in the first measurement. An explicit full collection
    // works even while the collector is stopped.
    ASSERT_TRUE(Eval<bool>("(function() collectgarbage('stop') junk = {} for i = 1, 20000 do junk[i] = {i} end "
                           "junk = nil return true end)()"));
    // Both fallbacks make the final comparison fail if an Eval yields nothing: a missing first
    // value becomes 0, and a missing second value equals the first, which is not below half of it.
    const double before = Eval<double>("collectgarbage('count')").value_or(0);
    M::LuaGC();  // registered by the host at its start
    const double after = Eval<double>("collectgarbage('count')").value_or(before);
    EXPECT_LT(after, before / 2);
    // Without a live host the collection reaches nothing.
    LuaMgr::Release();
    // First the registered callback runs with its Lua state released, then an empty callback takes
    // its place. Both calls have to return quietly.
    M::LuaGC();
    M::RegisterLuaGC({});
    M::LuaGC();
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

TEST_F(UpcallBridgeTest, TheFirstRegisteredSinkIsKeptUntilRelease) {
    // A second sink that counts calls without and with one argument, enough to see which sink the
    // manager forwards to.
    struct Counting : IVelaLua {
        int calls = 0;
        void call(LuaCallCmd) override { ++calls; }
        void call(LuaCallCmd, const Variant&) override { ++calls; }
        void Dispatch(const std::string&, int32_t, VelaUtils::ByteArray&) override {}
    };
    auto second = std::make_shared<Counting>();
    M::Register(second);  // ignored: VelaLuaCall is registered
    M::call(C::ReqPing);
    EXPECT_EQ(second->calls, 0);
    EXPECT_EQ(Got().size(), 1u);

    // Release empties the slot, so the same Register call that was ignored above now takes effect.
    // Got() staying at 1 shows that the old sink no longer receives anything.
    M::Release();
    M::Register(second);
    M::call(C::ReqPing);
    EXPECT_EQ(second->calls, 1);
    EXPECT_EQ(Got().size(), 1u);
}

TEST_F(UpcallBridgeTest, ALaterRegisteredHandlerReplacesTheFirst) {
    // Unlike the sink, the Lua handler is replaced by a later registration. The new function
    // stores the id in a global and never calls record, so Got() stays empty while second becomes
    // 11, the number of ReqPing.
    ASSERT_TRUE(Eval<bool>("(function() LuaCallMgr.RegisterHandle(function(id) second = id end) return true end)()"));
    M::call(C::ReqPing);
    EXPECT_TRUE(Got().empty());
    EXPECT_EQ(Eval<int>("second"), 11);
}

TEST_F(UpcallBridgeTest, ALuaErrorInTheHandlerIsLoggedWithItsTracebackAndTheNextCallGoesThrough) {
    // Id 33 is CheckShouldShowExitWin and makes the handler raise an error; other ids go on to
    // record, which lets the last lines show that the handler survived.
    ASSERT_TRUE(Eval<bool>(R"((function()
        LuaCallMgr.RegisterHandle(function(id, ...)
            if id == 33 then error("exit window broke") end
            record(id, ...)
        end)
        return true end)())"));
    M::call(C::CheckShouldShowExitWin);
    // This has to be an ASSERT because log.back() is read next. The error text and the Lua
    // traceback are expected in separate fields of the entry.
    ASSERT_EQ(CountLog(engine::LogType::Error), 1);
    const std::string& message = log.back().message;
    EXPECT_NE(message.find("exit window broke"), std::string::npos) << message;
    EXPECT_NE(log.back().stackTrace.find("stack traceback"), std::string::npos) << log.back().stackTrace;
    M::call(C::ReqPing);
    EXPECT_EQ(Got(), std::vector<std::string>{"11|"});
}

class DispatchTest : public UpcallBridgeTest {
protected:
    struct Received {
        int16_t protocol = 0;
        std::vector<uint8_t> bytes;
    };
    // The instance must exist before a listener can be added to it. The event carries two values,
    // an int16_t protocol and a byte vector; value() throws if either has another type, so the
    // listener also pins the payload's types.
    void SetUp() override {
        UpcallBridgeTest::SetUp();
        AppNet::initilize();
        AppNet::Instance()->AddListener("Lua_Protocol", TriggerEventHandler([this](const VelaEvent::TriggerEventArgs& e) {
            ASSERT_EQ(e.Length(), 2);
            Received r;
            r.protocol = e.GetData<int16_t>(0).value();
            r.bytes = e.GetData<std::vector<uint8_t>>(1).value();
            received.push_back(r);
        }));
    }
    std::vector<Received> received;
};

TEST_F(DispatchTest, AHalfReadMessageHandsOnItsUnreadBytesAndMovesToTheEnd) {
    VelaUtils::ByteArray message(std::vector<uint8_t>{1, 2, 3, 4, 5, 6});
    message.SetPosition(2);
    M::Dispatch("Lua_Protocol", 40000, message);  // carried as a 16-bit protocol number
    // The position moves during Dispatch itself, while the listener hears of the message only in a
    // later frame. The caller can therefore reuse its message at once.
    EXPECT_EQ(message.Position(), 6);
    EXPECT_TRUE(received.empty());  // delivered through the main-thread queue, later
    Frames(2);
    ASSERT_EQ(received.size(), 1u);
    // 40000 does not fit in 16 signed bits and arrives as 40000 - 65536 = -25536. A listener has
    // to compare with the wrapped number.
    EXPECT_EQ(received[0].protocol, static_cast<int16_t>(40000));
    EXPECT_EQ(received[0].bytes, (std::vector<uint8_t>{3, 4, 5, 6}));
}

// Position 3 of 3 is a normal, fully read message. Position 5 of 2 is invalid, yet it is still
// delivered with no bytes, and its position is pulled back to the end, 2. Just the second one logs
// an error.
TEST_F(DispatchTest, AMessageAlreadyAtItsEndGivesAnEmptyByteArray) {
    VelaUtils::ByteArray message(std::vector<uint8_t>{1, 2, 3});
    message.SetPosition(3);
    M::Dispatch("Lua_Protocol", 7, message);
    VelaUtils::ByteArray beyond(std::vector<uint8_t>{1, 2});
    beyond.SetPosition(5);  // outside the content: logged, handed on empty
    M::Dispatch("Lua_Protocol", 8, beyond);
    Frames(2);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].protocol, 7);
    EXPECT_TRUE(received[0].bytes.empty());
    EXPECT_TRUE(received[1].bytes.empty());
    EXPECT_EQ(beyond.Position(), 2);
    EXPECT_EQ(CountLog(engine::LogType::Error), 1);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "message of protocol 8: position 5 outside its 2 bytes; handed on empty"));
}

TEST_F(DispatchTest, WithoutASinkNothingIsDispatched) {
    M::Release();
    VelaUtils::ByteArray message(std::vector<uint8_t>{1, 2, 3});
    M::Dispatch("Lua_Protocol", 7, message);
    Frames(2);
    EXPECT_TRUE(received.empty());
    // The position is unchanged, so a dropped message has not been consumed.
    EXPECT_EQ(message.Position(), 0);
}

}  // namespace
}  // namespace noxtest
