#include <gtest/gtest.h>

#include "core/scene/TransformUtil.h"
#include "platform/engine/scene/GameObject.h"
#include "support/EngineFixture.h"

using engine::Vector3;

namespace {
class TransformUtilTest : public noxtest::EngineTest {};
}  // namespace

TEST_F(TransformUtilTest, ResetFormGivesTheIdentityLocalTransform) {
    auto* go = engine::GameObject::Create("t");
    go->transform()->SetLocalPosition({1, 2, 3});
    go->transform()->SetLocalScale({2, 2, 2});
    go->transform()->SetLocalEulerAngles({0, 90, 0});
    TransformUtil::resetForm(go);
    EXPECT_EQ(go->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(go->transform()->localScale(), Vector3::one());
    EXPECT_EQ(go->transform()->localRotation(), engine::Quaternion::identity());
}
