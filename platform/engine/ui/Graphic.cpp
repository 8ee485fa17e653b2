/*
 * Keeps a graphic's mesh, its canvas registration and its pointer filtering up to date. Setters
 * only mark the vertices dirty; LateUpdate then runs Rebuild, which refills the mesh through
 * OnPopulateMesh and passes it to the mesh effects. Enabling marks the mesh dirty and registers
 * with the nearest enabled canvas, and disabling undoes the registration. Raycast climbs the
 * parents separately and never looks at the mesh or the rectangle.
 */
#include "platform/engine/ui/Graphic.h"

#include <nlohmann/json.hpp>

#include "platform/engine/JsonFields.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/BaseMeshEffect.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/ICanvasRaycastFilter.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {
namespace {
// n numbers (n or n - 1 of them when the last is optional) into out; false otherwise.
bool ReadNumbers(const json::Value& v, float* out, size_t n, bool lastOptional) {
    // Size and types are checked before anything is written, so on false the caller's defaults in
    // out are intact. With n = 4 and an optional last number, arrays of 3 or 4 pass; with 3,
    // out[3] keeps its default.
    if (!v.is_array() || v.size() > n || v.size() < (lastOptional ? n - 1 : n)) return false;
    for (const json::Value& item : v)
        if (!item.is_number()) return false;
    for (size_t i = 0; i < v.size(); ++i) out[i] = v[i].get<float>();
    return true;
}
}  // namespace

void Graphic::SetColor(Color color) {
    // An unchanged colour leaves the mesh clean, so setting it every frame costs no rebuild.
    if (color == color_) return;
    color_ = color;
    SetVerticesDirty();
}

void Graphic::SetRect(Rect rect) {
    if (rect == rect_) return;
    rect_ = rect;
    SetVerticesDirty();
}

Canvas* Graphic::canvas() const {
    for (Transform* t = transform(); t; t = t->parent())
        for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
            if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

void Graphic::Rebuild() {
    // Cleared before the mesh is built, so that a SetVerticesDirty call from OnPopulateMesh or an
    // effect survives and causes another rebuild in a later LateUpdate.
    verticesDirty_ = false;
    // The last mesh's buffers are refilled in place, so a rebuild that does not grow the mesh
    // allocates nothing. Effects are visited by index: one may add or remove components.
    mesh_.Clear();
    OnPopulateMesh(mesh_);
    if (GameObject* object = gameObject())
        for (size_t i = 0; i < object->components().size(); ++i) {
            auto* effect = dynamic_cast<BaseMeshEffect*>(object->components()[i].get());
            if (effect && !effect->IsDestroyed() && effect->isActiveAndEnabled()) effect->ModifyMesh(mesh_);
        }
}

void Graphic::OnPopulateMesh(VertexHelper& helper) {
    helper.Clear();
    AddQuad(helper, {0, 0, 1, 1});
}

Rect Graphic::GetPixelAdjustedRect() const {
    const RectTransform* rect = GetComponent<RectTransform>();
    return rect ? rect->rect() : rect_;
}

void Graphic::CrossFadeColor(Color target, float /*duration*/) { tintColor_ = target; }

void Graphic::AddQuad(VertexHelper& helper, Rect uv) const { AddQuad(helper, GetPixelAdjustedRect(), uv, color_); }

void Graphic::AddQuad(VertexHelper& helper, Rect position, Rect uv, Color32 c) {
    const float x0 = position.xMin(), y0 = position.yMin(), x1 = position.xMax(), y1 = position.yMax();
    const float u0 = uv.xMin(), v0 = uv.yMin(), u1 = uv.xMax(), v1 = uv.yMax();
    // Indices are relative to the vertices already in the helper, so quads can be appended: with 4
    // vertices present, the triangles are (4, 5, 6) and (6, 7, 4).
    const int32_t first = helper.currentVertCount();
    helper.AddVert({x0, y0, 0}, c, {u0, v0, 0, 0});
    helper.AddVert({x0, y1, 0}, c, {u0, v1, 0, 0});
    helper.AddVert({x1, y1, 0}, c, {u1, v1, 0, 0});
    helper.AddVert({x1, y0, 0}, c, {u1, v0, 0, 0});
    helper.AddTriangle(first, first + 1, first + 2);
    helper.AddTriangle(first + 2, first + 3, first);
}

void Graphic::LateUpdate() {
    if (verticesDirty_) Rebuild();
}

void Graphic::OnDeserialize(const json::Value& fields) {
    // Alpha starts at 1 rather than at the current alpha, so [1, 0, 0] reads as opaque red even if
    // the graphic was translucent.
    float c[4] = {color_.r, color_.g, color_.b, 1.0f};
    if (ReadNumbers(json::Member(fields, "color"), c, 4, true)) color_ = {c[0], c[1], c[2], c[3]};
    float r[4];
    if (ReadNumbers(json::Member(fields, "rect"), r, 4, false)) rect_ = {r[0], r[1], r[2], r[3]};
}

void Graphic::OnEnable() {
    SetVerticesDirty();
    UpdateRegistration();
}

void Graphic::OnDisable() {
    if (Canvas* c = registeredCanvas_.get()) c->UnregisterGraphic(this);
    registeredCanvas_.Reset();
    depth_ = -1;
}

// Moves the registration to the canvas that canvas() finds now, leaving the old one before joining
// the new one. The same canvas again is a no-op, and an inactive graphic ends up with none.
void Graphic::UpdateRegistration() {
    Canvas* now = isActiveAndEnabled() ? canvas() : nullptr;
    Canvas* was = registeredCanvas_.get();
    if (now == was) return;
    if (was) was->UnregisterGraphic(this);
    registeredCanvas_ = Ref<Canvas>(now);
    if (now) now->RegisterGraphic(this);
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    bool groupsCount = true;
    for (Transform* t = transform(); t; t = t->parent()) {
        bool overridingCanvas = false;
        // The component list itself, not a copy: a pointer query allocates nothing.
        for (const std::unique_ptr<Component>& owned : t->gameObject()->components()) {
            Component* c = owned.get();
            // Only noted here, so the remaining components of this object still get their say; the
            // climb stops after them, and filters and groups above the overriding canvas are not
            // asked.
            if (auto* cv = dynamic_cast<Canvas*>(c); cv && cv->isActiveAndEnabled() && cv->overrideSorting())
                overridingCanvas = true;
            if (!c->isActiveAndEnabled()) continue;
            if (auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c); filter && !filter->IsRaycastLocationValid(screenPoint))
                return false;
            if (auto* group = dynamic_cast<CanvasGroup*>(c); group && groupsCount) {
                // Tested before ignoreParentGroups, so a group that ignores its parents can still
                // block by itself. Once groupsCount is false, groups are skipped but filters
                // further up still count.
                if (!group->blocksRaycasts) return false;
                if (group->ignoreParentGroups) groupsCount = false;
            }
        }
        if (overridingCanvas) break;
    }
    return true;
}

}  // namespace engine
