// Role records: the role type byte, the forced reaction flags of players, the weapon's idle
// stance, the model fallback to row 4007 and the reset of Dispose.
#include <gtest/gtest.h>

#include "../EntityFixture.h"
#include "entities/data/AttackData.h"
#include "entities/data/BeAttackData.h"
#include "entities/data/BuffStateData.h"
#include "entities/data/RoleData.h"

namespace noxtest {
namespace {

// The record keeps the number it was given, and Type() is a narrower view of it, so the two can
// disagree for a number outside one byte.
TEST(RoleDataTest, TypeKeepsTheIntegerAndItsLowByte) {
    RoleData r;
    r.SetType(300);
    EXPECT_EQ(r.type(), 300);
    EXPECT_EQ(r.etype, 300);
    // 300 is 256 + 44, so its low byte is 44, while type() and etype still give the full 300.
    EXPECT_EQ(static_cast<int>(r.Type()), 44);
    r.SetType(-1);
    // A negative number is cut to its byte as well: -1 has all bits set and reads as 255, not as
    // -1.
    EXPECT_EQ(static_cast<int>(r.Type()), 255);
}

// The getters of the four flags are not plain reads. For the three player types they answer true
// even after false was stored, and they keep that answer in the record.
TEST(RoleDataTest, ReadingAReactionFlagOfAPlayerStoresTrue) {
    struct Case {
        RoleType type;
        bool reads;
    };
    for (const Case& c : {Case{RoleType::Monster, false}, Case{RoleType::Player, true}, Case{RoleType::NetPet, true},
                          Case{RoleType::MainPlayer, true}, Case{RoleType::NPC, false}}) {
        RoleData r;
        r.SetType(static_cast<int32_t>(c.type));
        // All four flags are stored as false after the type is set, so a true seen below can come
        // only from the read itself.
        r.SetBeHitMove(false);
        r.SetBeHitFloat(false);
        r.SetBeHitDown(false);
        r.SetBreakSkillAni(false);
        EXPECT_EQ(r.BeHitMove(), c.reads) << static_cast<int>(c.type);
        EXPECT_EQ(r.BeHitFloat(), c.reads);
        EXPECT_EQ(r.BeHitDown(), c.reads);
        EXPECT_EQ(r.BreakSkillAni(), c.reads);
        // The read stored the value: it survives a change of type.
        r.SetType(static_cast<int32_t>(RoleType::Monster));
        // A monster's own read leaves false alone, as the first case shows, so a true here is the
        // value stored while the type was still a player's.
        EXPECT_EQ(r.BeHitMove(), c.reads);
    }
}

TEST(RoleDataTest, ChangeBoolAttrSetsOnlyTheFourCodes) {
    RoleData r;
    r.ChangeBoolAttr(RoleDataAttr::BeHitFloat, true);
    r.ChangeBoolAttr(RoleDataAttr::BreakSkillAni, true);
    // Both calls ask for true, so a code wrongly taken for BeHitMove or BeHitDown would show in
    // the two false checks below.
    r.ChangeBoolAttr(5, true);
    r.ChangeBoolAttr(0, true);
    EXPECT_FALSE(r.BeHitMove());
    EXPECT_TRUE(r.BeHitFloat());
    EXPECT_FALSE(r.BeHitDown());
    EXPECT_TRUE(r.BreakSkillAni());
}

TEST(RoleDataTest, DisposeResetsEverythingButDeadDelay) {
    RoleData r;
    // The first read already gives a nonzero id. It is kept here because the last check compares
    // it with the id read after Dispose.
    const int32_t uniqueBefore = r.UniqueID();
    EXPECT_NE(uniqueBefore, 0);
    r.Name = "Ann";
    // This id needs more than 32 bits, so clearing just its low half would leave a nonzero ID.
    r.ID = 9007199254740993;
    r.SetType(5);
    r.SkinId = r.FashionId = r.MountId = r.MainJob = 7;
    r.MoveSpeed = r.Scale = r.colliderAddSize = 3;
    // 9 is neither 0 nor 2, so the check below tells a reset to 2 from a field that was zeroed or
    // left alone.
    r.DeadDelay = 9;
    r.isIdle2 = true;
    r.SetIsInDazuo(true);
    r.SetIsNeedDoDeath(true);
    // The result is dropped on purpose: for player types this read stores true, and the flag has
    // to be false after Dispose.
    r.BeHitMove();
    r.Dispose();
    EXPECT_TRUE(r.IsDispose());
    EXPECT_EQ(r.DeadDelay, 2);
    EXPECT_EQ(r.Name, "");
    EXPECT_EQ(r.ID, 0);
    EXPECT_EQ(r.type(), 0);
    EXPECT_EQ(r.Type(), RoleType::None);
    // The values set above are all positive and cannot cancel out, so a sum of 0 means that each
    // of them was cleared.
    EXPECT_EQ(r.SkinId + r.FashionId + r.MountId + r.MainJob + r.WeaponId(), 0);
    EXPECT_EQ(r.MoveSpeed + r.Scale + r.colliderAddSize, 0);
    // The type is None again by now, so BeHitMove() does not force true and shows the stored flag.
    EXPECT_FALSE(r.isIdle2 || r.IsInDazuo() || r.IsNeedDoDeath() || r.BeHitMove());
    EXPECT_EQ(r.Model(), nullptr);
    // The record id was reset: the next read gives a new one.
    EXPECT_NE(r.UniqueID(), uniqueBefore);
}

TEST(CombatRecordsTest, DisposeClearsEveryFieldAndMarksTheRecord) {
    AttackData a;
    a.Launther = a.skillGUID = 5;
    a.animator = a.canBreak = a.forceHit = a.cloudMoveOrRotate = 3;
    a.isNormal = a.isForceCast = true;
    EXPECT_FALSE(a.isSkill());
    EXPECT_EQ(a.getInfoString(), "");
    a.Dispose();
    EXPECT_TRUE(a.IsDispose());
    // The same call gave false before Dispose, so a blank attack record counts as a skill.
    EXPECT_TRUE(a.isSkill());
    EXPECT_EQ(a.Launther + a.skillGUID + a.animator + a.canBreak + a.forceHit + a.cloudMoveOrRotate, 0);
    // The mark stays on after Dispose until it is taken off by hand.
    a.SetDispose(false);
    EXPECT_FALSE(a.IsDispose());

    BeAttackData b;
    b.beAttackId = b.Launther = 8;
    b.hitstyle = b.hitdir = b.forceHit = 2;
    b.hitheight = b.hitbackstep = b.hitbackspeed = 1.5f;
    b.isDeath = true;
    b.Dispose();
    EXPECT_TRUE(b.IsDispose());
    EXPECT_EQ(b.beAttackId + b.Launther + b.hitstyle + b.hitdir + b.forceHit, 0);
    EXPECT_EQ(b.hitheight + b.hitbackstep + b.hitbackspeed, 0);
    EXPECT_FALSE(b.isDeath);

    BuffStateData s;
    s.launther = 4;
    s.motion = "stun";
    s.cloudMoveOrRotate = s.canBreak = 1;
    s.Dispose();
    EXPECT_EQ(s.motion, "");
    EXPECT_EQ(s.launther + s.cloudMoveOrRotate + s.canBreak, 0);
}

// The model table of these tests includes row 4007. The last test uses the plain fixture to show
// what happens without it.
class RoleDataTableTest : public EntityTest {
protected:
    // gtest runs the constructor before SetUp, so the flag is in place when the fixture sets
    // itself up. Setting it in a test body would be too late for that.
    RoleDataTableTest() { withFallbackRow = true; }
};

TEST_F(RoleDataTableTest, WeaponIdTakesTheIdleStanceOfItsRow) {
    RoleData r;
    r.SetWeaponId(kIdleWeapon);
    EXPECT_TRUE(r.isIdle2);
    EXPECT_EQ(r.WeaponId(), kIdleWeapon);
    r.SetWeaponId(0);
    EXPECT_FALSE(r.isIdle2);
    // The stance is switched on again first, so that the false below is the work of the unknown id
    // and not left over from id 0.
    r.SetWeaponId(kIdleWeapon);
    r.SetWeaponId(kNoRow);
    EXPECT_FALSE(r.isIdle2);
    // An id without a row is still stored; just the stance falls back to false.
    EXPECT_EQ(r.WeaponId(), kNoRow);
}

TEST_F(RoleDataTableTest, AMissingModelRowIsLoggedOnceAndFallsBackTo4007) {
    RoleData r;
    r.ChangModel(kKnight);
    ASSERT_TRUE(r.Model());
    EXPECT_EQ(r.Model()->ID, kKnight);
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
    r.ChangModel(kNoRow);
    ASSERT_TRUE(r.Model());
    EXPECT_EQ(r.Model()->ID, 4007);
    EXPECT_EQ(CountLog(engine::LogType::Error), 1);
    // The message names the id that was asked for, not the fallback row.
    EXPECT_TRUE(HasLog(engine::LogType::Error, "模型配置(ModelInfo)不存在,ID404"));
}

TEST_F(EntityTest, WithoutRow4007AMissingModelLeavesNone) {
    RoleData r;
    r.ChangModel(kNoRow);
    EXPECT_EQ(r.Model(), nullptr);
    // The missing fallback row adds no second error.
    EXPECT_EQ(CountLog(engine::LogType::Error), 1);
}

}  // namespace
}  // namespace noxtest
