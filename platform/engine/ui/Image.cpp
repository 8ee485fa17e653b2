// The image's mesh by type. Every vertex's uv is the sprite's uv rectangle mapped linearly over
// the part of the sprite the vertex shows, so a cut quad (fill, last tile) shows the matching
// cut of the sprite rather than a squeezed whole. Radial fills are fans from the fill's centre
// point through the rectangle's boundary: the rays at the start and end angles and every
// corner between them; the rectangle is convex and the centre lies on or inside it, so the fan
// covers exactly the swept part.
#include "platform/engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "platform/engine/JsonFields.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {
namespace {
// The uv at local point p of a rectangle r drawn with uv rectangle uv.
Vector4 UvAt(Rect r, Rect uv, float x, float y) {
    // A rectangle of zero width or height has no fraction to take, so that axis uses the uv's low
    // edge instead of dividing by zero. With r.x 10, width 200 and x 60, fx is 0.25; a uv from 0.5
    // to 1 then gives 0.625.
    const float fx = r.width != 0 ? (x - r.x) / r.width : 0;
    const float fy = r.height != 0 ? (y - r.y) / r.height : 0;
    return {uv.x + uv.width * fx, uv.y + uv.height * fy, 0, 0};
}

// The sub-rectangle of uv matching part of r.
Rect UvOf(Rect r, Rect uv, Rect part) {
    const Vector4 a = UvAt(r, uv, part.xMin(), part.yMin());
    const Vector4 b = UvAt(r, uv, part.xMax(), part.yMax());
    return Rect::MinMaxRect(a.x, a.y, b.x, b.y);
}

constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;

// Where the ray from p at angle a (radians) leaves r.
Vector2 Exit(Rect r, Vector2 p, float a) {
    // The direction has length 1, so t is a distance. On each axis the side the ray heads towards
    // is tried, and the smallest t is the side it reaches first.
    const float dx = std::cos(a), dy = std::sin(a);
    // A ray along an axis has a cosine or sine that is only nearly zero; dividing by it would give
    // a meaningless distance, so that axis is left out.
    constexpr float kTiny = 1e-6f;
    float t = std::numeric_limits<float>::infinity();
    if (dx > kTiny) t = std::min(t, (r.xMax() - p.x) / dx);
    if (dx < -kTiny) t = std::min(t, (r.xMin() - p.x) / dx);
    if (dy > kTiny) t = std::min(t, (r.yMax() - p.y) / dy);
    if (dy < -kTiny) t = std::min(t, (r.yMin() - p.y) / dy);
    // A point on the side the ray leaves through may give a slightly negative distance by
    // rounding; the exit is then the point itself.
    if (!std::isfinite(t) || t < 0) t = 0;
    return {p.x + dx * t, p.y + dy * t};
}
}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    // As in the other setters, an unchanged value returns early, so setting it every frame does
    // not mark the mesh for rebuilding.
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    SetVerticesDirty();
}

void Image::SetType(Type type) {
    if (type == type_) return;
    type_ = type;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
    if (method == fillMethod_) return;
    fillMethod_ = method;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int32_t origin) {
    if (origin == fillOrigin_) return;
    fillOrigin_ = origin;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    // NaN is tested first because clamp would let it through, and NaN never equals the stored
    // amount, so the early return below would not work.
    amount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool on) {
    if (on == fillClockwise_) return;
    fillClockwise_ = on;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool on) {
    if (on == preserveAspect_) return;
    preserveAspect_ = on;
    SetVerticesDirty();
}

