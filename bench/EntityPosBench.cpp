// What the scripts pay to poll role positions every frame.
//
// GetEntityPos10k: one frame's polling from Lua: 10,000 EntityExtend.GetEntityPos calls over
// 1,000 registered roles (the "either" lookup, the vector handed back, its x, y and z read).
// ConstThree10k: the same loop calling a bound function that returns three constant numbers.
// The aim: GetEntityPos10k within 2x of ConstThree10k.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "BenchRatio.h"
#include "core/scene/LayerHelper.h"
#include "entities/EntityRole.h"
#include "entities/registry/EntityMgr.h"
#include "luaapi/EntityExtend.h"
#include "luaapi/LuaByteArray.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/lua/Facade.h"
#include "platform/lua/LuaState.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRoles = 1000;
constexpr int64_t kFirstId = 100000;

struct World {
    World() {
        dir = fs::temp_directory_path() / ("nox-entitypos-bench-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir / "package");
        engine::EngineOptions options;
        options.packageDir = (dir / "package").string();
        options.dataDir = (dir / "data").string();
        options.platform = engine::RuntimePlatform::LinuxPlayer;
        options.clock.frameStep = 1.0 / 30.0;
        options.printLog = false;
        e = std::make_unique<engine::Engine>(options);
        LayerHelper::InitPhysicsManager();
        for (int i = 0; i < kRoles; ++i) {
            const int64_t id = kFirstId + i;
            auto* object = engine::GameObject::Create(std::to_string(id));
            object->transform()->SetPosition({static_cast<float>(i % 40), 0, static_cast<float>(i / 40)});
            EntityMgr::Roles().AddRoleObject(id, object->AddComponent<EntityRole>());
        }
        lua = std::make_unique<LuaBind::LuaState>();
        LuaByteArray::Bind(lua->L());
        EntityExtend::Bind(lua->L());
        LuaBind::Facade(lua->L(), "BenchConst").Raw("Three", [](lua_State* L) {
            lua_pushnumber(L, 1.5);
            lua_pushnumber(L, 0);
            lua_pushnumber(L, 2.5);
            return 3;
        });
        lua->DoString(R"(
            local first, n = )" + std::to_string(kFirstId) + ", " + std::to_string(kRoles) + R"(
            function pollPositions()
                local sum = 0
                for i = 0, 9999 do
                    local p = EntityExtend.GetEntityPos(first + i % n)
                    sum = sum + p.x + p.y + p.z
                end
                return sum
            end
            function pollConstants()
                local sum = 0
                for i = 0, 9999 do
                    local x, y, z = BenchConst.Three(first + i % n)
                    sum = sum + x + y + z
                end
                return sum
            end)");
    }
    ~World() {
        lua.reset();
        RolesPool& roles = EntityMgr::Roles();
        roles.RemoveAll();
        e.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void Call(const char* name) {
        lua_getglobal(lua->L(), name);
        lua_call(lua->L(), 0, 1);
        benchmark::DoNotOptimize(lua_tonumber(lua->L(), -1));
        lua_pop(lua->L(), 1);
    }
    fs::path dir;
    std::unique_ptr<engine::Engine> e;
    std::unique_ptr<LuaBind::LuaState> lua;
};

void BM_GetEntityPos10k(benchmark::State& state) {
    World w;
    for (auto _ : state) w.Call("pollPositions");
}
BENCHMARK(BM_GetEntityPos10k)->Unit(benchmark::kMillisecond);

void BM_ConstThree10k(benchmark::State& state) {
    World w;
    for (auto _ : state) w.Call("pollConstants");
}
BENCHMARK(BM_ConstThree10k)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return noxbench::RunWithRatios(argc, argv, {{"BM_GetEntityPos10k", "BM_ConstThree10k"}});
}
