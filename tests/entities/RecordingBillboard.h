#pragma once
// A head billboard for entity tests: a component on its own object that records the heights
// and offsets the actor gives it and counts how often it was turned to the camera.
#include <string>

#include "entities/Actor.h"
#include "entities/IActorBillboard.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/GameObject.h"

namespace noxtest {

class RecordingBillboard : public engine::Component, public IActorBillboard {
public:
    void Load() override {}
    void Dispose() override {}
    engine::Vector3 getPos() const override { return {}; }
    void setColorHex(BillboardType, const std::string&) override {}
    void setColor(BillboardType, const std::string&) override {}
    void setSize(BillboardType, int32_t) override {}
    void setAni(BillboardType, bool) override {}
    void setBillboardActive(BillboardType, bool) override {}
    void set(BillboardType, const std::string&) override {}
    void add(BillboardType, const std::string&) override {}
    void remove(BillboardType, const std::string&) override {}
    void refresh(BillboardType) override {}
    void SetBodyMask(bool) override {}
    void SetBodyMaskAll(bool) override {}
    void ChangeHight(float h) override { height = h; }
    void ChangeHight(float h, float offset) override {
        height = h;
        offsetZ = offset;
    }
    void ChangeHight(float x, float h, float z) override {
        offsetX = x;
        height = h;
        offsetZ = z;
    }
    void OnActiveBillboard() override { ++activations; }
    bool setPartSpeed(BillboardType, float) override { return false; }
    void startResort() override {}

    bool Shown() const { return gameObject()->activeSelf(); }

    float height = 0, offsetX = 0, offsetZ = 0;
    int activations = 0;

    // Installs a factory that makes one of these for every actor; the last one made is kept.
    static void Install(RecordingBillboard** last) {
        Actor::SetBillboardFactory([last](Actor&) {
            auto* board = engine::GameObject::Create("Billboard")->AddComponent<RecordingBillboard>();
            if (last) *last = board;
            return board;
        });
    }
};

}  // namespace noxtest
