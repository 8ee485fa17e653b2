#pragma once
// How the scripts' facades find a role by its id. Every facade member that takes a role id
// fetches it from one registry as the class it needs:
//   Dynamic  EntityMgr::Roles(), the queued entities (players, monsters, NPCs, bullets ...);
//   Static   StaticEntityMgr::Roles(), touch points, cover points, box hinders, bombs ...;
//   Either   the dynamic registry first, the static one when the dynamic one has no entity
//            for the id.
// An unregistered id gives null; an entity of another class gives null too, and the registry
// logs the failed conversion. A member then does nothing or answers its neutral value: Ask
// and Do below spell that out, and the neutral vectors the facades answer are named here.
// Main thread.
#include <cstdint>
#include <type_traits>
#include <utility>

#include "entities/registry/EntityMgr.h"
#include "entities/registry/StaticEntityMgr.h"
#include "platform/engine/math/Vector.h"

namespace EntityLookup {

enum class Registry { Dynamic, Static, Either };

// The position and rotation of a missing role (0, 0, 0), and its forward (0, 0, 1).
inline constexpr engine::Vector3 kNoPosition{0, 0, 0};
inline constexpr engine::Vector3 kNoRotation{0, 0, 0};
inline constexpr engine::Vector3 kNoForward{0, 0, 1};

inline RolesPool& RegistryOf(Registry from) {
    return from == Registry::Static ? StaticEntityMgr::Roles() : EntityMgr::Roles();
}

// The id's entity as T from that registry; null when there is none or it is not a T.
template <class T>
T* GetRole(int64_t id, Registry from = Registry::Dynamic) {
    if (from == Registry::Either) {
        RolesPool& dynamic = EntityMgr::Roles();
        if (dynamic.GetRole(id)) return dynamic.GetRole<T>(id);
        return StaticEntityMgr::Roles().GetRole<T>(id);
    }
    return RegistryOf(from).GetRole<T>(id);
}

// f(role) for the id's T, or the neutral value when there is none.
template <class T, class R, class F>
R Ask(int64_t id, Registry from, R neutral, F&& f) {
    T* role = GetRole<T>(id, from);
    return role ? static_cast<R>(std::forward<F>(f)(*role)) : neutral;
}

// f(role) for the id's T; nothing when there is none.
template <class T, class F>
void Do(int64_t id, Registry from, F&& f) {
    if (T* role = GetRole<T>(id, from)) std::forward<F>(f)(*role);
}

}  // namespace EntityLookup
