// The UI graphics as far as mesh effects use them: the image's quad, the rebuild that runs the
// object's mesh effects, the canvas found above a graphic, and building them from descriptions.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/JsonFields.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/BuiltinComponents.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/ui/BaseMeshEffect.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/VectorExpect.h"

using namespace engine;

namespace {

using GraphicTest = noxtest::EngineTest;

// Adds `add` to every vertex's z, then multiplies it by `scale`: two effects in a row show
// their order in the result.
class ZEffect : public BaseMeshEffect {
public:
    // The values come from the extra arguments of AddComponent.
    ZEffect(float add, float scale) : add_(add), scale_(scale) {}
    // Unpacks the mesh into a plain triangle list, changes it and writes it back. Without the
    // Clear the new triangles would be added to the old ones. The list does not share corners, so
    // a quad comes back with 6 vertices instead of 4.
    void ModifyMesh(VertexHelper& helper) override {
        std::vector<UIVertex> stream;
        helper.GetUIVertexStream(stream);
        for (UIVertex& v : stream) v.position.z = (v.position.z + add_) * scale_;
        helper.Clear();
        helper.AddUIVertexTriangleStream(stream);
        ++calls;
    }
    // How often the effect ran, which shows whether a rebuild took place.
    int calls = 0;

private:
    float add_, scale_;
};

TEST_F(GraphicTest, ImageIsOneQuadOverItsRectWithTheSpriteUvs) {
    GameObject* go = GameObject::Create("icon");
    auto* image = go->AddComponent<Image>();
    image->SetRect({10, 20, 100, 50});
    image->SetColor({1, 0, 0, 1});
    // The last rect holds the UVs as origin and size, so u runs from 0.5 to 0.75 and v from 0 to
    // 0.25.
    image->SetSprite(std::make_shared<Sprite>("icon", Rect{64, 0, 32, 32}, Rect{0.5f, 0, 0.25f, 0.25f}));
    image->Rebuild();
    const VertexHelper& mesh = image->mesh();
    ASSERT_EQ(mesh.currentVertCount(), 4);
    // Two triangles that share corners 0 and 2, the diagonal of the quad.
    EXPECT_EQ(mesh.indices(), (std::vector<int32_t>{0, 1, 2, 2, 3, 0}));
    // Corners start at the bottom left and go up, across and down; the UVs follow the same order.
    const Vector3 corners[] = {{10, 20, 0}, {10, 70, 0}, {110, 70, 0}, {110, 20, 0}};
    const Vector2 uvs[] = {{0.5f, 0}, {0.5f, 0.25f}, {0.75f, 0.25f}, {0.75f, 0}};
    for (int i = 0; i < 4; ++i) {
        const UIVertex& v = mesh.vertices()[i];
        noxtest::ExpectNear(v.position, corners[i]);
        EXPECT_EQ(Vector2(v.uv0.x, v.uv0.y), uvs[i]) << i;
        EXPECT_EQ(v.color, Color32(255, 0, 0, 255));
    }
    std::vector<UIVertex> stream;
    mesh.GetUIVertexStream(stream);
    // The stream repeats the two shared corners, so 4 vertices become 6.
    EXPECT_EQ(stream.size(), 6u);
}

// The two effects do not commute, so z tells their order: (0 + 1) * 10 is 10, while the other way
// round 0 * 10 + 1 would be 1. The third would add 1000 if it ran in spite of being disabled.
TEST_F(GraphicTest, RebuildRunsTheEnabledEffectsInComponentOrderWhenDirty) {
    GameObject* go = GameObject::Create("icon");
    auto* image = go->AddComponent<Image>();
    auto* addOne = go->AddComponent<ZEffect>(1.0f, 1.0f);
    auto* timesTen = go->AddComponent<ZEffect>(0.0f, 10.0f);
    auto* off = go->AddComponent<ZEffect>(1000.0f, 1.0f);
    off->SetEnabled(false);
    Frames(1);  // late update rebuilds the dirty graphic
    // Six, not four, because the effects rewrite the quad as separate triangles.
    ASSERT_EQ(image->mesh().currentVertCount(), 6);
    for (const UIVertex& v : image->mesh().vertices()) EXPECT_FLOAT_EQ(v.position.z, 10.0f);
    EXPECT_EQ(off->calls, 0);
    Frames(1);  // nothing changed: no rebuild
    // Still 1 after the second frame, so the rebuild had cleared the dirty mark.
    EXPECT_EQ(addOne->calls, 1);
    timesTen->SetEnabled(false);  // disabling an effect marks the mesh dirty
    EXPECT_TRUE(image->verticesDirty());
    Frames(1);
    // With just the adding effect left, z is 0 + 1. The rebuild starts from a fresh quad, not from
    // the earlier result of 10.
    for (const UIVertex& v : image->mesh().vertices()) EXPECT_FLOAT_EQ(v.position.z, 1.0f);
}

// The lookup has to follow changes made after the image was added: no canvas at first, then two at
// once, then the nearer one switched off.
TEST_F(GraphicTest, CanvasIsTheNearestEnabledOneAbove) {
    GameObject* root = GameObject::Create("root");
    GameObject* middle = GameObject::Create("middle");
    GameObject* leaf = GameObject::Create("leaf");
    middle->transform()->SetParent(root->transform());
    leaf->transform()->SetParent(middle->transform());
    auto* image = leaf->AddComponent<Image>();
    EXPECT_EQ(image->canvas(), nullptr);
    auto* outer = root->AddComponent<Canvas>();
    auto* inner = middle->AddComponent<Canvas>();
    EXPECT_EQ(image->canvas(), inner);
    // A disabled canvas is passed over and the search goes on upwards.
    inner->SetEnabled(false);
    EXPECT_EQ(image->canvas(), outer);
}

TEST_F(GraphicTest, VertexHelperRefusesTrianglesOutsideItsVerticesAndKeepsAPartialTriangleStream) {
    VertexHelper helper;
    helper.AddVert({0, 0, 0}, Color32(1, 2, 3, 4), {});
    helper.AddVert({1, 0, 0}, Color32(1, 2, 3, 4), {});
    // Two vertices allow indices 0 and 1, so 2 is just past the end. A refused triangle adds no
    // indices and logs an error.
    EXPECT_FALSE(helper.AddTriangle(0, 1, 2));
    EXPECT_FALSE(helper.AddTriangle(-1, 0, 1));
    EXPECT_EQ(helper.currentIndexCount(), 0);
    EXPECT_TRUE(HasLog(LogType::Error, "triangle index 2 is outside the 2 vertices"));

    // One whole triangle plus a single left-over vertex. Each x holds its own index, so a lost or
    // reordered vertex would show.
    std::vector<UIVertex> stream(4);
    for (size_t i = 0; i < stream.size(); ++i) stream[i].position.x = static_cast<float>(i);
    helper.Clear();
    helper.AddUIVertexTriangleStream(stream);
    std::vector<UIVertex> back;
    helper.GetUIVertexStream(back);
    ASSERT_EQ(back.size(), 4u);
    for (size_t i = 0; i < back.size(); ++i) EXPECT_EQ(back[i].position.x, static_cast<float>(i));
}

// Builds a small UI from JSON and checks that each field arrives in its component, that the
// children are reachable by name, and that the image finds the canvas built above it.
TEST_F(GraphicTest, BuiltFromADescription) {
    // Makes the component types known under the names that the description uses.
    RegisterBuiltinComponents();
    auto description = json::Parse(R"({"name":"ui","components":[{"type":"Canvas","additionalShaderChannels":9}],
        "children":[{"name":"icon","components":[{"type":"Image","rect":[0,0,8,4],"color":[0,1,0]}]},
                    {"name":"label","components":[{"type":"Text","text":"hello"}]}]})");
    // Parsing can fail, so the result is checked before it is dereferenced.
    ASSERT_TRUE(description);
    GameObject* ui = PrefabBuilder::Build(*description);
    ASSERT_NE(ui, nullptr);
    auto* canvas = ui->GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    // The 9 in the description is a set of bit flags and has to equal these two combined.
    EXPECT_EQ(canvas->additionalShaderChannels(),
              AdditionalCanvasShaderChannels::TexCoord1 | AdditionalCanvasShaderChannels::Normal);
    auto* image = ui->transform()->Find("icon")->gameObject()->GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->rect(), Rect(0, 0, 8, 4));
    // The description gives three colour values; the alpha left out becomes 1.
    EXPECT_EQ(image->color(), Color(0, 1, 0, 1));
    EXPECT_EQ(image->canvas(), canvas);
    auto* text = ui->transform()->Find("label")->gameObject()->GetComponent<Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "hello");
    Frames(1);
    EXPECT_EQ(image->mesh().currentVertCount(), 4);
    // The frame leaves the text without vertices even though its string is not empty.
    EXPECT_EQ(text->mesh().currentVertCount(), 0);
}

}  // namespace
