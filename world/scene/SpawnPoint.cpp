/*
 * Keeps a spawn point's links to its neighbours and the one object loaded beneath it. The link
 * methods leave the work to WayPointLinks; Load fills child, and Rotate turns it.
 */
#include "world/scene/SpawnPoint.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "world/scene/WayPointLinks.h"

void SpawnPoint::AddWayPoint(SpawnPoint* w) { WayPointLinks::Add(Neighdors, w); }
void SpawnPoint::RemoveWayPoint(SpawnPoint* w) { WayPointLinks::Remove(Neighdors, w); }
void SpawnPoint::DoDestory() { WayPointLinks::Detach(this, Neighdors); }

bool SpawnPoint::Load(const std::string& path) {
    std::shared_ptr<engine::Prefab> prefab = engine::Resources::Load<engine::Prefab>(path);
    if (!prefab) {
        engine::Debug::LogWarning("SpawnPoint: no template " + path);
        return false;
    }
    // Reached only once the new template is found, so a failed load keeps the old child.
    if (engine::GameObject* old = child.get()) engine::Object::Destroy(old);
    child = engine::Instantiate(*prefab, transform());
    Rotate();
    return child.get() != nullptr;
}

// The yaw is local to the spawn point: an angle of 90 turns the child a quarter round relative to
// it.
void SpawnPoint::Rotate() {
    if (engine::GameObject* c = child.get()) c->transform()->SetLocalRotation(engine::Quaternion::Euler(0, angle, 0));
}

// Current values serve as fallbacks. A child already loaded keeps its rotation until Rotate runs.
void SpawnPoint::OnDeserialize(const engine::json::Value& fields) {
    ID = static_cast<int32_t>(engine::json::ReadInt(fields, "ID", ID));
    EntityId = static_cast<int32_t>(engine::json::ReadInt(fields, "EntityId", EntityId));
    Count = static_cast<int32_t>(engine::json::ReadInt(fields, "Count", Count));
    radius = static_cast<int32_t>(engine::json::ReadInt(fields, "radius", radius));
    angle = engine::json::ReadFloat(fields, "angle", angle);
}
