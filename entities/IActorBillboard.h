#pragma once
// What an actor asks of its head-top billboard. The billboard widget (role presentation)
// implements it on a component of its own "Billboard" object and installs a factory with
// Actor::SetBillboardFactory; an actor without a billboard (no factory yet, or none made)
// ignores every billboard call. Main thread.
#include <string>

#include "entities/BillboardType.h"
#include "platform/engine/math/Vector.h"

class IActorBillboard {
public:
    virtual ~IActorBillboard() = default;

    virtual void Load() = 0;
    virtual void Dispose() = 0;
    virtual engine::Vector3 getPos() const = 0;
    virtual void setColorHex(BillboardType type, const std::string& text) = 0;
    virtual void setColor(BillboardType type, const std::string& text) = 0;
    virtual void setSize(BillboardType type, int32_t size) = 0;
    virtual void setAni(BillboardType type, bool value) = 0;
    virtual void setBillboardActive(BillboardType type, bool active) = 0;
    virtual void set(BillboardType type, const std::string& text) = 0;
    virtual void add(BillboardType type, const std::string& text) = 0;
    virtual void remove(BillboardType type, const std::string& text) = 0;
    virtual void refresh(BillboardType type) = 0;
    virtual void SetBodyMask(bool masked) = 0;
    virtual void SetBodyMaskAll(bool masked) = 0;
    // The billboard's height above the role; with an offset forward (Z); with offsets
    // sideways (X) and forward (Z). (The last three do nothing unless a billboard offers them.)
    virtual void ChangeHight(float height) = 0;
    virtual void ChangeHight(float /*height*/, float /*offset*/) {}
    virtual void ChangeHight(float /*offsetX*/, float /*height*/, float /*offsetZ*/) {}
    // The part of that kind switches its material to the "_main" shader variant.
    virtual void changeShader(BillboardType /*type*/) {}
    // Turns the billboard to the camera at once (before its object is shown again).
    virtual void OnActiveBillboard() {}
    // Gives the part of that kind the speed; false when the billboard has no such part.
    virtual bool setPartSpeed(BillboardType type, float speed) = 0;
    virtual void startResort() = 0;
};
