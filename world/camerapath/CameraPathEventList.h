#pragma once
// The event points of a camera path. Each frame the animator hands the list its mapped
// percentage; every entry passed since the last call fires once: a Broadcast raises
// CameraPathEventPoint with the entry's name, a Call sends a method to the target object.
//
// Calls go only to methods on the allow-list, which the system fills at start-up in code
// (nothing from Lua or from a path file reaches it); a call of any other method is refused
// and logged. Main thread.
#include <cstdint>
#include <string>

#include "core/base/Delegate.h"
#include "platform/engine/scene/GameObject.h"
#include "world/camerapath/CameraPathPointList.h"

class CameraPathEvent : public CameraPathPoint {
public:
    enum class Types : int32_t { Broadcast = 0, Call = 1 };
    enum class ArgumentTypes : int32_t { None = 0, Float = 1, Int = 2, String = 3 };

    Types type = Types::Broadcast;
    std::string eventName;
    engine::Ref<engine::GameObject> target;  // Call: the object whose method is sent
    std::string methodName;
    std::string methodArgument;  // text, converted by argumentType
    ArgumentTypes argumentType = ArgumentTypes::None;

protected:
    std::string kindName() const override { return "Event"; }
};

class CameraPathEventList : public CameraPathPointList {
public:
    // Percentage steps larger than this are jumps: they fire nothing.
    static constexpr float kJumpThreshold = 0.5f;

    DelegateList<void(const std::string&)> CameraPathEventPoint;

    CameraPathEvent* GetPoint(int32_t index) const { return static_cast<CameraPathEvent*>(pointAt(index)); }

    // Fires the entries whose percent lies in the range moved over since the last call (the
    // last percentage itself left out, as it was processed then), in the order passed; a
    // jump or no move fires nothing. Records p as processed.
    void ProcessEvents(float p);
    // Restarts the pass at p (an end of the path): the next call includes entries at p.
    void ResetLastPercentage(float p);
    float lastPercentage() const { return lastPercentage_; }

    // The allow-list of methods a Call may send. Main thread.
    static void AllowCallMethod(const std::string& method);
    static void DisallowCallMethod(const std::string& method);
    static bool IsCallMethodAllowed(const std::string& method);

private:
    void Fire(CameraPathEvent& entry);
    void Call(CameraPathEvent& entry);

    float lastPercentage_ = 0;
    bool includeLast_ = false;
};
