// The frame loop's render step: cameras in depth order with their hooks and image passes, the
// render and blit log, the temporary pool balanced, hand renders of disabled cameras with
// inverted culling recorded, set matrices, visibility and the support queries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/CameraHooks.h"
#include "platform/engine/render/GL.h"
#include "platform/engine/render/Graphics.h"
#include "platform/engine/render/ImageEffect.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/RenderLog.h"
#include "platform/engine/render/RenderPipeline.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

// Records its calls into a shared trace; as a pass, copies through a material with a mark.
struct Traced : Component, IImageEffect, ICameraHooks {
    std::string tag;
    // AddCamera points this at the test's own list; it must be set before a frame runs, as the
    // hooks write through it.
    std::vector<std::string>* trace = nullptr;
    // One material per component, so the mark of one pass does not overwrite that of another.
    Material material{"Test/Pass"};
    void OnPreCull() override { trace->push_back(tag + ":cull"); }
    void OnPostRender() override { trace->push_back(tag + ":post"); }
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override {
        trace->push_back(tag + ":image " + std::to_string(source.width()) + "x" + std::to_string(source.height()));
        // The mark is the length of the trace just after this pass added its line, which ties each
        // blit to its place in the order.
        material.SetFloat("_Mark", static_cast<float>(trace->size()));
        // Pass index 2 is passed on so that the log can be checked for it.
        Graphics::Blit(source, destination, &material, 2);
    }
};

class RenderStepTest : public noxtest::EngineTest {
protected:
    // Returns the traced component rather than the camera; tests reach the camera through
    // GetComponent. The trace belongs to the caller and is shared by the cameras of a test, so
    // their order shows in one list.
    Traced* AddCamera(const std::string& name, float depth, std::vector<std::string>& trace) {
        GameObject* object = GameObject::Create(name);
        Camera* camera = object->AddComponent<Camera>();
        camera->depth = depth;
        auto* traced = object->AddComponent<Traced>();
        traced->tag = name;
        traced->trace = &trace;
        return traced;
    }
};

TEST_F(RenderStepTest, EnabledCamerasRenderInDepthOrderWithHooksThenPassesAndTheLogRecordsIt) {
    std::vector<std::string> trace;
    // Created first but with the greater depth, so creation order alone would give the wrong
    // sequence.
    AddCamera("front", 5, trace);
    Traced* back = AddCamera("back", -1, trace);
    back->GetComponent<Camera>()->cullingMask = 1 << 8;
    // Its depth of 0 would put it between the other two if disabled cameras were rendered.
    Traced* off = AddCamera("off", 0, trace);
    off->GetComponent<Camera>()->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"back:cull", "back:image 1280x720", "back:post", "front:cull",
                                               "front:image 1280x720", "front:post"}));
    ASSERT_EQ(RenderLog::renders().size(), 2u);
    EXPECT_EQ(RenderLog::renders()[0].cameraName, "back");
    EXPECT_EQ(RenderLog::renders()[0].cullingMask, 1 << 8);
    EXPECT_EQ(RenderLog::renders()[0].target, nullptr);  // the screen
    EXPECT_FALSE(RenderLog::renders()[0].byHand);
    ASSERT_EQ(RenderLog::blits().size(), 2u);
    // The first blit belongs to "back", the camera with the lower depth.
    const BlitRecord& blit = RenderLog::blits()[0];
    EXPECT_EQ(blit.shader, "Test/Pass");
    EXPECT_EQ(blit.pass, 2);
    EXPECT_EQ(blit.destinationWidth, 1280);
    ASSERT_NE(blit.Property("_Mark"), nullptr);
    // "back:cull" and "back:image" made the trace two long when the mark was set.
    EXPECT_EQ(blit.Property("_Mark")->value.x, 2.0f);  // the value at the blit, not the last one set
    // Each image taken from the pool for the passes is back by the end of the frame.
    EXPECT_EQ(RenderTexture::temporaryInUse(), 0);

    // The log is emptied each frame and reuses its records.
    const BlitRecord* first = RenderLog::blits().data();
    Frames(1);
    EXPECT_EQ(RenderLog::blits().size(), 2u);
    // Still two records at the same address: the second frame wrote over the first one's storage
    // and did not add to it.
    EXPECT_EQ(RenderLog::blits().data(), first);
    EXPECT_EQ(RenderTexture::temporaryInUse(), 0);
}

