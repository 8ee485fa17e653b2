/*
 * Turns an appellation text into a pooled child object hung under the part's template. set parses
 * the text, keeps the person's name and the scale, then loads, swaps or rewrites the child; before
 * the template has arrived it only remembers the choice, and initilize starts the load.
 * onChildLoad attaches the object that comes back and writes its texts from the current fields, so
 * a person's name changed during the load is not lost. A non-empty childResUrl marks a request
 * still pending, and together with childHandler_ it is what withdraws that request.
 */
#include "presentation/billboard/AppellationPart.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/scene/TransformUtil.h"
#include "platform/engine/Log.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/TextMesh.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "resources/pools/PoolMgr.h"

namespace {
// "a,,2" gives "a", "" and "2"; a text without a comma gives itself as the one piece.
std::vector<std::string> splitKeepingEmpty(const std::string& s) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t comma = s.find(',', start);
        out.push_back(s.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return out;
        start = comma + 1;
    }
}

// A scale piece: a finite number above 0 filling the piece, else nothing.
bool readScale(const std::string& piece, float& out) {
    if (piece.empty() || piece.find('\0') != std::string::npos) return false;
    char* end = nullptr;
    const double v = std::strtod(piece.c_str(), &end);
    // strtod stops at the first character it cannot use, so "1.5x" ends before the piece does and
    // is refused. "inf" and "nan" do parse, hence the isfinite test; the upper bound lies just
    // under the largest float, so the cast below cannot overflow.
    if (end != piece.c_str() + piece.size() || !std::isfinite(v) || v <= 0 || v > 3.0e38) return false;
    out = static_cast<float>(v);
    return true;
}
}  // namespace

AppellationPart::Spec AppellationPart::ParseSpec(const std::string& text) {
    Spec spec;
    if (text.find(',') == std::string::npos) {
        spec.name = text;
        return spec;
    }
    // A comma is certain here, so pieces[1] exists. With two pieces the second fills both fields:
    // "king,1.5" gives marriageName "1.5" and scale 1.5. With four or more there is no scale
    // piece.
    const std::vector<std::string> pieces = splitKeepingEmpty(text);
    spec.name = pieces[0];
    spec.marriageName = pieces[1];
    if (pieces.size() == 2 || pieces.size() == 3) {
        spec.hasScale = true;
        spec.scalePiece = pieces.back();
        spec.scaleRead = readScale(spec.scalePiece, spec.scale);
        if (!spec.scaleRead) spec.scale = 1;
    }
    return spec;
}

engine::GameObject* AppellationPart::Child() const { return child ? child->gameObject() : nullptr; }

void AppellationPart::applyScale() {
    if (engine::Transform* t = Target()) t->SetLocalScale({scale, scale, scale});
}

void AppellationPart::set(const std::string& text) {
    const Spec spec = ParseSpec(text);
    // The refusal comes before the first field is written, so a bad name leaves the person's name
    // and the scale as they were too.
    if (!spec.name.empty() && !IsSafeName(spec.name)) return;
    const std::string& s = spec.name;
    marriageName = spec.marriageName;
    // A text without a scale piece keeps the scale set earlier.
    if (spec.hasScale) {
        if (!spec.scaleRead)
            engine::Debug::LogError("billboard appellation: scale '" + spec.scalePiece +
                                    "' is not a number above 0; scale 1 is used");
        scale = spec.scale;
    }
    applyScale();
    if (_isinitilize) {
        if (s.empty()) {
            appellation = s;
            releaseChild();
        }
        if (appellation == s) {
            writeTexts();
            return;
        }
        releaseChild();
        loadChild(s);
        appellation = s;
        return;
    }
    if (!s.empty()) appellation = s;
}

void AppellationPart::initilize() {
    _isinitilize = true;
    // Runs from BasePart::handle once the template is set, which picks up a name and scale given
    // before that.
    if (!appellation.empty() && !child) loadChild(appellation);
    applyScale();
}

