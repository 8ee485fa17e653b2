/*
 * Checks what descriptions record about a type, how fields of base parts are reached through a
 * derived object, and that registration keeps its order. Types are compared by address, since each
 * has a single TypeInfo.
 */
#include <gtest/gtest.h>

#include "TestTypes.h"

using namespace VelaUtils;
using namespace coretest;

TEST(TypeRegistry, DescribesFieldsInDeclarationOrder) {
    const TypeInfo& t = TypeOf<Sample>();
    EXPECT_EQ(t.kind, TypeKind::Record);
    EXPECT_EQ(t.name, "coretest::Sample");
    EXPECT_EQ(t.shortName, "Sample");
    ASSERT_EQ(t.fields.size(), 13u);
    EXPECT_EQ(t.fields[0].name, "a");
    EXPECT_TRUE(t.fields[1].isStatic);
    EXPECT_FALSE(t.fields.back().isPublic);
    EXPECT_EQ(&t.fields[9].Type(), &TypeOf<std::vector<int32_t>>());
    EXPECT_EQ(t.fields[9].Type().element, &TypeOf<int32_t>);
    EXPECT_EQ(t.Base(), &TypeOf<ConfRow>());
    EXPECT_TRUE(t.IsSubclassOf(TypeOf<ConfRow>()));
    // A type is not a subclass of itself; the relation is strict.
    EXPECT_FALSE(t.IsSubclassOf(TypeOf<Sample>()));
    EXPECT_TRUE(TypeOf<Leaf>().IsAssignableTo(TypeOf<IHasName>()));
    EXPECT_EQ(TypeOf<engine::Vector3>().module, TypeModule::Engine);
    EXPECT_EQ(TypeOf<Color>().members.size(), 3u);
    EXPECT_EQ(TypeOf<Color>().MemberByValue(4)->name, "Blue");
}

TEST(TypeRegistry, FieldAccessReachesBaseParts) {
    Leaf leaf;
    leaf.id = 11;
    leaf.extra = 12;
    std::vector<std::pair<std::string, int32_t>> seen;
    // The walk hands over the part of the object that declares the field, already adjusted for its
    // base, so f.In must receive that part and not the Leaf pointer. Own fields come before those
    // of the base, which gives extra, a, hidden, id, loaded; S is static and skipped.
    TypeOf<Leaf>().ForEachField(&leaf, [&](const FieldInfo& f, void* part) {
        if (&f.Type() == &TypeOf<int32_t>() && !f.isStatic) seen.emplace_back(f.name, *static_cast<int32_t*>(f.In(part)));
    });
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0], (std::pair<std::string, int32_t>{"extra", 12}));
    EXPECT_EQ(seen[3], (std::pair<std::string, int32_t>{"id", 11}));
    EXPECT_EQ(seen[4], (std::pair<std::string, int32_t>{"loaded", 7}));
}

TEST(TypeRegistry, RegistrationOrderIsExplicitAndIdempotent) {
    RegisterTestTypes();
    // The second call must add nothing, which the count of one below confirms.
    RegisterTestTypes();
    auto types = TypeRegistry::Instance().Types();
    auto pos = [&](const TypeInfo& t) { return std::find(types.begin(), types.end(), &t) - types.begin(); };
    EXPECT_LT(pos(TypeOf<ConfRow>()), pos(TypeOf<Sample>()));
    EXPECT_LT(pos(TypeOf<Sample>()), pos(TypeOf<Leaf>()));
    EXPECT_EQ(std::count(types.begin(), types.end(), &TypeOf<Sample>()), 1);
    EXPECT_EQ(TypeRegistry::Instance().Find("coretest::Leaf"), &TypeOf<Leaf>());
    EXPECT_FALSE(TypeRegistry::Instance().IsRegistered(TypeOf<Unregistered>()));
}