TEST_F(RenderStepTest, ADisabledCameraRendersOnlyByHandWithItsShaderTagAndCulling) {
    std::vector<std::string> trace;
    Traced* off = AddCamera("mirror", 0, trace);
    Camera* camera = off->GetComponent<Camera>();
    camera->SetEnabled(false);
    off->SetEnabled(false);  // hooks and passes off too: only the render is recorded
    auto target = std::make_shared<RenderTexture>(64, 32, 24, RenderTextureFormat::RGB565);
    camera->targetTexture = target;
    // The frame loop passes over a disabled camera, even one with a target.
    Frames(1);
    EXPECT_TRUE(RenderLog::renders().empty());
    const Shader shader("Hidden/Replace");
    // This is global state, read when a camera renders. It has to be put back before the second
    // render, which must be recorded without it.
    GL::SetInvertCulling(true);
    camera->RenderWithShader(&shader, "Reflection");
    GL::SetInvertCulling(false);
    camera->Render();
    // Hand renders join the same log, and no frame runs between them and the checks, so both are
    // still there.
    ASSERT_EQ(RenderLog::renders().size(), 2u);
    const CameraRenderRecord& r = RenderLog::renders()[0];
    EXPECT_TRUE(r.byHand);
    EXPECT_TRUE(r.invertCulling);
    EXPECT_EQ(r.replacementShader, "Hidden/Replace");
    EXPECT_EQ(r.replacementTag, "Reflection");
    EXPECT_EQ(r.target, target.get());
    EXPECT_EQ(r.targetWidth, 64);
    EXPECT_FALSE(RenderLog::renders()[1].invertCulling);
    EXPECT_EQ(RenderLog::renders()[1].replacementShader, "");
    EXPECT_EQ(camera->pixelWidth(), 64.0f);  // the target's size
    // A render fills its target with a pattern made from the pixel and the image size, which
    // proves that pixels were written.
    EXPECT_EQ(target->GetPixel(0, 0), Camera::PatternColor(0, 0, 64, 32));
    EXPECT_TRUE(trace.empty());
}

TEST_F(RenderStepTest, PassesOnACameraWithATargetKeepThePixelsAndScreenPassesDrawNone) {
    std::vector<std::string> trace;
    Traced* first = AddCamera("cam", 0, trace);
    // A second pass on the same object: the first must write to an image in between, and only the
    // last to the final destination.
    auto* second = first->gameObject()->AddComponent<Traced>();
    second->tag = "second";
    second->trace = &trace;
    Frames(1);
    // To the screen: the images between passes hold no pixels.
    ASSERT_EQ(RenderLog::blits().size(), 2u);
    EXPECT_NE(RenderLog::blits()[0].destination, RenderLog::blits()[1].destination);
    EXPECT_EQ(RenderLog::blits()[1].destination, &RenderPipeline::ScreenImage());
    // The screen image can be named as a destination but holds no pixels to read.
    EXPECT_FALSE(RenderPipeline::ScreenImage().hasStorage());
    auto target = std::make_shared<RenderTexture>(16, 16, 0);
    // With a target the passes work on real pixels.
    first->GetComponent<Camera>()->targetTexture = target;
    Frames(1);
    EXPECT_EQ(RenderLog::blits()[1].destination, target.get());
    // The camera's pattern is still there after two copying passes, so the image in between held
    // pixels this time.
    EXPECT_EQ(target->GetPixel(1, 1), Camera::PatternColor(1, 1, 16, 16));
    EXPECT_EQ(RenderTexture::temporaryInUse(), 0);
}

TEST_F(RenderStepTest, FourTapBlitsAndTemporaryFormatsAndFiltersAreRecorded) {
    auto source = RenderTexture::GetTemporary(40, 20, 0, RenderTextureFormat::RGB565, FilterMode::Point);
    EXPECT_EQ(source->filterMode(), FilterMode::Point);
    EXPECT_EQ(source->format(), RenderTextureFormat::RGB565);
    auto quarter = RenderTexture::GetTemporary(10, 5, 0);
    Material m("Hidden/Tap");
    m.SetName("tap");
    // The offsets are recorded in the order given, one for each tap.
    Graphics::BlitMultiTap(*source, *quarter, &m, {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)});
    ASSERT_EQ(RenderLog::blits().size(), 1u);
    const BlitRecord& r = RenderLog::blits()[0];
    EXPECT_TRUE(r.multiTap);
    EXPECT_EQ(r.offsets.size(), 4u);
    EXPECT_EQ(r.offsets[1], Vector2(-1, 1));
    EXPECT_EQ(r.material, "tap");
    EXPECT_EQ(r.sourceWidth, 40);
    EXPECT_EQ(r.destinationHeight, 5);
    // The pool can hand out a texture again only after it was given back, so both are released
    // before the next request.
    RenderTexture::ReleaseTemporary(source);
    RenderTexture::ReleaseTemporary(quarter);
    // A request for another filter still takes a given-back texture of that size.
    EXPECT_EQ(RenderTexture::GetTemporary(10, 5, 0, RenderTextureFormat::ARGB32, FilterMode::Trilinear), quarter);
    // Reuse changes the filter of the texture itself, so the test's older pointer sees it as well.
    EXPECT_EQ(quarter->filterMode(), FilterMode::Trilinear);
    // The texture was taken out a second time and so has to be returned a second time.
    RenderTexture::ReleaseTemporary(quarter);
}

