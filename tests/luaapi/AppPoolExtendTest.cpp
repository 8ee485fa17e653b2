// The pool facade through Lua: a copy loaded with the script's options reaches its callback
// and goes back with Destroy, a withdrawn request never answers, an asset pool answers, and
// pool and use types outside their enumerations are refused before anything is asked.
#include "luaapi/AppPoolExtend.h"
#include "luaapi/LuaHandlers.h"
#include "platform/lua/LuaState.h"
#include "resources/pools/PoolFixture.h"
#include "support/LuaEval.h"

namespace noxtest {
namespace {

class AppPoolExtendTest : public PoolTest {
protected:
    void SetUp() override {
        PoolTest::SetUp();
        lua = std::make_unique<LuaBind::LuaState>();
        AppPoolExtend::Bind(lua->L());
        VelaTimer::TimerMgr::Initilize();
    }
    void TearDown() override {
        LuaHandlers::Forget(lua->L());
        lua.reset();
        VelaTimer::TimerMgr::Release();
        PoolTest::TearDown();
    }
    void Run(const std::string& code) { ASSERT_TRUE(lua->DoString(code)) << code; }
    template <class T>
    std::optional<T> Eval(const std::string& expr) {
        return EvalLua<T>(lua->L(), expr);
    }
    std::unique_ptr<LuaBind::LuaState> lua;
};

TEST_F(AppPoolExtendTest, LoadHandsACopyToTheCallbackAndDestroyGivesItBack) {
    Bundle("m/box");
    AssetBundle("audio/hit", "audio/hit.audio", R"({"length":0.5,"channels":1,"frequency":22050})");
    Manifest({{"m/box", {}}, {"audio/hit", {}}});
    ASSERT_TRUE(Start());
    Run(R"(
        got = {}
        function onBox(path, ok, obj) got[#got + 1] = path .. ":" .. tostring(ok); box = obj end
        AppPoolExtend.Load("m/box", onBox, false, 2, 1, 3, 0)
        function onWithdrawn(path, ok, obj) got[#got + 1] = "withdrawn" end
        AppPoolExtend.Load("m/box", onWithdrawn)
        AppPoolExtend.UnLoad("m/box", onWithdrawn)
        function onAsset(path, ok, asset) got[#got + 1] = "asset " .. path .. ":" .. tostring(ok) end
        AppPoolExtend.CreateAssetPool("audio/hit", onAsset, false, 1, 5)
    )");
    EXPECT_EQ(LuaHandlers::PendingCount(), 2u);  // the box and the asset pool wait; the withdrawn one does not
    for (int i = 0; i < 30 && Eval<int>("#got") < 2; ++i) Frames(1);
    Frames(3);
    EXPECT_EQ(LuaHandlers::PendingCount(), 0u);  // answered: nothing kept
    EXPECT_EQ(Eval<std::vector<std::string>>("got"), (std::vector<std::string>{"m/box:true", "asset audio/hit:true"}));
    VelaBundle::BasePool* pool = Pool("m/box");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->PType(), VelaBundle::PoolType::Level);  // the script's pool type
    ASSERT_EQ(Eval<bool>("box ~= nil"), true);
    engine::GameObject* copy = engine::GameObject::Find("box");
    ASSERT_NE(copy, nullptr);
    Run("AppPoolExtend.Destroy(box)");
    EXPECT_EQ(copy->transform()->parent(), pool->Root()->transform());
    Run("AppPoolExtend.DestroyPool('m/box')");
    EXPECT_EQ(Pool("m/box"), nullptr);
}

TEST_F(AppPoolExtendTest, TypesOutsideTheirEnumerationsAreRefusedBeforeAnyRequest) {
    ASSERT_TRUE(Start());
    for (const char* call :
         {"AppPoolExtend.Load('m/x', print, false, 4)", "AppPoolExtend.Load('m/x', print, false, -1)",
          "AppPoolExtend.CreatePool('m/x', print, false, 1, 6)", "AppPoolExtend.CreateAssetPool('m/x', print, 'no')",
          "AppPoolExtend.Load(1, print)"})
        EXPECT_EQ(Eval<bool>(std::string("pcall(function() ") + call + " end)"), false) << call;
    Frames(3);
    EXPECT_EQ(Pool("m/x"), nullptr);
}

}  // namespace
}  // namespace noxtest
