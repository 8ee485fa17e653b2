#pragma once
// The registry of trap warnings by trap id (the scripts' ids). create makes a warning on a new
// scene object named by the id and registers it; a live id is never replaced. Entries are
// weak: one whose warning is gone (destroyed with its role, by a scene load) counts as absent,
// so create with its id makes a new warning and update and remove drop it. Main thread.
#include <cstdint>
#include <map>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Object.h"
#include "presentation/skill/TrapWarning.h"

class WarnTrapMgr {
public:
    // T is TrapWarning or SimpleTrapWarning. Ignored when trapId is registered (the warning
    // goes on unchanged); refused with a logged error when length, width, time or runTime is
    // not a finite number. Returns the new warning, or null.
    template <class T>
    static T* create(int32_t trapId, engine::Vector3 pos, float angleY, bool isRe, float length, float width,
                     float time, float runTime, bool showWave, int64_t roleId, bool isInEye);
    // Unregisters the warning and destroys its object; nothing for an unknown id.
    static void remove(int32_t trapId);
    // The warning's passTime; nothing for an unknown id.
    static void update(int32_t trapId, float time);
    // Destroys every registered warning's object, then empties the registry.
    static void clear();

    // The live warning of the id, or null (a dead entry is dropped).
    static TrapWarning* Get(int32_t trapId);
    static size_t Count() { return pool().size(); }

private:
    static bool validArguments(int32_t trapId, float length, float width, float time, float runTime);
    static void store(int32_t trapId, TrapWarning* warning);
    static std::map<int32_t, engine::Ref<TrapWarning>>& pool();
};

template <class T>
T* WarnTrapMgr::create(int32_t trapId, engine::Vector3 pos, float angleY, bool isRe, float length, float width,
                       float time, float runTime, bool showWave, int64_t roleId, bool isInEye) {
    if (Get(trapId)) return nullptr;
    if (!validArguments(trapId, length, width, time, runTime)) return nullptr;
    engine::GameObject* own = engine::GameObject::Create(std::to_string(trapId));
    T* w = own->AddComponent<T>();
    w->time = time;
    w->initPos = pos;
    w->showWave = showWave;
    w->isRect = isRe;
    w->uid = trapId;
    w->SetRunTime(runTime);
    w->angleY = angleY;
    w->roleId = roleId;
    w->isInEye = isInEye;
    w->SetV4(isRe ? engine::Vector4(width, length, 0, 0) : engine::Vector4(length, width, 0, 0));
    store(trapId, w);
    return w;
}