TEST_F(RenderStepTest, SetMatricesReplaceTheComputedOnesUntilReset) {
    Camera* camera = GameObject::Create("cam")->AddComponent<Camera>();
    // Kept from before the override, to compare with after the reset.
    const Matrix4x4 computed = camera->projectionMatrix();
    const Matrix4x4 mirror = Matrix4x4::Scale({1, -1, 1});
    camera->SetProjectionMatrix(mirror);
    camera->SetWorldToCameraMatrix(mirror);
    EXPECT_EQ(camera->projectionMatrix(), mirror);
    EXPECT_EQ(camera->worldToCameraMatrix(), mirror);
    camera->ResetProjectionMatrix();
    camera->ResetWorldToCameraMatrix();
    EXPECT_EQ(camera->projectionMatrix(), computed);
    // An unmoved camera looks down -z in view space, so this entry is -1. The mirror matrix has 1
    // there, so a reset that did nothing would fail.
    EXPECT_EQ(camera->worldToCameraMatrix()(2, 2), -1.0f);
}

TEST_F(RenderStepTest, ARendererIsVisibleWhenEnabledActiveAndInTheViewOfACameraThatDrawsItsLayer) {
    Camera* camera = GameObject::Create("cam")->AddComponent<Camera>();
    GameObject* box = GameObject::Create("box");
    auto mesh = std::make_shared<Mesh>();
    // Two opposite corners are enough for the bounds of a unit cube; no triangles are needed to be
    // judged visible.
    mesh->SetVertices({{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}});
    box->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    auto* renderer = box->AddComponent<MeshRenderer>();
    struct Case {
        Vector3 at;
        int32_t layer;
        int32_t mask;
        bool visible;
    };
    // With the default field of view of 60, half the view at 10 ahead is 5.77 high and 5.77 x
    // 1.778 = 10.26 wide. The box at 10.6 starts at 10.1 and so is partly inside, though its
    // centre is not. The others lie behind, to the side, too far ahead, or on a layer that the
    // mask leaves out or draws alone.
    for (const Case& c : {Case{{0, 0, 10}, 0, ~0, true}, Case{{0, 0, -10}, 0, ~0, false},
                          Case{{30, 0, 10}, 0, ~0, false}, Case{{0, 0, 2000}, 0, ~0, false},
                          Case{{10.6f, 0, 10}, 0, ~0, true},  // the box pokes into the view's edge
                          Case{{0, 0, 10}, 4, ~(1 << 4), false}, Case{{0, 0, 10}, 4, 1 << 4, true}}) {
        box->transform()->SetPosition(c.at);
        box->SetLayer(c.layer);
        camera->cullingMask = c.mask;
        // No frame runs between the cases, so the answer has to follow the current position, layer
        // and mask.
        EXPECT_EQ(renderer->isVisible(), c.visible) << c.at.x << " " << c.at.z << " layer " << c.layer;
    }
    // Back to a visible setup; each switch below is then turned off while the others are on, so
    // every false has one cause.
    camera->cullingMask = ~0;
    box->SetLayer(0);
    box->transform()->SetPosition({0, 0, 10});
    renderer->SetEnabled(false);
    EXPECT_FALSE(renderer->isVisible());
    renderer->SetEnabled(true);
    camera->SetEnabled(false);
    EXPECT_FALSE(renderer->isVisible());
    camera->SetEnabled(true);
    box->SetActive(false);
    EXPECT_FALSE(renderer->isVisible());
}

TEST_F(RenderStepTest, SupportQueriesAndTheSeededRandomSource) {
    EXPECT_TRUE(SystemInfo::supportsImageEffects());
    EXPECT_TRUE(SystemInfo::SupportsRenderTextureFormat(static_cast<int32_t>(RenderTextureFormat::RGB565)));
    // One bit for each format number: bit 4 rules out format 4 and leaves format 0 supported.
    engine->device().unsupportedRenderTextureFormats = 1u << 4;
    engine->device().supportsImageEffects = false;
    EXPECT_FALSE(SystemInfo::SupportsRenderTextureFormat(4));
    EXPECT_TRUE(SystemInfo::SupportsRenderTextureFormat(0));
    // The mask has no bit for 99, yet the answer is no.
    EXPECT_FALSE(SystemInfo::SupportsRenderTextureFormat(99));
    EXPECT_FALSE(SystemInfo::supportsImageEffects());
    Shader shader("Hidden/X");
    EXPECT_TRUE(shader.isSupported());
    shader.SetSupported(false);
    EXPECT_FALSE(shader.isSupported());
    Random::InitState(7);
    const float a = Random::value();
    // Seeding again with 7 restarts the sequence, so the first value repeats exactly.
    Random::InitState(7);
    EXPECT_EQ(Random::value(), a);
}

}  // namespace
