/*
 * Raises and lowers a map's wall objects from records kept in rootData_. The objects are found by
 * name in the scene, while walls_ keeps only the running move and the direction for each index.
 * Build has to come first, since showing and hiding need both a record and the root object. Both
 * then end in move, the one place that starts a tween and replaces the running one. Whatever
 * removes walls kills their moves and empties walls_ first, so that the state matches the scene.
 */
#include "world/scene/SceneAirWallHelp.h"

#include <utility>
#include <vector>

#include "core/data/Json.h"
#include "core/scene/LayerHelper.h"
#include "platform/engine/Log.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "resources/pools/AssetUtils.h"
#include "resources/pools/PoolMgr.h"
#include "world/scene/SceneMapFile.h"

namespace {

std::string itemName(int32_t index) { return std::string(SceneAirWallHelp::kItemPrefix) + std::to_string(index); }

// An object already marked destroyed counts as no root, so nothing is parented to it.
engine::GameObject* root() {
    engine::GameObject* found = engine::GameObject::Find(std::string("/") + SceneAirWallHelp::kRootName);
    return found && !found->IsDestroyed() ? found : nullptr;
}

}  // namespace

void SceneAirWallHelp::Parse(const std::string& name) {
    if (std::optional<AirWallRootData> data = SceneMapFile::ReadRecord<AirWallRootData>(
            SceneMapFile::kAirWall, name, "SceneAirWallHelp", "the air walls stay as they were"))
        Build(std::move(*data));
}

void SceneAirWallHelp::Build(AirWallRootData data) {
    // Pointers from an earlier itemOf point into the old data and are invalid from here on.
    rootData_ = std::move(data);
    // The moves are stopped before the root is destroyed, as they act on the transforms of walls
    // beneath it. A move that no longer exists fails to lock and is skipped.
    for (auto& [index, wall] : walls_)
        if (auto running = wall.move.lock()) running->Kill(false);
    walls_.clear();
    if (engine::GameObject* old = root()) engine::Object::Destroy(old);
    engine::GameObject::Create(kRootName);
}

// With a duplicate index the first record wins. The result points into rootData_, so it must not
// be kept across Build or Release.
const AirWallItemData* SceneAirWallHelp::itemOf(int32_t index) {
    if (!rootData_) return nullptr;
    for (const AirWallItemData& item : rootData_->items)
        if (item.index == index) return &item;
    return nullptr;
}

engine::GameObject* SceneAirWallHelp::wallOf(int32_t index) {
    engine::GameObject* parent = root();
    engine::Transform* found = parent ? parent->transform()->Find(itemName(index)) : nullptr;
    return found ? found->gameObject() : nullptr;
}

// Does nothing without a root or a record for the index. A wall is built on its first raise and
// reused afterwards, including after it was lowered.
void SceneAirWallHelp::showItemByIndex(int32_t index) {
    engine::GameObject* parent = root();
    const AirWallItemData* item = itemOf(index);
    if (!parent || !item) return;
    if (engine::GameObject* wall = wallOf(index)) {
        // Indexing adds a default entry when there is none, and its sinking of false makes an
        // existing wall count as raised.
        Wall& state = walls_[index];
        if (!state.sinking) {  // up or rising: stays where it is
            wall->SetActive(true);
            return;
        }
        // Lowered or lowering: rises to its place again, from below when fully sunk.
        const bool lowered = !wall->activeSelf();
        wall->SetActive(true);
        // Only a finished sink deactivates the wall, so an inactive one starts from the bottom.
        // One caught halfway down is still active and turns round at its present height.
        if (lowered) wall->transform()->SetLocalPosition({item->x, item->y - hideY, item->z});
        move(index, wall, *item, true);
        return;
    }
    engine::GameObject* wall = build(*item, parent);
    attachDecoration(*item, wall);
    wall->SetActive(true);
    // build leaves the wall at its full height, so it is put at the bottom before the rise starts.
    wall->transform()->SetLocalPosition({item->x, item->y - hideY, item->z});
    move(index, wall, *item, true);
}

// A wall that was never raised has no object, so hiding it does nothing and builds nothing.
void SceneAirWallHelp::hideItemByIndex(int32_t index) {
    engine::GameObject* wall = wallOf(index);
    const AirWallItemData* item = itemOf(index);
    if (!wall || !item) return;
    move(index, wall, *item, false);
}

