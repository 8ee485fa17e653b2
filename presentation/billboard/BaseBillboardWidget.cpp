// The billboard widget. The parts live in a vector of (kind, part) pairs: the map the scripts
// address by kind is small (at most twenty kinds) and must enumerate in insertion order, which
// a vector gives without a second index. The rows hold the parts weakly, so a disposed part
// simply takes no place.
#include "presentation/billboard/BaseBillboardWidget.h"

#include <algorithm>
#include <cstdio>

#include "entities/Actor.h"
#include "platform/engine/Log.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "presentation/billboard/BuffPart.h"
#include "presentation/billboard/CenterPartLayout.h"
#include "presentation/billboard/EffectNodePart.h"
#include "presentation/billboard/HorizontalPartLayout.h"
#include "presentation/billboard/EnergyPart.h"
#include "presentation/billboard/NamePart.h"
#include "presentation/billboard/TitlePart.h"
#include "presentation/camera/IPlayerCamera.h"

// BasePart's constructor copies Target() into its root, so this has to run before parts are made:
// a part without a root sends its template straight back to the pool and never reports.
void BaseBillboardWidget::Awake() { _target = engine::Ref<engine::Transform>(transform()); }

Actor* BaseBillboardWidget::Role() const { return dynamic_cast<Actor*>(_role.get()); }

engine::Transform* BaseBillboardWidget::CameraTransform() {
    engine::Transform* cached = _cameraTransform.get();
    // The camera can be replaced during the widget's life, so the cached transform is fetched
    // again once it or its object is destroyed. The result may still be null, and the callers test
    // for that.
    if (!cached || cached->IsDestroyed() || cached->gameObject()->IsDestroyed()) {
        _cameraTransform = engine::Ref<engine::Transform>(IPlayerCamera::CameraTransform());
        cached = _cameraTransform.get();
    }
    return cached;
}

void BaseBillboardWidget::Attach(Actor* role) {
    // The role is stored before CreateParts because each part reads its ID from the widget while
    // it is being constructed.
    _role = engine::Ref<engine::Component>(role);
    engine::Transform* node = _target.get();
    if (role && node) {
        node->SetParent(role->transform(), true);
        bhight = role->GetBillboardHeight();
        bZoffset = 0;
        node->SetLocalPosition({0, bhight, 0});
    }
    CreateParts();
}

// The height is stored even without a node, since getPos works from the fields and not from the
// node. This form also sets the Z offset back to 0.
void BaseBillboardWidget::ChangeHight(float hight) {
    bhight = hight;
    bZoffset = 0;
    if (engine::Transform* node = _target.get()) node->SetLocalPosition({0, hight, 0});
}

void BaseBillboardWidget::ChangeHight(float hight, float offset) {
    bhight = hight;
    bZoffset = offset;
    if (engine::Transform* node = _target.get()) node->SetLocalPosition({0, hight, offset});
}

void BaseBillboardWidget::ChangeHight(float offsetX, float hight, float offsetZ) {
    bXoffset = offsetX;
    bhight = hight;
    bZoffset = offsetZ;
    if (engine::Transform* node = _target.get()) node->SetLocalPosition({offsetX, hight, offsetZ});
}

// Computed from the role's position and the stored offsets, so the node's scale and rotation have
// no influence. Without a role the offsets alone are returned.
engine::Vector3 BaseBillboardWidget::getPos() const {
    const Actor* role = Role();
    return (role ? role->Position() : engine::Vector3{}) + engine::Vector3{0, bhight, bZoffset};
}

void BaseBillboardWidget::CreateParts() { addRow(addNew<NamePart>()); }

void BaseBillboardWidget::addRow(const std::shared_ptr<IPartElement>& element) {
    if (!element) return;
    auto row = std::make_shared<HorizontalPartLayout>();
    row->addElemet(element);
    AddLayout(row);
}

// A layout is taken once only: listed twice, its height would be added twice in reSort and push up
// the rows above it.
void BaseBillboardWidget::AddLayout(const std::shared_ptr<IPartLayout>& layout) {
    if (layout && std::find(layoutLst.begin(), layoutLst.end(), layout) == layoutLst.end()) layoutLst.push_back(layout);
}

// Null is refused here, which is why the loops over _parts call their entries without a test.
void BaseBillboardWidget::AddPart(const std::shared_ptr<BasePart>& part) {
    if (!part) return;
    for (auto& [kind, held] : _parts)
        if (kind == part->Ptype()) {
            held = part;  // the kind keeps its place in the order
            return;
        }
    _parts.emplace_back(part->Ptype(), part);
}

