#pragma once
// An engine with an event system and one 100x100 image target ("button", centred on (100, 100)
// of a screen canvas), a recording upcall sink for the Lua commands, and pointer helpers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/lua/VelaLuaCallMgr.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "support/EngineFixture.h"

namespace noxtest {

// Counts the commands that reach Lua with a transform.
struct RecordingLua : IVelaLua {
    std::vector<std::pair<LuaCallCmd, engine::Transform*>> transforms;
    void call(LuaCallCmd) override {}
    void call(LuaCallCmd, const Variant&) override {}
    void callTransform(LuaCallCmd id, engine::Transform* t) override { transforms.emplace_back(id, t); }
    void Dispatch(const std::string&, int32_t, VelaUtils::ByteArray&) override {}
    int Count(LuaCallCmd id) const {
        int n = 0;
        for (const auto& [cmd, t] : transforms) n += cmd == id;
        return n;
    }
};

class ListenerTest : public EngineTest {
protected:
    static constexpr engine::Vector2 kOn{100, 100};
    static constexpr engine::Vector2 kOff{400, 400};

    void SetUp() override {
        EngineTest::SetUp();
        events = engine::GameObject::Create("events")->AddComponent<engine::EventSystem>();
        engine::GameObject* canvas = engine::GameObject::Create("canvas");
        canvas->AddComponent<engine::Canvas>();
        button = engine::GameObject::Create("button");
        button->transform()->SetParent(canvas->transform(), false);
        button->transform()->SetLocalPosition({kOn.x, kOn.y, 0});
        button->AddComponent<engine::Image>();
        lua = std::make_shared<RecordingLua>();
        VelaLuaCallMgr::Register(lua);
    }
    void TearDown() override {
        VelaLuaCallMgr::Release();
        EngineTest::TearDown();
    }

    void Down(engine::Vector2 p = kOn, engine::PointerEventData::InputButton b = engine::PointerEventData::InputButton::Left) {
        events->InjectPointerDown(p, b);
    }
    void Up(engine::Vector2 p = kOn) { events->InjectPointerUp(p); }
    void Click(engine::PointerEventData::InputButton b = engine::PointerEventData::InputButton::Left) {
        Down(kOn, b);
        Up(kOn);
    }
    // Moves every clock on without a frame (the monotonic UI clock included).
    void Advance(double seconds) { engine->clock().AdvanceSimulated(seconds); }
    int Reports() const { return lua->Count(LuaCallCmd::onBtnClick); }

    engine::EventSystem* events = nullptr;
    engine::GameObject* button = nullptr;
    std::shared_ptr<RecordingLua> lua;
};

}  // namespace noxtest
