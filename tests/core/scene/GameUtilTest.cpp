#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "core/scene/GameUtil.h"
#include "core/scene/LayerHelper.h"
#include "core/scene/MathHelper.h"
#include "core/scene/MeshHelper.h"
#include "core/text/Base64.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/MeshCollider.h"
#include "platform/engine/scene/GameObject.h"
#include "support/EngineFixture.h"

using engine::Vector3;

namespace {
// The tests that place objects in a scene.
class GameUtilSceneTest : public noxtest::EngineTest {};
}  // namespace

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

TEST_F(GameUtilSceneTest, FindChildsByNamePrefersTheRoot) {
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

TEST_F(GameUtilSceneTest, GroundSamplingOnTheRightAndWrongLayer) {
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

TEST_F(GameUtilSceneTest, GroundNeedsTheWalkableMaskAndAGroundColliderBeneath) {
    // Walkable from x = -10 to 10, ground (a box whose top is at 1) from x = 0 to 20.
    auto* mask = engine::GameObject::Create("mask");
    mask->SetLayer(LayerHelper::GroundMask());
    mask->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 20});
    auto* ground = engine::GameObject::Create("ground");
    ground->SetLayer(LayerHelper::Ground());
    ground->transform()->SetPosition({10, 0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 20});
    EXPECT_EQ(GameUtil::GetGround({5, -99, 2}), Vector3(5, 1, 2));
    EXPECT_EQ(GameUtil::GetGround({-5, 0, 2}), MathHelper::Invalid3);  // walkable, no ground collider
    EXPECT_EQ(GameUtil::GetGround({15, 0, 2}), MathHelper::Invalid3);  // ground outside the mask
}

TEST_F(GameUtilSceneTest, SamplePointsShortenTheMoveUntilItEndsOnWalkableGround) {
    // Walkable up to 3 units along +x from the start.
    auto* mask = engine::GameObject::Create("mask");
    mask->SetLayer(LayerHelper::GroundMask());
    mask->transform()->SetPosition({1.5f, 0, 0});
    mask->AddComponent<engine::BoxCollider>()->SetSize({3, 1, 3});
    const Vector3 start{0.5f, 0.5f, 0};
    Vector3 p = GameUtil::GetSamplePoint2(start, {1, 0, 0}, 8);  // tries 8 and 4, then 2 lands
    EXPECT_NEAR(p.x, 2.5f, 1e-5f);
    EXPECT_NEAR(p.y, 0.5f, 1e-5f);
    p = GameUtil::GetSamplePoint3(start, {1, 0, 0}, 8);  // 8 x 0.9^n first below 2.5: 2.25...
    EXPECT_LT(p.x, 3.0f);
    EXPECT_GT(p.x, 2.5f);
    EXPECT_EQ(GameUtil::GetSamplePoint3({40, 0, 0}, {1, 0, 0}, 0.005f), Vector3(40, 0, 0));  // no probe
    EXPECT_EQ(GameUtil::GetSamplePoint2({40, 0, 0}, {1, 0, 0}, 8), Vector3(40, 0, 0));       // never walkable
    EXPECT_EQ(GameUtil::GetSamplePoint2(start, {1, 0, 0}, NAN), start);
    EXPECT_EQ(GameUtil::GetSamplePoint2(start, {1, 0, 0}, INFINITY), start);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "not finite"));
}

// The scrambler's refusal of text whose Base64 layer decodes to an odd number of bytes: the
// pairs of the format cannot be formed, so it fails as the other malformed texts do.
TEST(GameUtilScrambler, DecodedTextOfOddLengthIsRefusedLikeOtherMalformedText) {
    const std::string good = GameUtil::passport_encrypt("Hello!", "k3y");
    const auto bytes = VelaUtils::Base64::Decode(good);
    ASSERT_TRUE(bytes);
    ASSERT_EQ(bytes->size(), 12u);
    for (size_t keep : {1u, 3u, 5u, 11u}) {
        const std::string cut = VelaUtils::Base64::Encode(std::string(bytes->begin(), bytes->begin() + keep));
        try {
            const std::string out = GameUtil::passport_decrypt(cut, "k3y");
            ADD_FAILURE() << keep << " bytes decoded to \"" << out << "\" instead of failing";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("odd length " + std::to_string(keep)), std::string::npos) << e.what();
        }
    }
    // The even cuts are well-formed pairs and decode to the text's start.
    for (size_t keep : {2u, 4u, 10u}) {
        const std::string cut = VelaUtils::Base64::Encode(std::string(bytes->begin(), bytes->begin() + keep));
        EXPECT_EQ(GameUtil::passport_decrypt(cut, "k3y"), std::string("Hello!").substr(0, keep / 2));
    }
}