// The pointer is borrowed from _parts and is good only while the entry stays there. Null for an
// absent kind is normal: it turns the calls below into no-ops.
BasePart* BaseBillboardWidget::getPart(BillboardType ptype) const {
    for (const auto& [kind, part] : _parts)
        if (kind == ptype) return part.get();
    return nullptr;
}

// This and the forwarders down to refresh do not ask for an arrangement themselves, unlike set and
// setBillboardActive.
void BaseBillboardWidget::setColor(BillboardType ptype, const std::string& color) {
    if (BasePart* p = getPart(ptype)) p->setColor(color);
}
void BaseBillboardWidget::setColorHex(BillboardType ptype, const std::string& color) {
    if (BasePart* p = getPart(ptype)) p->setColorByHex(color);
}
void BaseBillboardWidget::setSize(BillboardType ptype, int32_t s) {
    if (BasePart* p = getPart(ptype)) p->setSize(s);
}
void BaseBillboardWidget::setAni(BillboardType ptype, bool isPlay) {
    if (BasePart* p = getPart(ptype)) p->setAni(isPlay);
}
void BaseBillboardWidget::changeShader(BillboardType ptype) {
    if (BasePart* p = getPart(ptype)) p->changeShader();
}
void BaseBillboardWidget::add(BillboardType ptype, const std::string& s) {
    if (BasePart* p = getPart(ptype)) p->add(s);
}
void BaseBillboardWidget::remove(BillboardType ptype, const std::string& s) {
    if (BasePart* p = getPart(ptype)) p->remove(s);
}
void BaseBillboardWidget::refresh(BillboardType ptype) {
    if (BasePart* p = getPart(ptype)) p->refresh();
}

void BaseBillboardWidget::set(BillboardType ptype, const std::string& s) {
    BasePart* p = getPart(ptype);
    if (!p) return;
    p->set(s);
    // A new text can change the part's size, so the rows may have to move.
    startResort();
}

void BaseBillboardWidget::setBillboardActive(BillboardType ptype, bool isActive) {
    BasePart* p = getPart(ptype);
    if (!p) return;
    p->setActive(isActive);
    // Hiding or showing a part can change both the row heights and whether the widget has to be
    // enabled at all.
    startResort();
}

bool BaseBillboardWidget::setPartSpeed(BillboardType ptype, float speed) {
    BasePart* p = getPart(ptype);
    if (!p) return false;
    p->setSpeed(speed);
    return true;
}

void BaseBillboardWidget::Load() {
    // Without parts no template will ever report, so the role is told at once.
    if (_parts.empty()) {
        if (Actor* role = Role()) role->onBillboardLoad();
        return;
    }
    // A part may be answered inside init and report at once; the list is not changed by it.
    const PartList parts = _parts;
    for (const auto& [kind, part] : parts) part->init();
}

void BaseBillboardWidget::onLoad(BillboardType ptype) {
    // Each kind counts once. A second report of the same kind would otherwise let loadParts reach
    // the size of _parts while another template is still on its way.
    if (std::find(loadParts.begin(), loadParts.end(), ptype) != loadParts.end()) return;
    loadParts.push_back(ptype);
    // With nine parts, the first eight reports only count and the ninth asks for the arrangement.
    // A failed load reports as well, so one missing template does not hold up the rest.
    if (loadParts.size() == _parts.size()) startResort();
}

void BaseBillboardWidget::startResort() {
    isResort = true;
    const bool visible = isVisible();
    // Visibility is settled here and not in Update because a disabled widget gets no frame steps
    // and could not switch itself back on. The request flag stays set until reSort runs.
    if (enabled() != visible) SetEnabled(visible);
}

void BaseBillboardWidget::reSort() {
    if (loadParts.size() == _parts.size()) {
        float h = 0;
        // Each row receives the height reached so far and returns what it adds: rows returning 0.5
        // and 0.25 start at 0 and 0.5 and give 0.75 in total.
        for (const auto& layout : layoutLst) h += layout->reSort(h);
        // The first arrangement (the one after every part arrived) is logged; later ones,
        // which a fight may ask of hundreds of billboards a frame, are not.
        if (++resortCount_ == 1) logArranged(h);
    }
    // Cleared even when templates are still missing; the last onLoad asks again, so the dropped
    // request is not lost.
    isResort = false;
}

void BaseBillboardWidget::logArranged(float h) const {
    const Actor* role = Role();
    char line[160];
    // snprintf cuts the line at the buffer's size, so a long one is shortened and not written past
    // the end.
    std::snprintf(line, sizeof line, "billboard of role %lld arranged: %zu parts, %zu rows, height %.3f",
                  static_cast<long long>(role ? role->ID() : 0), _parts.size(), layoutLst.size(), h);
    engine::Debug::Log(line);
}

