#include "world/WorldBinding.h"

#include "platform/lua/Facade.h"
#include "world/scene/SceneNavmeshDataHelper.h"

void WorldBinding::Bind(lua_State* L) {
    LuaBind::Facade(L, "SceneNavmeshDataHelper")
        .Function("Parse", &SceneNavmeshDataHelper::Parse)
        .Function("EnanbleColliderWall", &SceneNavmeshDataHelper::EnanbleColliderWall);
}
