/*
 * Tracks which canvases are enabled and which graphics each one draws, and answers order and root
 * questions by walking up the hierarchy. Enabling or disabling a canvas makes the affected
 * graphics choose their canvas again through UpdateRegistration, and UpdateDepths repeats this
 * before it numbers them. Both lists hold Refs, and dead entries are dropped as the lists are
 * changed or read. FitScreen uses the scale factor already stored, so the factor has to be set
 * first.
 */
#include "platform/engine/ui/Canvas.h"

#include "platform/engine/JsonFields.h"
#include "platform/engine/Log.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {
namespace {
constexpr int64_t kAllChannels = 1 | 2 | 4 | 8 | 16;
}

void Canvas::SetScaleFactor(float factor) {
    // Written as a negated test so that NaN is refused along with zero and negative factors.
    if (!(factor > 0)) {
        Debug::LogError("Canvas: scale factor must be positive");
        return;
    }
    scaleFactor_ = factor;
}

namespace {
Canvas* CanvasAbove(const Canvas* canvas) {
    // Starts at the parent, so the canvas itself is not found. Whether the canvas found is enabled
    // is not checked here.
    for (Transform* t = canvas->transform()->parent(); t; t = t->parent())
        if (Canvas* found = t->GetComponent<Canvas>()) return found;
    return nullptr;
}
}  // namespace

namespace {
std::vector<Ref<Canvas>>& Enabled() {
    static std::vector<Ref<Canvas>> enabled;
    return enabled;
}
}  // namespace

// A canvas that comes takes over the graphics below it that it now draws; one that goes hands
// its graphics to the canvas above.
void Canvas::OnEnable() {
    Enabled().emplace_back(this);
    for (Graphic* g : gameObject()->GetComponentsInChildren<Graphic>()) g->UpdateRegistration();
}

void Canvas::OnDisable() {
    std::erase_if(Enabled(), [this](const Ref<Canvas>& r) { return !r || r.get() == this; });
    // The list is moved out first, so graphics that register or unregister during the loop do not
    // change the vector being walked. The clear then gives the moved-from member a known empty
    // state.
    const std::vector<Ref<Graphic>> mine = std::move(graphics_);
    graphics_.clear();
    for (const Ref<Graphic>& g : mine)
        if (Graphic* graphic = g.get()) graphic->UpdateRegistration();
}

void Canvas::RegisterGraphic(Graphic* graphic) {
    for (const Ref<Graphic>& g : graphics_)
        if (g.get() == graphic) return;
    graphics_.emplace_back(graphic);
}

void Canvas::UnregisterGraphic(const Graphic* graphic) {
    // Entries whose graphic is gone are swept out in the same pass.
    std::erase_if(graphics_, [graphic](const Ref<Graphic>& g) { return !g.IsLive() || g.get() == graphic; });
}

void Canvas::UpdateDepths() {
    int32_t depth = 0;
    for (Graphic* g : gameObject()->GetComponentsInChildren<Graphic>()) {
        g->UpdateRegistration();  // catches graphics moved under this canvas since they were enabled
        // The counter advances only for graphics registered here, so nested canvases leave no
        // gaps: own, nested, own gives depths 0 and 1 to the two own graphics.
        if (g->registeredCanvas() == this) g->SetDepth(depth++);
    }
}

std::vector<Canvas*> Canvas::EnabledCanvases() {
    // Dead entries go first, so the pointers handed out below are to live canvases.
    std::erase_if(Enabled(), [](const Ref<Canvas>& r) { return !r.IsLive(); });
    std::vector<Canvas*> out;
    for (const Ref<Canvas>& r : Enabled()) out.push_back(r.get());
    return out;
}

bool Canvas::isRootCanvas() const { return CanvasAbove(this) == nullptr; }

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    while (Canvas* above = CanvasAbove(root)) root = above;
    return root;
}

int32_t Canvas::renderOrder() const {
    const Canvas* c = this;
    // Climbs until a canvas overrides sorting or has none above it. A nested canvas with order 5
    // under a root with order 2 gives 2, or 5 once it overrides.
    while (!c->overrideSorting_) {
        const Canvas* above = CanvasAbove(c);
        if (!above) break;
        c = above;
    }
    return c->sortingOrder_;
}

void Canvas::FitScreen(float width, float height) {
    // World-space canvases keep their own placement, and nested ones follow their root.
    if (renderMode_ == RenderMode::WorldSpace || !isRootCanvas()) return;
    Transform* t = transform();
    t->SetLocalScale({scaleFactor_, scaleFactor_, scaleFactor_});
    t->SetLocalPosition({width / 2, height / 2, 0});
    if (RectTransform* rect = GetComponent<RectTransform>()) {
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0.5f, 0.5f});
        // Size times scale must cover the screen: 1600 x 1200 at factor 2 gives a rect of 800 x
        // 600, scaled by 2 and centred at (800, 600).
        rect->SetSizeDelta({width / scaleFactor_, height / scaleFactor_});
        rect->SetAnchoredPosition3D({width / 2, height / 2, 0});
    }
}

void Canvas::OnDeserialize(const json::Value& fields) {
    const int64_t mode = json::ReadInt(fields, "renderMode", static_cast<int32_t>(renderMode_));
    // A number outside the enum keeps the current mode.
    if (mode >= 0 && mode <= 2) renderMode_ = static_cast<RenderMode>(mode);
    sortingOrder_ = static_cast<int32_t>(json::ReadInt(fields, "sortingOrder", sortingOrder_));
    overrideSorting_ = json::ReadBool(fields, "overrideSorting", overrideSorting_);
    pixelPerfect_ = json::ReadBool(fields, "pixelPerfect", pixelPerfect_);
    targetDisplay_ = static_cast<int32_t>(json::ReadInt(fields, "targetDisplay", targetDisplay_));
    sortingLayerID_ = static_cast<int32_t>(json::ReadInt(fields, "sortingLayerID", sortingLayerID_));
    // Bits the engine does not know are dropped.
    const int64_t flags = json::ReadInt(fields, "additionalShaderChannels", static_cast<int32_t>(channels_));
    channels_ = static_cast<AdditionalCanvasShaderChannels>(flags & kAllChannels);
}

}  // namespace engine
