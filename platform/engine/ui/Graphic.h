#pragma once
// Base of the UI graphics (image, text): a rectangle with a colour and an optional material,
// drawn by the nearest canvas above it, as a mesh of UI vertices.
//
// The mesh is rebuilt when it is marked dirty (SetVerticesDirty, or a change of what the mesh
// is made of): in the frame's late-update phase, or at once through Rebuild. A rebuild fills a
// vertex helper (OnPopulateMesh), hands it to the enabled mesh effects of the same object in
// component order, and keeps the result as mesh(). Nothing is drawn headless.
//
// `rect` is the graphic's rectangle in its object's local space; it stands in for the rect
// transform's rectangle on objects without one. GetPixelAdjustedRect is the rectangle the mesh
// is built over: the rect transform's when the object has one, else `rect`. Main thread.
#include <memory>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/ui/VertexHelper.h"

namespace engine {

class Canvas;

class Graphic : public Component {
public:
    // The material set on the graphic; null when none is set (the canvas then draws it with its
    // default UI material).
    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    // Whether the pointer hits this graphic (routing skips it when false).
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    // Whether a pointer hit at the screen point may land here, as far as the object and its
    // parents say: every active raycast filter (ICanvasRaycastFilter) must accept the point,
    // and no canvas group may block raycasts (a group that ignores its parent groups ends
    // the climb for groups). The rectangle test is the raycaster's.
    bool Raycast(Vector2 screenPoint) const;
    Color color() const { return color_; }
    void SetColor(Color color);
    const Rect& rect() const { return rect_; }
    void SetRect(Rect rect);

    // The rectangle the mesh covers, in local space: the rect transform's rect when the object
    // has one, else rect().
    Rect GetPixelAdjustedRect() const;

    // The colour the graphic's renderer multiplies its mesh by (a selectable's colour tint sets
    // it); white until set. It is not the graphic's colour and does not rebuild the mesh; a
    // fade happens at once headless, so the duration is not kept.
    Color tintColor() const { return tintColor_; }
    void CrossFadeColor(Color target, float duration = 0.0f);

    // The nearest enabled canvas on this object or above it; null when there is none.
    Canvas* canvas() const;

    void SetVerticesDirty() { verticesDirty_ = true; }
    bool verticesDirty() const { return verticesDirty_; }
    // Builds the mesh now (and clears the dirty mark).
    void Rebuild();
    // The vertex stream of the last rebuild; empty before the first.
    const VertexHelper& mesh() const { return mesh_; }

protected:
    Graphic() = default;

    // Fills the helper (cleared) with the graphic's own vertices. The base gives one quad over
    // rect in the colour, texture coordinates (0, 0) to (1, 1).
    virtual void OnPopulateMesh(VertexHelper& helper);
    // A quad over rect with texture coordinates over uv: corners bottom left, top left, top
    // right, bottom right; triangles (0, 1, 2) and (2, 3, 0).
    void AddQuad(VertexHelper& helper, Rect uv) const;
    // The same over any local rectangle in any colour.
    static void AddQuad(VertexHelper& helper, Rect position, Rect uv, Color32 color);

    void OnEnable() override { SetVerticesDirty(); }
    void LateUpdate() override;
    // "color": [r, g, b, a] (a optional), "rect": [x, y, w, h].
    void OnDeserialize(const json::Value& fields) override;

private:
    bool raycastTarget_ = true;
    std::shared_ptr<Material> material_;
    Color color_ = Color::white();
    Color tintColor_ = Color::white();
    Rect rect_{-50, -50, 100, 100};  // a new rect transform's: 100 square, centred on the object
    bool verticesDirty_ = true;
    VertexHelper mesh_;
};

}  // namespace engine
