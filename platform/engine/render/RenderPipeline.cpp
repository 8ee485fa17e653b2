// The render step keeps its working lists in static storage reused each frame: the camera list
// and one list of passes per nesting level (a hook or pass that renders another camera by hand
// uses the next level), so a frame that renders what the last one did allocates nothing. The
// images between passes come from the temporary pool, which lends the same textures again.
#include "platform/engine/render/RenderPipeline.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/CameraHooks.h"
#include "platform/engine/render/Graphics.h"
#include "platform/engine/render/ImageEffect.h"
#include "platform/engine/render/RenderLog.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/scene/GameObject.h"

namespace engine {
namespace {

constexpr int kMaxNesting = 8;  // hand renders inside hand renders: deeper ones are refused

// The camera's own drawing into one texture: the clear, then the pattern's scene cells.
void DrawPattern(const Camera& camera, RenderTexture& target) {
    if (camera.clearFlags == CameraClearFlags::SolidColor) target.Fill(Color32(camera.backgroundColor));
    else if (camera.clearFlags == CameraClearFlags::Skybox) target.Fill(Camera::kSkyColor);
    const int32_t w = target.width(), h = target.height();
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            if (Camera::PatternCovers(x, y)) target.SetPixel(x, y, Camera::PatternColor(x, y, w, h));
}

struct Working {
    std::vector<Camera*> cameras;
    std::vector<Ref<Component>> levels[kMaxNesting];
    int depth = 0;
    std::shared_ptr<RenderTexture> screen;
};
Working& Work() {
    static Working w;  // main thread
    return w;
}

template <class Fn>
void ForEachHook(Camera& camera, Fn fn) {
    GameObject* object = camera.gameObject();
    if (!object) return;
    const auto& components = object->components();
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (!c || c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
        if (auto* hooks = dynamic_cast<ICameraHooks*>(c)) fn(*hooks);
    }
}

}  // namespace

RenderTexture& RenderPipeline::ScreenImage() {
    Working& w = Work();
    const int32_t width = std::max(Screen::width(), 1), height = std::max(Screen::height(), 1);
    if (!w.screen || w.screen->width() != width || w.screen->height() != height)
        w.screen = std::make_shared<RenderTexture>(width, height, 24, RenderTextureFormat::Default);
    return *w.screen;
}

void RenderPipeline::RenderFrame() {
    Working& w = Work();
    if (w.depth != 0) return;  // a frame step inside a render (a test stepping from a hook)
    Camera::EnabledCameras(w.cameras);
    std::stable_sort(w.cameras.begin(), w.cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // Refs: a hook may destroy a later camera; it is then skipped.
    for (size_t i = 0; i < w.cameras.size(); ++i) {
        Camera* camera = w.cameras[i];
        if (camera->IsDestroyed() || !camera->isActiveAndEnabled()) continue;
        RenderCamera(*camera, nullptr, std::string(), false);
    }
}

void RenderPipeline::RenderCamera(Camera& camera, const Shader* replacement, const std::string& replacementTag,
                                  bool byHand) {
    Working& w = Work();
    if (w.depth >= kMaxNesting) {
        Debug::LogError("Camera.Render: renders nested deeper than " + std::to_string(kMaxNesting) + " on '" +
                        camera.name() + "' refused");
        return;
    }
    const Ref<Camera> alive(&camera);
    ForEachHook(camera, [](ICameraHooks& h) { h.OnPreCull(); });
    if (!alive) return;

    const std::shared_ptr<RenderTexture> target = camera.targetTexture;  // a pass may change the field
    RenderTexture& finalImage = target ? *target : ScreenImage();
    static const std::string kNone;
    RenderLog::RecordRender(camera, target.get(), finalImage.width(), finalImage.height(),
                            replacement ? replacement->name() : kNone, replacementTag, byHand);

    std::vector<Ref<Component>>& passes = w.levels[w.depth];
    passes.clear();
    if (GameObject* object = camera.gameObject())
        for (const auto& c : object->components())
            if (dynamic_cast<IImageEffect*>(c.get()) && c->isActiveAndEnabled()) passes.emplace_back(c.get());

    if (passes.empty()) {
        if (target) DrawPattern(camera, *target);
    } else {
        ++w.depth;
        std::shared_ptr<RenderTexture> source =
            RenderTexture::GetTemporary(finalImage.width(), finalImage.height(), finalImage.depth(), finalImage.format());
        if (target) {
            // Depth and Nothing keep what the target held: the drawing starts from a copy.
            if (target->hasStorage()) source->pixels() = target->pixels();
            else source->DiscardStorage();
            DrawPattern(camera, *source);
        } else {
            source->DiscardStorage();
        }
        for (size_t i = 0; i < passes.size(); ++i) {
            const bool last = i + 1 == passes.size();
            std::shared_ptr<RenderTexture> destination;
            if (!last)
                destination = RenderTexture::GetTemporary(finalImage.width(), finalImage.height(), finalImage.depth(),
                                                          finalImage.format());
            RenderTexture& out = last ? finalImage : *destination;
            if (auto* pass = dynamic_cast<IImageEffect*>(passes[i].get())) pass->OnRenderImage(*source, out);
            else Graphics::Blit(*source, out);  // a pass destroyed by an earlier one
            RenderTexture::ReleaseTemporary(source);
            source = std::move(destination);
        }
        --w.depth;
        passes.clear();
    }
    if (alive) ForEachHook(camera, [](ICameraHooks& h) { h.OnPostRender(); });
}

}  // namespace engine
