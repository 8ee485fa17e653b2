#include <gtest/gtest.h>

#include <cmath>

#include "core/base/ObjectUtils.h"
#include "core/scene/GameUtil.h"
#include "core/scene/LayerHelper.h"
#include "core/scene/MathHelper.h"
#include "core/scene/MeshHelper.h"
#include "core/scene/TransformUtil.h"
#include "luaapi/LuaDataCache.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/MeshCollider.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/scene/GameObject.h"
#include "support/EngineFixture.h"

using engine::Vector2;
using engine::Vector3;

namespace {
class HelpersTest : public noxtest::EngineTest {};
}  // namespace

TEST(MathHelperTest, TolerantComparisons) {
    EXPECT_TRUE(MathHelper::IsInvalid(Vector3(-9999, -9999, -9999)));
    EXPECT_FALSE(MathHelper::IsInvalid(Vector3(-9999, -9998.9f, -9999)));
    EXPECT_FALSE(MathHelper::IsInvalid(Vector3(0, 0, 0)));
    EXPECT_TRUE(MathHelper::IsInvalid(MathHelper::Invalid3));
    EXPECT_TRUE(MathHelper::IsInvalid(Vector2(-10000.005f, -9999.995f)));
    EXPECT_FALSE(MathHelper::IsInvalid(Vector2(-9999.9f, -10000)));
    EXPECT_TRUE(MathHelper::IsZore(Vector3(1e-8f, -1e-8f, 0)));
    EXPECT_FALSE(MathHelper::IsZore(Vector3(2e-8f, 0, 0)));
    EXPECT_TRUE(MathHelper::Vector3Equal({0, 0, 0}, {0.0999f, 0, 0}));
    EXPECT_FALSE(MathHelper::Vector3Equal({0, 0, 0}, {0.1f, 0, 0}));
    EXPECT_TRUE(MathHelper::Vector3EqualXZ({0, 5, 0}, {0.4f, -5, 0.4f}, 0.5f));
    EXPECT_FLOAT_EQ(MathHelper::Parabolic_CalulateDownTime(4.9f, -9.8f), 1.0f);
    EXPECT_EQ(MathHelper::Parabolic_CalulateDownTime(-1, -9.8f), 0.0f);
    EXPECT_FLOAT_EQ(MathHelper::Parabolic_CalulateUpTime(19.6f, -9.8f), 2.0f);
    EXPECT_FLOAT_EQ(MathHelper::Parabolic_CalulateVerticalSpeed(-4.9f, 9.8f), 9.8f);
    EXPECT_TRUE(std::isinf(MathHelper::Parabolic_CalulateUpTime(1, 0)));
}

