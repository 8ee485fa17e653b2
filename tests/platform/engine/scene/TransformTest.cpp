/*
 * These tests pin down how a Transform converts between local and world space and how the
 * hierarchy is edited and searched. The first builds a turned, doubled parent and reads a child's
 * values in both spaces. The second reparents with the world position kept, looks objects up by
 * slash-separated path, then tries to form a cycle.
 */
#include <gtest/gtest.h>

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "support/EngineFixture.h"

using namespace engine;

using TransformTest = noxtest::EngineTest;

TEST_F(TransformTest, WorldAndLocalUnderRotatedScaledParent) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    parent->transform()->SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->SetLocalPosition({0, 0, 1});
    // local forward 1 unit, scaled by 2, turned to +X, offset by the parent.
    EXPECT_EQ(child->transform()->position(), Vector3(12, 0, 0));
    EXPECT_EQ(child->transform()->lossyScale(), Vector3(2, 2, 2));
    EXPECT_EQ(child->transform()->forward(), Vector3::right());
    child->transform()->SetPosition({10, 4, 0});
    // Minus the parent's position this is (0, 4, 0). The turn about Y leaves it alone, and
    // dividing by the scale of 2 gives 2.
    EXPECT_EQ(child->transform()->localPosition(), Vector3(0, 2, 0));
    // The offset (2, 0, 0) turns back to (0, 0, 2), then halves to (0, 0, 1).
    EXPECT_EQ(parent->transform()->InverseTransformPoint({12, 0, 0}), Vector3(0, 0, 1));
}

TEST_F(TransformTest, ReparentKeepsWorldPositionAndFindWalksPaths) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* c = GameObject::Create("c");
    a->transform()->SetPosition({1, 1, 1});
    c->transform()->SetPosition({5, 5, 5});
    b->transform()->SetParent(a->transform());
    c->transform()->SetParent(b->transform(), true);
    EXPECT_EQ(c->transform()->position(), Vector3(5, 5, 5));
    EXPECT_EQ(a->transform()->Find("b/c"), c->transform());
    // A path that fails at its last step gives null, not the deepest match.
    EXPECT_EQ(a->transform()->Find("b/x"), nullptr);
    EXPECT_EQ(GameObject::Find("a/b/c"), c);
    EXPECT_EQ(GameObject::Find("c"), c);
    // A cycle is refused.
    a->transform()->SetParent(c->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_EQ(CountLog(LogType::Error), 1);
    EXPECT_TRUE(HasLog(LogType::Error, "SetParent: a transform cannot become a child of its own descendant"));
}