Vector2 Image::nativeSize() const {
    if (!sprite_) return {0, 0};
    // A sprite 64 texture pixels wide at 50 pixels per unit has scale 2 and a native width of 128.
    const float scale = kReferencePixelsPerUnit / sprite_->pixelsPerUnit();
    return {sprite_->rect().width * scale, sprite_->rect().height * scale};
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    const Vector2 size = nativeSize();
    if (RectTransform* layout = GetComponent<RectTransform>()) {
        // With both anchors at one point no part of the size comes from stretching with the
        // parent, so the size delta is the whole size.
        layout->SetAnchorMax(layout->anchorMin());
        layout->SetSizeDelta(size);
    } else {
        // The centre is taken from the old rectangle before it is replaced. Centre (50, 50) and
        // size 128 by 64 give the corner (-14, 18).
        const Vector2 c = rect().center();
        SetRect({c.x - size.x / 2, c.y - size.y / 2, size.x, size.y});
    }
    SetVerticesDirty();
}

void Image::OnPopulateMesh(VertexHelper& helper) {
    // The populate methods only add to the helper, so the old mesh must go first; a fill amount of
    // 0 relies on this to leave it empty.
    helper.Clear();
    const Rect r = GetPixelAdjustedRect();
    switch (type_) {
        case Type::Simple: PopulateSimple(helper, r); break;
        case Type::Sliced: PopulateSliced(helper, r); break;
        case Type::Tiled: PopulateTiled(helper, r); break;
        case Type::Filled: PopulateFilled(helper, r); break;
    }
}

void Image::PopulateSimple(VertexHelper& helper, Rect r) const {
    // The size tests come before the divisions below; when one fails, the rectangle is filled
    // without regard to aspect.
    if (preserveAspect_ && sprite_ && sprite_->rect().width > 0 && sprite_->rect().height > 0 && r.height > 0) {
        const float aspect = sprite_->rect().width / sprite_->rect().height;
        // A rectangle wider than the sprite keeps its height. A square sprite in 200 by 100 gets w
        // 100 and moves right by 50; in 100 by 200 the other branch gives h 100 and moves up by
        // 50.
        if (r.width / r.height > aspect) {
            const float w = r.height * aspect;
            r = {r.x + (r.width - w) / 2, r.y, w, r.height};
        } else {
            const float h = r.width / aspect;
            r = {r.x, r.y + (r.height - h) / 2, r.width, h};
        }
    }
    AddQuad(helper, r, spriteUv(), color());
}

void Image::PopulateSliced(VertexHelper& helper, Rect r) const {
    const Vector4 b = sprite_ ? sprite_->border() : Vector4{};
    // The width and height tests also protect the divisions by the sprite's size further down.
    // This fallback goes through PopulateSimple, so preserveAspect applies to it.
    if (!sprite_ || (b.x <= 0 && b.y <= 0 && b.z <= 0 && b.w <= 0) || sprite_->rect().width <= 0 ||
        sprite_->rect().height <= 0) {
        PopulateSimple(helper, r);
        return;
    }
    const float scale = kReferencePixelsPerUnit / sprite_->pixelsPerUnit();
    float left = b.x * scale, bottom = b.y * scale, right = b.z * scale, top = b.w * scale;
    // Borders that do not fit shrink in proportion, so the corners never overlap.
    if (left + right > r.width && left + right > 0) {
        // Borders of 30 and 30 in a width of 40 give f = 2/3 and become 20 each, which leaves the
        // middle column no width.
        const float f = r.width / (left + right);
        left *= f;
        right *= f;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        const float f = r.height / (bottom + top);
        bottom *= f;
        top *= f;
    }
    const Rect uv = spriteUv();
    const Rect px = sprite_->rect();
    const float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
    // The uv cuts use the border in texture pixels, not the scaled or shrunk one, so a shrunk
    // border still shows its whole picture. A border of 16 on a sprite 64 wide takes a quarter of
    // the uv width.
    const float us[4] = {uv.xMin(), uv.xMin() + uv.width * b.x / px.width, uv.xMax() - uv.width * b.z / px.width, uv.xMax()};
    const float vs[4] = {uv.yMin(), uv.yMin() + uv.height * b.y / px.height, uv.yMax() - uv.height * b.w / px.height,
                         uv.yMax()};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // A sprite with only left and right borders has empty bottom and top rows, so it makes
            // three quads.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;  // an empty slice
            AddQuad(helper, Rect::MinMaxRect(xs[i], ys[j], xs[i + 1], ys[j + 1]),
                    Rect::MinMaxRect(us[i], vs[j], us[i + 1], vs[j + 1]), color());
        }
}