TEST(GameUtilTest, StringToColor32ParsesCachesAndRejects) {
    EXPECT_EQ(GameUtil::StringToColor32(""), engine::Color32(255, 255, 255, 255));
    EXPECT_EQ(GameUtil::StringToColor32("255,0,0,128"), engine::Color32(255, 0, 0, 128));
    EXPECT_EQ(GameUtil::StringToColor32("255,0,0,128"), engine::Color32(255, 0, 0, 128));
    EXPECT_EQ(GameUtil::StringToColor32("1, 2 ,3,4,99"), engine::Color32(1, 2, 3, 4));
    for (const char* bad : {"1,2,3", "1,2,3,256", "a,b,c,d", "1,,3,4", "-1,0,0,0"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(GameUtil::StringToColor32(bad), std::invalid_argument);
    }
}

TEST(GameUtilTest, Md5HashIsLowerCaseHex) {
    EXPECT_EQ(GameUtil::Md5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(GameUtil::Md5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(GameUtilTest, ScramblerKnownVectorsAndRoundTrip) {
    // Worked from the format: pad "98956" (the fixed generator's number), key "k" with MD5
    // "8ce4b16b...". "Hi" -> pairs ('9', 'H'^'9' = 0x71), ('8', 'i'^'8' = 0x51); XOR with
    // '8','c','e','4' -> 01 12 5d 65 -> Base64 "ARJdZQ==".
    EXPECT_EQ(GameUtil::passport_encrypt("Hi", "k"), "ARJdZQ==");
    // Decoding does not depend on the pad: this one was made with the pad "7".
    EXPECT_EQ(GameUtil::passport_decrypt("AhpVNwVpDm9SOw==", "secret"), "Hello");
    EXPECT_EQ(GameUtil::passport_encrypt("", "k"), "");
    EXPECT_EQ(GameUtil::passport_decrypt("", "k"), "");

    const std::string texts[] = {"a", "{\"message\":\"aGVsbG8=\",\"time\":12}", std::string(1000, 'z') + "~!"};
    for (const std::string& t : texts) {
        for (const char* key : {"k", "encryptKey-2026", ""}) {
            std::string enc = GameUtil::passport_encrypt(t, key);
            EXPECT_EQ(GameUtil::passport_decrypt(enc, key), t);
            std::string other = GameUtil::passport_encrypt(t, "another key");
            EXPECT_NE(other, enc);
            EXPECT_EQ(other.size(), enc.size());
        }
    }
    // passport_key is its own inverse on 7-bit text.
    EXPECT_EQ(GameUtil::passport_key(GameUtil::passport_key("plain text", "k"), "k"), "plain text");
}

TEST(GameUtilTest, ScramblerRejectsBadInput) {
    EXPECT_THROW(GameUtil::passport_decrypt("not base64!", "k"), std::invalid_argument);
    EXPECT_THROW(GameUtil::passport_decrypt("QUJD", "k"), std::invalid_argument);  // 3 bytes: odd
    EXPECT_THROW(GameUtil::passport_decrypt("QU=D", "k"), std::invalid_argument);
    EXPECT_THROW(GameUtil::passport_decrypt("QUJ", "k"), std::invalid_argument);
}

TEST(MeshHelperTest, SectorMeshFanAndUvs) {
    const float r = 3;
    auto m = MeshHelper::DrawSectorMesh(90, r);
    ASSERT_EQ(m->vertexCount(), 92u);
    EXPECT_EQ(m->triangles().size(), 90u * 3);
    const float s = r * std::sin(45 * engine::Mathf::Deg2Rad), c = r * std::cos(45 * engine::Mathf::Deg2Rad);
    Vector3 first = m->vertices()[1], last = m->vertices()[91];
    EXPECT_NEAR(first.x, -s, 1e-4f * r);
    EXPECT_NEAR(first.z, c, 1e-4f * r);
    EXPECT_NEAR(last.x, s, 1e-4f * r);
    EXPECT_NEAR(last.z, c, 1e-4f * r);
    EXPECT_EQ(m->vertices()[0], Vector3::zero());
    const auto& uv = m->uv();
    EXPECT_EQ(uv[0], Vector2(0, 1));
    EXPECT_EQ(uv[1], Vector2(1, 1));
    EXPECT_EQ(uv[91], Vector2(0, 0));
    EXPECT_EQ(uv[2], Vector2(1, 1));          // l = 0: top of the right edge
    EXPECT_EQ(uv[2 + 44], Vector2(1, 0));     // l = f = 44: the corner
    EXPECT_EQ(m->triangles()[3 * 89 + 2], 91);
    for (const Vector2& u : uv) EXPECT_FALSE(std::isnan(u.x) || std::isnan(u.y));

    auto tiny = MeshHelper::DrawSectorMesh(2, 1);
    for (const Vector2& u : tiny->uv()) EXPECT_FALSE(std::isnan(u.x));
    EXPECT_EQ(MeshHelper::DrawSectorMesh(-5, 1)->vertexCount(), 0u);
}

TEST(MeshHelperTest, RectMeshAndYAxisMatrix) {
    auto m = MeshHelper::DrawRectMesh(2, 4);
    ASSERT_EQ(m->vertexCount(), 4u);
    EXPECT_EQ(m->vertices()[2], Vector3(1, 0, 4));
    EXPECT_EQ(m->triangles(), (std::vector<int32_t>{0, 2, 1, 3, 2, 0}));
    EXPECT_EQ(m->uv()[3], Vector2(0, 1));
    engine::Matrix4x4 y = MeshHelper::GetYAxisMatrix(90);
    EXPECT_EQ(y(3, 3), 0.0f);
    Vector3 turned = y.MultiplyVector({1, 0, 0});
    EXPECT_NEAR(turned.z, -1, 1e-6f);
}

TEST_F(HelpersTest, DrawSectorBuildsObjectWithMeshAndMaterial) {
    engine::GameObject* go = MeshHelper::DrawSector(60, 2);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name(), "sector");
    EXPECT_EQ(go->GetComponent<engine::MeshFilter>()->sharedMesh()->vertexCount(), 62u);
    EXPECT_EQ(go->GetComponent<engine::MeshRenderer>()->sharedMaterial()->shaderName(), "Diffuse");
    engine::GameObject* rect = MeshHelper::DrawRect(1, 1, "Custom/Warn");
    EXPECT_EQ(rect->name(), "sector");
    EXPECT_EQ(rect->GetComponent<engine::MeshRenderer>()->sharedMaterial()->shaderName(), "Custom/Warn");
}

TEST_F(HelpersTest, FindChildsByNamePrefersTheRoot) {
    auto* root = engine::GameObject::Create("hit");
    auto* a = engine::GameObject::Create("a");
    a->transform()->SetParent(root->transform());
    auto* deep = engine::GameObject::Create("target");
    deep->transform()->SetParent(a->transform());
    auto* later = engine::GameObject::Create("target");
    later->transform()->SetParent(root->transform());
    auto* alsoHit = engine::GameObject::Create("hit");
    alsoHit->transform()->SetParent(a->transform());
    EXPECT_EQ(GameUtil::findChildsByName(root->transform(), "hit"), root->transform());
    EXPECT_EQ(GameUtil::findChildsByName(root->transform(), "target"), deep->transform());  // pre-order
    EXPECT_EQ(GameUtil::findChildsByName(root->transform(), "Target"), nullptr);
    EXPECT_EQ(GameUtil::findChildsByName(nullptr, "x"), nullptr);
}

TEST_F(HelpersTest, GroundSamplingOnTheRightAndWrongLayer) {
    auto* ground = engine::GameObject::Create("ground");
    ground->SetLayer(LayerHelper::GroundMask());
    ground->transform()->SetPosition({0, 2, 0});
    ground->AddComponent<engine::MeshCollider>()->SetSharedMesh(MeshHelper::DrawRectMesh(10, 10));
    auto* wall = engine::GameObject::Create("wall");
    wall->SetLayer(LayerHelper::Ground());  // another layer: invisible to the sample
    wall->transform()->SetPosition({20, 5, 5});
    wall->AddComponent<engine::BoxCollider>()->SetSize({4, 1, 4});
    auto* high = engine::GameObject::Create("high");
    high->SetLayer(LayerHelper::GroundMask());
    high->transform()->SetPosition({-20, 310, 5});
    high->AddComponent<engine::BoxCollider>();

    Vector3 p = GameUtil::GetGroundMask({1, -50, 3});  // the reference's y does not matter
    EXPECT_EQ(p, Vector3(1, 2, 3));
    EXPECT_EQ(GameUtil::GetGroundMask({20, 0, 5}), MathHelper::Invalid3);
    EXPECT_EQ(GameUtil::GetGroundMask({-20, 0, 5}), MathHelper::Invalid3);  // above the ray's start
    EXPECT_EQ(GameUtil::GetGroundMask({100, 0, 100}), MathHelper::Invalid3);
}

TEST_F(HelpersTest, LuaDataCacheKeepsOrReplaces) {
    LuaDataCache::Initilize();
    LuaDataCache& cache = *LuaDataCache::Instance();
    cache.ClearAllDic();
    cache.AddDataToDic("path", 1, false);
    cache.AddDataToDic("path", 2, false);
    EXPECT_EQ(cache.GetDataWithDataName("path")->To<int>(), 1);
    EXPECT_EQ(CountLog(engine::LogType::Error), 1);
    cache.AddDataToDic("path", 3, true);
    EXPECT_EQ(cache.GetDataWithDataName("path")->To<int>(), 3);
    cache.RemoveDataFromDic("path");
    EXPECT_EQ(cache.GetDataWithDataName("path"), nullptr);
    LuaDataCache::Release();
}

TEST_F(HelpersTest, ResetFormAndRecordIds) {
    auto* go = engine::GameObject::Create("t");
    go->transform()->SetLocalPosition({1, 2, 3});
    go->transform()->SetLocalScale({2, 2, 2});
    go->transform()->SetLocalEulerAngles({0, 90, 0});
    TransformUtil::resetForm(go);
    EXPECT_EQ(go->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(go->transform()->localScale(), Vector3::one());
    EXPECT_EQ(go->transform()->localRotation(), engine::Quaternion::identity());
    int32_t a = ObjectUtils::UniqueID(), b = ObjectUtils::UniqueID();
    EXPECT_GT(a, 0);
    EXPECT_NE(a, b);
    EXPECT_GT(ObjectUtils::UniqueLID(), 0);
}
