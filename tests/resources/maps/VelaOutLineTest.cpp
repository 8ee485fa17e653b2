// The outline effect: each whole triangle grown by the outline width with its texture
// coordinates moved along and the outline values in the spare channels; the set-up of the
// graphic's material and canvas channels; and the effect on a real graphic's rebuild.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/JsonFields.h"
#include "platform/engine/scene/BuiltinComponents.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "resources/maps/ImageShaderHelper.h"
#include "resources/maps/MapComponents.h"
#include "resources/maps/VelaOutLine.h"
#include "support/EngineFixture.h"

using engine::AdditionalCanvasShaderChannels;
using engine::Color32;
using engine::UIVertex;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

constexpr float kTolerance = 1e-5f;
const engine::Color kColour{0.1f, 0.2f, 0.3f, 0.4f};
constexpr int32_t kWidth = 2;
constexpr float kZ = 3.0f;

// A vertex at p with texture coordinate uv and something else in every channel the outline
// writes, so a channel it forgot shows.
UIVertex In(Vector2 p, Vector2 uv) {
    UIVertex v;
    v.position = {p.x, p.y, kZ};
    v.uv0 = {uv.x, uv.y, 7, 8};
    v.uv1 = v.uv2 = v.uv3 = {9, 9, 9, 9};
    v.normal = {5, 5, 5};
    v.tangent = {6, 6, 6, 6};
    v.color = Color32(10, 20, 30, 40);
    return v;
}

void ExpectSame(const UIVertex& a, const UIVertex& b) {
    EXPECT_EQ(a.position, b.position);
    EXPECT_EQ(a.uv0, b.uv0);
    EXPECT_EQ(a.uv1, b.uv1);
    EXPECT_EQ(a.uv2, b.uv2);
    EXPECT_EQ(a.uv3, b.uv3);
    EXPECT_EQ(a.normal, b.normal);
    EXPECT_EQ(a.tangent, b.tangent);
    EXPECT_EQ(a.color, b.color);
}

bool AllFinite(const UIVertex& v) {
    const float values[] = {v.position.x, v.position.y, v.position.z, v.uv0.x, v.uv0.y, v.uv0.z, v.uv0.w,
                            v.uv1.x,      v.uv1.y,      v.uv2.x,      v.uv2.y, v.uv3.x, v.uv3.y, v.normal.z,
                            v.tangent.z,  v.tangent.w};
    for (float f : values)
        if (!std::isfinite(f)) return false;
    return true;
}

// One triangle in, worked out by hand: positions and uvs of its corners, and what they become.
struct TriangleCase {
    const char* name;
    Vector2 p[3];
    Vector2 t[3];
    Vector2 wantP[3];
    Vector2 wantT[3];
    Vector2 tmin, tmax;
};

void ExpectOutlined(const std::vector<UIVertex>& out, const TriangleCase& c) {
    ASSERT_EQ(out.size(), 3u) << c.name;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(std::string(c.name) + " corner " + std::to_string(i));
        const UIVertex& v = out[i];
        EXPECT_NEAR(v.position.x, c.wantP[i].x, kTolerance);
        EXPECT_NEAR(v.position.y, c.wantP[i].y, kTolerance);
        EXPECT_EQ(v.position.z, kZ);
        EXPECT_NEAR(v.uv0.x, c.wantT[i].x, kTolerance);
        EXPECT_NEAR(v.uv0.y, c.wantT[i].y, kTolerance);
        EXPECT_EQ(v.uv0.z, 0.0f);
        EXPECT_EQ(v.uv0.w, 0.0f);
        EXPECT_EQ(v.uv1, Vector4(c.tmin.x, c.tmin.y, 0, 0));
        EXPECT_EQ(v.uv2, Vector4(c.tmax.x, c.tmax.y, 0, 0));
        EXPECT_EQ(v.uv3, Vector4(kColour.r, kColour.g, 0, 0));
        EXPECT_EQ(v.normal, Vector3(0, 0, kWidth));
        EXPECT_EQ(v.tangent, Vector4(0, 0, kColour.b, kColour.a));
        EXPECT_EQ(v.color, Color32(10, 20, 30, 40));
        EXPECT_TRUE(AllFinite(v));
    }
}