void Image::PopulateTiled(VertexHelper& helper, Rect r) const {
    const Vector2 tile = nativeSize();
    // A tile size of zero would keep the loops below from advancing. Without a sprite the native
    // size is (0, 0), so that case also ends here.
    if (tile.x <= 0 || tile.y <= 0 || r.width <= 0 || r.height <= 0) {
        PopulateSimple(helper, r);
        return;
    }
    // The counts include the cut tiles: a width of 250 with tiles of 100 counts 3. Doubles keep
    // the product of two large counts from overflowing.
    const double across = std::ceil(r.width / tile.x), down = std::ceil(r.height / tile.y);
    if (across * down > kMaxTiles) {
        static bool warned = false;  // once per run: a layout can rebuild every frame
        // The flag is shared by all images, so the warning names only the first one that goes over
        // the limit.
        if (!warned) {
            warned = true;
            Debug::LogWarning("Image '" + name() + "': tiling would take more than " + std::to_string(kMaxTiles) +
                              " quads; drawn as one stretched quad");
        }
        // The quad is added directly, not through PopulateSimple, so preserveAspect has no effect
        // here.
        AddQuad(helper, r, spriteUv(), color());
        return;
    }
    const Rect uv = spriteUv();
    for (float y = r.yMin(); y < r.yMax(); y += tile.y)
        for (float x = r.xMin(); x < r.xMax(); x += tile.x) {
            // The uv cut is measured against the uncut tile. In a width of 250 with tiles of 100,
            // the third tile is 50 wide and shows the left half of the sprite.
            const Rect full{x, y, tile.x, tile.y};
            const Rect cut = Rect::MinMaxRect(x, y, std::min(x + tile.x, r.xMax()), std::min(y + tile.y, r.yMax()));
            AddQuad(helper, cut, UvOf(full, uv, cut), color());
        }
}