void BaseBillboardWidget::Update() {
    Actor* role = Role();
    engine::Transform* node = _target.get();
    if (!role || role->isAllMask() || !node) return;
    engine::Transform* camera = CameraTransform();
    if (!camera) return;
    const float d = engine::Vector3::Distance(camera->position(), node->position());
    if (d > kMaxDistance) return;
    float s = d / _zoom;
    // Maps the distance to 0.1 up to 1: with _zoom 10, a distance of 5 gives 0.5 * 0.9 + 0.1 =
    // 0.55, and 10 or more gives 1. The first branch is reached only with a negative _zoom.
    s = s < 0 ? 0.1f : std::min(s, 1.0f) * 0.9f + 0.1f;
    _scale = {s, s, s};
    node->SetLocalScale(_scale);
    node->SetRotation(camera->rotation());
}

void BaseBillboardWidget::LateUpdate() {
    // The flag gathers the requests of a frame: however many parts changed, the rows are arranged
    // once, after the Update step.
    if (isResort) reSort();
}

void BaseBillboardWidget::SetBodyMask(bool isMask) {
    for (const auto& [kind, part] : _parts) {
        // These kinds keep their present layer when the body is masked; SetBodyMaskAll has no such
        // exception.
        if (kind == BillboardType::Name || kind == BillboardType::Treasure || kind == BillboardType::MonsterIcon ||
            kind == BillboardType::SceneTitle)
            continue;
        part->SetBodyMask(isMask);
    }
}

void BaseBillboardWidget::SetBodyMaskAll(bool isMask) {
    for (const auto& [kind, part] : _parts) part->SetBodyMask(isMask);
}

bool BaseBillboardWidget::isVisible() const {
    // A part without a template counts as not visible, and no parts at all gives false, so the
    // next startResort disables such a widget.
    return std::any_of(_parts.begin(), _parts.end(), [](const auto& entry) { return entry.second->isVisible(); });
}

void BaseBillboardWidget::disposePart() {
    // The list is emptied before the parts are disposed, so a call that comes back into the widget
    // meanwhile finds no half-disposed part.
    const PartList parts = std::move(_parts);
    _parts.clear();
    for (const auto& [kind, part] : parts) part->Dispose();
    // The count starts from zero again, so that parts added later are awaited afresh.
    loadParts.clear();
}

void BaseBillboardWidget::Dispose() {
    if (disposed_) return;
    // Set first, so a call arriving during the disposal returns at once.
    disposed_ = true;
    // The parts hand their templates back to the pools before the billboard's object, under which
    // the templates hang, is destroyed.
    disposePart();
    layoutLst.clear();
    isResort = false;
    _target.Reset();
    _cameraTransform.Reset();
    _role.Reset();
    // The billboard's own object goes too (at the end of the frame), so a role whose billboard
    // is made again never collects stale ones.
    if (engine::GameObject* go = gameObject()) engine::Object::Destroy(go);
}

// Turns the node at once without waiting for the next Update, and without its mask and distance
// tests; the scale is left alone.
void BaseBillboardWidget::OnActiveBillboard() {
    engine::Transform* camera = CameraTransform();
    engine::Transform* node = _target.get();
    if (camera && node) node->SetRotation(camera->rotation());
}

void BaseBillboardWidget::addCenterRow(const std::shared_ptr<IPartElement>& leftMost,
                                       const std::shared_ptr<IPartElement>& left,
                                       const std::shared_ptr<IPartElement>& center,
                                       const std::shared_ptr<IPartElement>& right) {
    auto row = std::make_shared<CenterPartLayout>();
    row->setLeftMost(leftMost).setLeft(left).setCenter(center).setRight(right);
    // Unlike addRow, this adds the row even when all four slots are empty.
    AddLayout(row);
}

// Two orders are fixed here. The addNew calls set the order of the map, which loading and disposal
// follow; the addRow calls stack the rows from the ice block at the bottom to the title at the
// top.
void BaseBillboardWidget::createEntityParts() {
    auto title = addNew<TitlePart>();
    auto name = addNew<NamePart>();
    auto blood = addNew<BloodPart>();
    auto soul = addNew<SoulPart>();
    auto buff = addNew<BuffPart>();
    auto sceneTitle = addNew<SceneTitlePart>();
    auto monsterIcon = addNew<MonsterIconPart>();
    auto effectNode = addNew<EffectNodePart>();
    auto iceBlock = addNew<IceBlockPart>();
    addRow(iceBlock);
    addRow(buff);
    addRow(soul);
    addRow(blood);
    addRow(effectNode);
    addRow(sceneTitle);
    // addRow makes rows of one element, so the row shared by the monster icon and the name is
    // built by hand.
    auto row = std::make_shared<HorizontalPartLayout>();
    row->addElemet(monsterIcon).addElemet(name);
    AddLayout(row);
    addRow(title);
}