void SceneAirWallHelp::removeAll() {
    for (auto& [index, wall] : walls_)
        if (auto running = wall.move.lock()) running->Kill(false);
    walls_.clear();
    engine::GameObject* parent = root();
    if (!parent) return;
    // The list is held in a local vector so that destroying children cannot disturb the loop over
    // it.
    std::vector<engine::Transform*> children = parent->transform()->children();
    for (engine::Transform* child : children) engine::Object::Destroy(child->gameObject());
}

// Leaves the scene's root and walls in place. With the records gone, show and hide do nothing
// until the next Build.
void SceneAirWallHelp::Release() {
    for (auto& [index, wall] : walls_)
        if (auto running = wall.move.lock()) running->Kill(false);
    walls_.clear();
    rootData_.reset();
}

engine::GameObject* SceneAirWallHelp::build(const AirWallItemData& item, engine::GameObject* parent) {
    engine::GameObject* wall = engine::GameObject::Create(itemName(item.index));
    wall->transform()->SetParent(parent->transform(), false);
    wall->transform()->SetPosition({item.x, item.y, item.z});
    wall->transform()->SetRotation(engine::Quaternion::Euler(0, item.angle, 0));
    wall->transform()->SetLocalScale({item.sizeX, item.sizeY, item.sizeZ});
    wall->AddComponent<engine::BoxCollider>()->SetSize({item.boxX, item.boxY, item.boxZ});
    const int32_t layer = LayerHelper::AirWallMask();
    // A negative layer leaves the wall on the layer it was created with. No decoration is attached
    // yet, so this reaches the wall alone.
    if (layer >= 0) LayerHelper::SetLayerRecursively(wall, layer);
    return wall;
}

// The wall works as a barrier without its decoration: an empty prefab name is logged and a failed
// load is ignored, and the collider stays either way.
void SceneAirWallHelp::attachDecoration(const AirWallItemData& item, engine::GameObject* wall) {
    if (item.node.prefab.empty()) {
        engine::Debug::LogError("空气墙预制体名为空，请检查导出配置...");
        return;
    }
    // The load may answer after the wall is gone, so the callback holds a reference that can be
    // tested. The name is copied because item points into rootData_, which Build replaces.
    engine::Ref<engine::GameObject> owner(wall);
    const std::string name = item.node.name;
    VelaBundle::AssetUtils::Load(
        item.node.prefab,
        VelaBundle::PoolObjHandler([owner, name](const std::string&, bool ok, engine::GameObject* obj) {
            if (!ok || !obj) return;
            engine::GameObject* target = owner.get();
            // Removed or rebuilt since it was asked for: the pools take the decoration back.
            if (!target || target->IsDestroyed()) {
                VelaBundle::PoolMgr::Destroy(obj);
                return;
            }
            obj->SetName(name);
            obj->transform()->SetParent(target->transform(), false);
        }),
        false, VelaBundle::PoolType::None, VelaBundle::PoolUseType::Model);
}

// Starts from wherever the wall is now; callers that want another start must set the position
// first.
void SceneAirWallHelp::move(int32_t index, engine::GameObject* wall, const AirWallItemData& item, bool up) {
    Wall& state = walls_[index];
    if (auto running = state.move.lock()) running->Kill(false);
    state.sinking = !up;
    // With hideY at 6, a wall whose y is 10 rises to 10 and sinks to 4. hideY is read on each
    // call, so a changed value counts from the next move.
    const engine::Vector3 target = up ? engine::Vector3{item.x, item.y, item.z} : engine::Vector3{item.x, item.y - hideY, item.z};
    auto tween = tween::Tweens::Move(wall->transform(), target, kMoveSeconds);
    if (!tween) return;
    tween->SetEase(tween::EaseFromId(1)).SetSnapping(false);
    if (!up) {
        // Held by reference and tested on completion, since the wall may be destroyed while it
        // sinks.
        engine::Ref<engine::GameObject> sunk(wall);
        tween->OnComplete([sunk] {
            if (engine::GameObject* w = sunk.get()) w->SetActive(false);
        });
    }
    // Kept weakly, so this entry does not prolong the tween's life.
    state.move = tween;
}