void Image::PopulateFilled(VertexHelper& helper, Rect r) const {
    if (fillAmount_ <= 0) return;
    const Rect uv = spriteUv();
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        Rect part = r;
        if (fillMethod_ == FillMethod::Horizontal) {
            // Amount 0.25 of a width of 200 makes a part 50 wide. From origin 1 it starts 150
            // along and shows the sprite's last quarter, because UvOf compares it with the whole
            // r.
            part.width = r.width * fillAmount_;
            if (fillOrigin_ == 1) part.x = r.xMax() - part.width;
        } else {
            part.height = r.height * fillAmount_;
            if (fillOrigin_ == 1) part.y = r.yMax() - part.height;
        }
        AddQuad(helper, part, UvOf(r, uv, part), color());
        return;
    }
    const int32_t origin = fillOrigin_ >= 0 && fillOrigin_ <= 3 ? fillOrigin_ : 0;
    Vector2 centre;
    float start = 0, total = 0;  // degrees, counter-clockwise from +x
    switch (fillMethod_) {
        case FillMethod::Radial90: {
            // The order must match the origin numbers; each step is a quarter turn clockwise,
            // which the start angle follows.
            const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
            centre = corners[origin];
            total = 90;
            // From the bottom left a clockwise fill runs from 90 down to 0 and the other way from
            // 0 up to 90. Origin 1 shifts both by -90: from 0 to -90, or from -90 to 0.
            start = 90.0f - 90.0f * static_cast<float>(origin) - (fillClockwise_ ? 0.0f : 90.0f);
            break;
        }
        case FillMethod::Radial180: {
            const Vector2 c = r.center();
            const Vector2 middles[4] = {{c.x, r.yMin()}, {r.xMin(), c.y}, {c.x, r.yMax()}, {r.xMax(), c.y}};
            centre = middles[origin];
            total = 180;
            // From the bottom middle a clockwise fill runs from 180 to 0, the other way from 0 to
            // 180; each further origin turns this by -90.
            start = 180.0f - 90.0f * static_cast<float>(origin) - (fillClockwise_ ? 0.0f : 180.0f);
            break;
        }
        default:
            centre = r.center();
            total = 360;
            // A full turn can start on the same ray in both directions, so fillClockwise does not
            // change the start.
            start = -90.0f + 90.0f * static_cast<float>(origin);
            break;
    }
    const float sweep = total * fillAmount_ * kDeg;
    const float a0 = start * kDeg;
    const float dir = fillClockwise_ ? -1.0f : 1.0f;
    // Boundary points in sweep order: start ray, corners strictly inside the sweep, end ray.
    struct Point {
        float along;
        Vector2 p;
    };
    std::vector<Point> points{{0, Exit(r, centre, a0)}};
    const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
    for (const Vector2& c : corners) {
        const float dx = c.x - centre.x, dy = c.y - centre.y;
        // In Radial90 one corner is the centre itself and has no angle.
        if (dx * dx + dy * dy < 1e-10f) continue;
        // This is the angle from the start ray, measured in the sweep's direction and brought into
        // 0 to a full turn. Clockwise from the bottom of a square, the top left corner at 135
        // degrees gives -(135 + 90) = -225, then 135.
        float along = dir * (std::atan2(dy, dx) - a0);
        along = std::fmod(along, kTwoPi);
        if (along < 0) along += kTwoPi;
        // A corner on the start or end ray is already supplied by Exit. A full Radial90 therefore
        // adds only the corner opposite its centre.
        if (along > 1e-5f && along < sweep - 1e-5f) points.push_back({along, c});
    }
    // The corners were found in listing order, not sweep order; unsorted, the triangles would
    // overlap. The start point already stands first and is left out.
    std::sort(points.begin() + 1, points.end(), [](const Point& a, const Point& b) { return a.along < b.along; });
    points.push_back({sweep, Exit(r, centre, a0 + dir * sweep)});
    const Color32 c = color();
    const int32_t first = helper.currentVertCount();
    helper.AddVert({centre.x, centre.y, 0}, c, UvAt(r, uv, centre.x, centre.y));
    for (const Point& p : points) helper.AddVert({p.p.x, p.p.y, 0}, c, UvAt(r, uv, p.p.x, p.p.y));
    // Vertex first is the centre and first + i is points[i - 1], so n points make n - 1 triangles.
    // A full Radial360 on a square has six points and five triangles.
    for (int32_t i = 1; i < static_cast<int32_t>(points.size()); ++i) {
        // Clockwise sweeps wind the other way round; keep every triangle's corners in the
        // same turning order as the quads (clockwise seen from the viewer).
        if (fillClockwise_)
            helper.AddTriangle(first, first + i, first + i + 1);
        else
            helper.AddTriangle(first, first + i + 1, first + i);
    }
}

void Image::OnDeserialize(const json::Value& fields) {
    Graphic::OnDeserialize(fields);
    const int64_t type = json::ReadInt(fields, "type", static_cast<int32_t>(type_));
    // A number outside the enum keeps the present value, so the switch in OnPopulateMesh does not
    // meet an unknown type.
    if (type >= 0 && type <= 3) type_ = static_cast<Type>(type);
    const int64_t method = json::ReadInt(fields, "fillMethod", static_cast<int32_t>(fillMethod_));
    if (method >= 0 && method <= 4) fillMethod_ = static_cast<FillMethod>(method);
    fillOrigin_ = static_cast<int32_t>(std::clamp<int64_t>(json::ReadInt(fields, "fillOrigin", fillOrigin_), 0, 3));
    // The setter is used for its clamping and its handling of NaN.
    SetFillAmount(json::ReadFloat(fields, "fillAmount", fillAmount_));
    fillClockwise_ = json::ReadBool(fields, "fillClockwise", fillClockwise_);
    preserveAspect_ = json::ReadBool(fields, "preserveAspect", preserveAspect_);
}

}  // namespace engine
