// The scripts' side of the records: a pooled record filled from Lua, registered and queued,
// becomes an entity whose creation callback reaches Lua with the exact 64-bit id; the read-only
// properties refuse writes and the stored fields behind properties are not exposed.
#include <gtest/gtest.h>

#include <memory>

#include "EntityFixture.h"
#include "entities/EntityBinding.h"
#include "platform/lua/LuaState.h"
#include "support/LuaEval.h"

namespace noxtest {
namespace {

class EntityBindingTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        lua = std::make_unique<LuaBind::LuaState>();
        EntityBinding::Bind(lua->L());
        EntityMgr::initilize();
    }
    void TearDown() override {
        // The Lua state closes first, so the script globals that hold records are gone before the
        // base empties the registries and releases the record pools.
        lua.reset();
        EntityTest::TearDown();
    }
    // An expression that gives no value is recorded as a failure with its text and yields T{}. The
    // failure is needed because a default of 0 or an empty string could otherwise pass the
    // caller's comparison.
    template <class T>
    T Eval(const std::string& expr) {
        std::optional<T> v = EvalLua<T>(lua->L(), expr);
        EXPECT_TRUE(v.has_value()) << expr;
        return v.value_or(T{});
    }
    std::unique_ptr<LuaBind::LuaState> lua;
};

// The id is 2^53 + 1, the first whole number a double cannot hold. Passing through a double
// anywhere on the way would turn it into 9007199254740992, and the lookups and comparisons below
// would fail.
TEST_F(EntityBindingTest, ARecordFilledInLuaBecomesAnEntity) {
    ASSERT_TRUE(lua->DoString(R"(
        local r = DataCachePoolMgr.GetCacheRoleData()
        r.ID = 9007199254740993
        r.Name = "Ann"
        r.type = 300
        r.SkinId = 1002
        r.BeHitMove = false
        r:ChangModel(r.SkinId)
        EntityMgr.Roles:AddData(r.ID, r)
        record = r
    )"));
    ASSERT_TRUE(EntityMgr::addRoleFactory(EntityMgr::Roles().GetData(9007199254740993),
                                          [this](int64_t id) { lua->DoString("createdId = " + std::to_string(id)); }));
    // The script's 300 is kept as written in type, while Type holds its low eight bits: 300 - 256
    // = 44.
    EXPECT_EQ(Eval<int64_t>("record.Type"), 44);
    EXPECT_EQ(Eval<int64_t>("record.type"), 300);
    EXPECT_EQ(Eval<int64_t>("record.Model.ID"), 1002);
    EXPECT_FALSE(Eval<bool>("record.BeHitMove"));
    // Names that are not bound read as nil instead of raising an error, so the text form is
    // compared.
    EXPECT_EQ(Eval<std::string>("tostring(record.etype)"), "nil");
    EXPECT_EQ(Eval<std::string>("tostring(record._weaponId)"), "nil");
    // Writing to a read-only property raises a Lua error, which DoString returns as false.
    EXPECT_FALSE(lua->DoString("record.Type = 3"));
    EXPECT_FALSE(lua->DoString("record.Model = nil"));

    // EvalLua is used directly because createdId is missing until the callback has run, and Eval
    // would record each early look as a failure.
    for (int i = 0; i < 30 && !EvalLua<int64_t>(lua->L(), "createdId"); ++i) Frames(1);
    EXPECT_EQ(Eval<int64_t>("createdId"), 9007199254740993);
    Actor* role = EntityMgr::Roles().GetRole(9007199254740993);
    ASSERT_TRUE(role);
    EXPECT_EQ(role->Data()->Name, "Ann");

    // Removing the record also disposes the entity registered under the same id.
    ASSERT_TRUE(lua->DoString("EntityMgr.Roles:RemoveData(record.ID)"));
    EXPECT_TRUE(role->IsDispose());
    // The record the script still holds was reset on its way back to the pool.
    EXPECT_EQ(Eval<int64_t>("record.ID"), 0);
    EXPECT_TRUE(Eval<bool>("record:IsDispose()"));
}

TEST_F(EntityBindingTest, CombatRecordsAndConstantsAreReachable) {
    // The names are left global on purpose, so that the checks below can still read the records
    // after the chunk ends.
    ASSERT_TRUE(lua->DoString(R"(
        a = AttackData.New()
        a.skillGUID = 77
        a.isNormal = true
        a.canBreak = AttackBreakType.YES
        b = DataCachePoolMgr.GetCacheBeAttackData()
        b.hitstyle = 2
        s = BuffStateData.New()
        s.motion = "stun"
        DataCachePoolMgr.RecycleAttackData(a)
        DataCachePoolMgr.RecycleBuffStateData(s)
        r = RoleData.New()
        r:ChangeBoolAttr(RoleDataAttr.BeHitDown, true)
    )"));
    // This record was recycled, so 77 is back to 0 and isSkill reads true although isNormal had
    // been set.
    EXPECT_EQ(Eval<int64_t>("a.skillGUID"), 0);
    EXPECT_TRUE(Eval<bool>("a.isSkill"));
    EXPECT_TRUE(Eval<bool>("a:IsDispose()"));
    EXPECT_EQ(Eval<std::string>("tostring(a.getInfoString)"), "nil");
    // Not recycled, so the value set by the script is still there.
    EXPECT_EQ(Eval<int64_t>("b.hitstyle"), 2);
    EXPECT_EQ(Eval<std::string>("s.motion"), "");
    EXPECT_TRUE(Eval<bool>("r.BeHitDown"));
    // The script did not set this; 2.0 is what a new record starts with.
    EXPECT_EQ(Eval<double>("r.DeadDelay"), 2.0);
    EXPECT_FALSE(lua->DoString("a.isSkill = false"));
}

}  // namespace
}  // namespace noxtest
