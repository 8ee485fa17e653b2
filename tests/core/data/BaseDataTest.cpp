/*
 * Exercises BaseData's access to fields by name through a sample type with fields of several
 * kinds. Update demands the exact type, UpdateAtt converts for int32 fields and takes integers for
 * int64 ones, and a mismatch leaves the field as it was without raising an error. Lazily assigned
 * ids are covered too, also for AbsController.
 */
#include "core/data/BaseData.h"

#include <vector>

#include "core/base/AbsController.h"
#include "support/EngineFixture.h"

namespace {

struct SampleData : BaseData {
    NOX_TYPE(SampleData)
    int32_t hp = 0;
    int64_t roleId = 0;
    std::string name;
    double speed = 0;
    bool alive = false;
    // Starts at 1, so that an ignored write can be told from one that stored zero.
    float scale = 1;
    // Names the concrete type, so that code holding a BaseData can reach the fields described
    // below.
    const VelaUtils::TypeInfo& GetType() const override { return VelaUtils::TypeOf<SampleData>(); }
};

}  // namespace

// The strings given here are the names that Update, UpdateAtt and Get look up.
NOX_DESCRIBE(SampleData) {
    t.Base<BaseData>();
    t.Field("hp", &SampleData::hp);
    t.Field("roleId", &SampleData::roleId);
    t.Field("name", &SampleData::name);
    t.Field("speed", &SampleData::speed);
    t.Field("alive", &SampleData::alive);
    t.Field("scale", &SampleData::scale);
}

namespace {
using engine::Variant;

TEST(BaseDataTest, UniqueIdIsStoredOnFirstRead) {
    SampleData a, b;
    const int32_t id = a.UniqueID();
    EXPECT_NE(id, 0);
    EXPECT_EQ(a.UniqueID(), id);
    EXPECT_NE(b.UniqueID(), 0);
    AbsController c;
    EXPECT_NE(c.UniqueID(), 0);
    EXPECT_EQ(c.UniqueID(), c.UniqueID());
}

TEST(BaseDataTest, UpdateSetsOnlyMatchingTypes) {
    SampleData d;
    d.Update("name", Variant("hero"));
    // Needs more than 32 bits, so a narrowing on the way would change the value.
    d.Update("roleId", Variant(int64_t{1} << 40));
    d.Update("speed", Variant(2.5));
    d.Update("alive", Variant(true));
    EXPECT_EQ(d.name, "hero");
    EXPECT_EQ(d.roleId, int64_t{1} << 40);
    EXPECT_EQ(d.speed, 2.5);
    EXPECT_TRUE(d.alive);
    // Wrong types, missing and private fields change nothing.
    d.Update("name", Variant(int64_t{5}));
    // Update does not narrow: an int64 value is refused for an int32 field even though 5 would
    // fit.
    d.Update("hp", Variant(int64_t{5}));
    d.Update("scale", Variant(2.0));
    d.Update("missing", Variant(int64_t{5}));
    d.Update("_uniqueId", Variant(int64_t{5}));
    d.Update("roleId", Variant());
    EXPECT_EQ(d.name, "hero");
    EXPECT_EQ(d.hp, 0);
    EXPECT_EQ(d.scale, 1.0f);
    EXPECT_EQ(d.roleId, int64_t{1} << 40);
}

TEST(BaseDataTest, UpdateAttConvertsToInt32AndTakesOnlyIntegersForInt64) {
    SampleData d;
    EXPECT_EQ(d.Get("hp"), 0);  // an int32 field is not an int64
    d.UpdateAtt("hp", Variant(2.0));
    EXPECT_EQ(d.hp, 2);
    d.UpdateAtt("hp", Variant("17"));
    EXPECT_EQ(d.hp, 17);
    d.UpdateAtt("hp", Variant(int64_t{40}));
    EXPECT_EQ(d.hp, 40);
    // Text that is no number, two values beyond the int32 range and a null each leave the earlier
    // 40 in place.
    for (const Variant& bad : {Variant("x"), Variant(int64_t{1} << 40), Variant(1e12), Variant()}) d.UpdateAtt("hp", bad);
    EXPECT_EQ(d.hp, 40);

    // Both forms convert for an int32 field, but an int64 field refuses them and stays 0.
    d.UpdateAtt("roleId", Variant(3.0));
    d.UpdateAtt("roleId", Variant("3"));
    EXPECT_EQ(d.roleId, 0);
    d.UpdateAtt("roleId", Variant(int64_t{9}));
    EXPECT_EQ(d.roleId, 9);
    EXPECT_EQ(d.Get("roleId"), 9);

    // Fields that are neither int32 nor int64 are left alone by UpdateAtt.
    d.UpdateAtt("name", Variant(int64_t{1}));
    d.UpdateAtt("speed", Variant(int64_t{1}));
    EXPECT_EQ(d.name, "");
    EXPECT_EQ(d.speed, 0);
}

TEST(BaseDataTest, TypedGet) {
    SampleData d;
    d.name = "n";
    d.hp = 4;
    EXPECT_EQ(d.Get<std::string>("name"), "n");
    EXPECT_EQ(d.Get<int32_t>("hp"), 4);
    // The typed form wants the field's exact type and gives an empty result otherwise, with no
    // widening from int32.
    EXPECT_FALSE(d.Get<int64_t>("hp").has_value());
    EXPECT_FALSE(d.Get<int32_t>("missing").has_value());
    // The untyped form returns 0 for a missing name or a field of another type, so its result
    // cannot be told from a stored zero.
    EXPECT_EQ(d.Get("missing"), 0);
    EXPECT_EQ(d.Get("name"), 0);
}

}  // namespace