class VelaOutLineTest : public noxtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        outline = engine::GameObject::Create("outline")->AddComponent<VelaOutLine>();
        outline->OutlineColor = kColour;
        outline->OutlineWidth = kWidth;
    }
    void TearDown() override {
        ImageShaderHelper::Release();
        EngineTest::TearDown();
    }

    std::vector<UIVertex> Outline(const std::vector<UIVertex>& in) {
        engine::VertexHelper helper;
        helper.AddUIVertexTriangleStream(in);
        outline->ModifyMesh(helper);
        std::vector<UIVertex> out;
        helper.GetUIVertexStream(out);
        return out;
    }

    void PutOutlineMaterial() {
        auto path = root / "package" / "Resources" / "mats" / "OutlineMat.mat";
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << R"({"shader": "Rhom Shaders/UI/OutlineEx"})";
    }

    void RunCases(const std::vector<TriangleCase>& cases) {
        for (const TriangleCase& c : cases)
            ExpectOutlined(Outline({In(c.p[0], c.t[0]), In(c.p[1], c.t[1]), In(c.p[2], c.t[2])}), c);
    }

    VelaOutLine* outline = nullptr;
};

// A right triangle 10 wide and 20 high: each corner moves 2 away from the box centre (5, 10),
// and its uv by 2 units' worth of texture (0.05 per unit along x, 0.05 along y).
TEST_F(VelaOutLineTest, TriangleGrowsWithItsTextureAndCarriesTheOutlineValues) {
    RunCases({
        {"x edge first",
         {{0, 0}, {10, 0}, {10, 20}}, {{0, 0}, {0.5f, 0}, {0.5f, 1}},
         {{-2, -2}, {12, -2}, {12, 22}}, {{-0.1f, -0.1f}, {0.6f, -0.1f}, {0.6f, 1.1f}},
         {0, 0}, {0.5f, 1}},
        // The same corners walked the other way: the edges run towards -y and -x, and each
        // corner ends where it did above.
        {"y edge first, edges reversed",
         {{10, 20}, {10, 0}, {0, 0}}, {{0.5f, 1}, {0.5f, 0}, {0, 0}},
         {{12, 22}, {12, -2}, {-2, -2}}, {{0.6f, 1.1f}, {0.6f, -0.1f}, {-0.1f, -0.1f}},
         {0, 0}, {0.5f, 1}},
        // The texture mirrored in u: growing outward on x moves u the other way.
        {"texture mirrored in u",
         {{0, 0}, {10, 0}, {10, 20}}, {{0.5f, 0}, {0, 0}, {0, 1}},
         {{-2, -2}, {12, -2}, {12, 22}}, {{0.6f, -0.1f}, {-0.1f, -0.1f}, {-0.1f, 1.1f}},
         {0, 0}, {0.5f, 1}},
    });
}

// An edge of length 1e-5 or less has no direction and adds no texture shift (dividing by its
// length would give infinities); the triangle still grows and every channel stays finite.
TEST_F(VelaOutLineTest, ZeroLengthEdgesGiveNoDirectionAndNoShift) {
    RunCases({
        {"first edge zero",
         {{0, 0}, {0, 0}, {10, 0}}, {{0, 0}, {0.2f, 0.3f}, {1, 0}},
         {{-2, -2}, {-2, -2}, {12, -2}}, {{-0.16f, 0.06f}, {0.04f, 0.36f}, {1.16f, -0.06f}},
         {0, 0}, {1, 0.3f}},
        // 1e-6 long and horizontal: it would be the more horizontal edge if it had a direction.
        {"first edge shorter than 1e-5",
         {{0, 0}, {1e-6f, 0}, {6 + 1e-6f, 8}}, {{0, 0}, {0.1f, 0}, {1, 1}},
         {{-2, -2}, {-2 + 1e-6f, -2}, {8 + 1e-6f, 10}}, {{-0.18f, -0.2f}, {-0.08f, -0.2f}, {1.18f, 1.2f}},
         {0, 0}, {1, 1}},
        {"all corners at one point",
         {{5, 5}, {5, 5}, {5, 5}}, {{0.1f, 0.2f}, {0.3f, 0.4f}, {0.5f, 0.6f}},
         {{3, 3}, {3, 3}, {3, 3}}, {{0.1f, 0.2f}, {0.3f, 0.4f}, {0.5f, 0.6f}},
         {0.1f, 0.2f}, {0.5f, 0.6f}},
    });
}

TEST_F(VelaOutLineTest, VerticesPastTheLastWholeTriangleAreLeftAlone) {
    const std::vector<UIVertex> in = {In({0, 0}, {0, 0}), In({10, 0}, {1, 0}), In({10, 10}, {1, 1}),
                                      In({50, 50}, {0.3f, 0.3f}), In({60, 50}, {0.4f, 0.3f})};
    const std::vector<UIVertex> out = Outline(in);
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[0].position, Vector3(-2, -2, kZ));
    for (size_t i = 3; i < 5; ++i) {
        SCOPED_TRACE(i);
        ExpectSame(out[i], in[i]);
    }
}