void AppellationPart::loadChild(const std::string& name) {
    if (name.empty() || !IsSafeName(name)) return;
    // The old request must be withdrawn while childResUrl and childHandler_ still describe it;
    // both are overwritten next.
    if (!childResUrl.empty()) VelaBundle::PoolMgr::UnCreate(childResUrl, childHandler_);
    // Set before Create: an answer given inside the call clears it again, and setting it
    // afterwards would leave a finished request marked as pending.
    childResUrl = TITILE + name;
    childHandler_ = VelaBundle::PoolObjHandler::Bind(std::static_pointer_cast<AppellationPart>(shared_from_this()),
                                                     &AppellationPart::onChildLoad);
    VelaBundle::PoolMgr::Create(childResUrl, childHandler_, false, VelaBundle::PoolType::UseTime,
                                VelaBundle::PoolUseType::None, 5, 3);
}

void AppellationPart::onChildLoad(const std::string& /*path*/, bool /*ok*/, engine::GameObject* go) {
    childResUrl.clear();
    if (!go) return;  // a failed load changes nothing
    if (!_root) {
        VelaBundle::PoolMgr::Destroy(go);  // the part went away meanwhile
        return;
    }
    child = engine::Ref<engine::Transform>(go->transform());
    spRender = engine::Ref<engine::SpriteRenderer>(go->GetComponent<engine::SpriteRenderer>());
    if (engine::Transform* t = Target()) {
        // The layer is taken at arrival, so a body mask set during the load applies to the child
        // as well.
        go->SetLayer(maskLayer());
        go->transform()->SetParent(t, false);
        TransformUtil::resetForm(go);
    }
    writeTexts();
}

void AppellationPart::releaseChild() {
    if (engine::GameObject* go = Child()) VelaBundle::PoolMgr::Destroy(go);
    child.Reset();
    spRender.Reset();
}

void AppellationPart::writeTexts() {
    engine::Transform* c = child.get();
    if (!c || !marriageName) return;
    const std::string& whole = *marriageName;
    if (engine::Transform* t = c->Find("Text"))
        if (auto* text = t->gameObject()->GetComponent<engine::TextMesh>()) {
            // The name between the first ">" and the last "<" (a name inside a colour tag).
            const size_t open = whole.find('>');
            // With the first ">" at 10 and the last "<" at 14, from is 11 and three characters are
            // taken. If the last "<" does not come after the first ">", the whole name is written.
            const size_t close = whole.rfind('<');
            const bool inner = close != std::string::npos && close > 0 && (open == std::string::npos || close > open);
            const size_t from = open == std::string::npos ? 0 : open + 1;
            text->SetText(inner ? whole.substr(from, close - from) : whole);
        }
    if (engine::Transform* t = c->Find("Text/Text1"))
        if (auto* text = t->gameObject()->GetComponent<engine::TextMesh>()) text->SetText(whole);
}

float AppellationPart::Height() {
    if (engine::SpriteRenderer* s = spRender.get()) return getRealHeight(s->bounds().size().y);
    // Until the child's renderer is there the height is an estimate that follows the scale: 1.2 at
    // scale 2.
    return scale * 0.6f;
}

float AppellationPart::Width() {
    if (engine::SpriteRenderer* s = spRender.get()) return getRealWidth(s->bounds().size().x);
    return 0.6f;
}

void AppellationPart::setMask() {
    BasePart::setMask();
    if (engine::GameObject* go = Child()) go->SetLayer(maskLayer());
}

void AppellationPart::Dispose() {
    if (!childResUrl.empty()) VelaBundle::PoolMgr::UnCreate(childResUrl, childHandler_);
    // The child hangs under the template, so it goes back to its pool before BasePart::Dispose
    // returns the template.
    releaseChild();
    childResUrl.clear();
    marriageName.reset();
    BasePart::Dispose();
}
