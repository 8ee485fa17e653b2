#pragma once
// The queued-entity registry and the queue that turns role records into entities, at most
// one per frame, of the class the record's role type names.
//
// A queue entry carries the role id and its creation callback; the record is read from the
// registry when the entry is served, so a record recycled meanwhile is never used and a
// cancelled and re-queued id is created from its current record. A queued id is in the
// "waiting" set until its entry is served or cancelled; an entry whose id is no longer there
// is dropped without a report. Main thread.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <unordered_set>

#include "entities/Entity.h"
#include "entities/data/RoleData.h"
#include "entities/registry/RolesPool.h"
#include "platform/engine/Routine.h"

class EntityMgr {
public:
    using CreatedCallback = Entity::CreatedCallback;
    static constexpr int32_t createCountByFrame = 1;
    // The role template object, from the application's built-in resources.
    static constexpr const char* kRoleTemplate = "prefab/roleTemp";

    // The registry of queued entities (made on first use, lives to the end of the process).
    static RolesPool& Roles() { return *RolesShared(); }
    static const std::shared_ptr<RolesPool>& RolesShared();

    // Starts the creation task on the asset task host; a second call while it runs does
    // nothing.
    static void initilize();
    // Stops the creation task and forgets every queued entry (the registry stays).
    static void Release();
    static bool IsRunning();

    // Queues a creation of the record's id. Ignored (false) for a null record and for an id
    // already waiting, callback included.
    static bool addRoleFactory(const std::shared_ptr<RoleData>& record, CreatedCallback created);
    // Cancels a queued creation; its entry stays in the queue and is skipped.
    static void removeRoleFactory(int64_t id);
    // Builds the entity now: nothing when the id already has a live entity or no longer has a
    // registered record; a role type without a class in the table logs one error naming it.
    static void create(const std::shared_ptr<RoleData>& record, CreatedCallback created);

    // One frame's creation attempts (what the task runs each frame). A failure inside an
    // attempt is logged and the next attempt goes on.
    static void Step();

    static size_t WaitingCount() { return waitings().size(); }
    static bool IsQueued(int64_t id) { return loadId().count(id) > 0; }
    // The entity class the creation table names for the role type, and whether it is built.
    static const char* ClassNameOf(RoleType type);
    static bool HasClass(RoleType type);

private:
    struct RoleCreateWaiting {
        int64_t id = 0;
        CreatedCallback created;
        void dispose() {
            id = 0;
            created = nullptr;
        }
    };

    static engine::Routine creating();
    static void attempt();
    static std::deque<RoleCreateWaiting>& waitings();
    static std::unordered_set<int64_t>& loadId();
};