TEST_F(VelaOutLineTest, SetUpGivesTheGraphicTheOutlineMaterialUnlessItUsesTheOutlineShader) {
    PutOutlineMaterial();
    auto shared = ImageShaderHelper::GetOutlineMaterial();
    ASSERT_NE(shared, nullptr);
    struct Case {
        const char* name;
        std::shared_ptr<engine::Material> own;
        bool kept;
    };
    const Case cases[] = {
        {"no material", nullptr, false},
        {"another shader", std::make_shared<engine::Material>("Rhom Shaders/UI/Default"), false},
        {"its own outline material", std::make_shared<engine::Material>(VelaOutLine::kOutlineShader), true},
    };
    for (const Case& c : cases) {
        engine::GameObject* go = engine::GameObject::Create(c.name);
        auto* image = go->AddComponent<engine::Image>();
        image->SetMaterial(c.own);
        go->AddComponent<VelaOutLine>();
        EXPECT_EQ(image->material(), c.kept ? c.own : shared) << c.name;
    }
}

TEST_F(VelaOutLineTest, SetUpWithoutTheOutlineMaterialLogsAndLeavesTheGraphicWithout) {
    engine::GameObject* go = engine::GameObject::Create("icon");
    auto* image = go->AddComponent<engine::Image>();
    image->SetMaterial(std::make_shared<engine::Material>("Rhom Shaders/UI/Default"));
    go->AddComponent<VelaOutLine>();
    EXPECT_EQ(image->material(), nullptr);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "没有找到材质OutlineMat.mat"));
}

TEST_F(VelaOutLineTest, SetUpAddsTheMissingCanvasChannels) {
    PutOutlineMaterial();
    engine::GameObject* ui = engine::GameObject::Create("ui");
    auto* canvas = ui->AddComponent<engine::Canvas>();
    canvas->SetAdditionalShaderChannels(AdditionalCanvasShaderChannels::TexCoord2 | AdditionalCanvasShaderChannels::Normal);
    engine::GameObject* icon = engine::GameObject::Create("icon");
    icon->transform()->SetParent(ui->transform());
    icon->AddComponent<engine::Image>();
    icon->AddComponent<VelaOutLine>();
    EXPECT_EQ(canvas->additionalShaderChannels(),
              AdditionalCanvasShaderChannels::TexCoord1 | AdditionalCanvasShaderChannels::TexCoord2 |
                  AdditionalCanvasShaderChannels::TexCoord3 | AdditionalCanvasShaderChannels::Normal |
                  AdditionalCanvasShaderChannels::Tangent);
}

// Built from a description, the effect outlines the image's quad on the next rebuild: each of
// the quad's two triangles spans the whole rectangle, so every corner moves outward by the width.
TEST_F(VelaOutLineTest, OutlinesAnImageOnItsRebuild) {
    PutOutlineMaterial();
    engine::RegisterBuiltinComponents();
    RegisterMapComponents();
    auto description = engine::json::Parse(R"({"name":"ui","components":[{"type":"Canvas"}],"children":[
        {"name":"icon","components":[{"type":"Image","rect":[0,0,100,50]},
                                     {"type":"VelaOutLine","OutlineWidth":3,"OutlineColor":[1,0.5,0.25,0.75]}]}]})");
    ASSERT_TRUE(description);
    engine::GameObject* ui = engine::PrefabBuilder::Build(*description);
    ASSERT_NE(ui, nullptr);
    auto* image = ui->transform()->Find("icon")->gameObject()->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->material(), ImageShaderHelper::GetOutlineMaterial());
    Frames(1);
    const auto& vertices = image->mesh().vertices();
    ASSERT_EQ(vertices.size(), 6u);
    for (const UIVertex& v : vertices) {
        EXPECT_TRUE(v.position.x == -3 || v.position.x == 103) << v.position.x;
        EXPECT_TRUE(v.position.y == -3 || v.position.y == 53) << v.position.y;
        EXPECT_EQ(v.normal, Vector3(0, 0, 3));
        EXPECT_EQ(v.uv3, Vector4(1, 0.5f, 0, 0));
        EXPECT_EQ(v.tangent, Vector4(0, 0, 0.25f, 0.75f));
        EXPECT_EQ(v.uv1, Vector4(0, 0, 0, 0));
        EXPECT_EQ(v.uv2, Vector4(1, 1, 0, 0));
    }

    auto* outline = image->GetComponent<VelaOutLine>();
    outline->OutlineWidth = 1;
    Frames(1);
    EXPECT_EQ(image->mesh().vertices()[0].position.x, -3);  // changed values wait for a refresh
    outline->Refresh();
    Frames(1);
    EXPECT_EQ(image->mesh().vertices()[0].position.x, -1);
}

}  // namespace
