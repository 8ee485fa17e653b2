#pragma once
// The map's air walls: Parse remembers the walls of "data/airwall/<map>.txt" (AirWallRootData)
// under a new empty "AirWallRoot"; Lua raises and lowers them one by one by index.
//
// A raised wall is "AirWallItem<i>" under "AirWallRoot": a box collider on "AirWallMask" with a
// decoration loaded from a template object, rising from hideY below its place to its place
// over kMoveSeconds. Lowering sinks it hideY and deactivates it at the end. Per wall: absent,
// raised (rising or up), lowering, lowered. Raising a lowered or lowering wall rises it again
// to its place; raising a raised one only re-activates it. Each new raise or lower kills that
// wall's running move without completing it, so an earlier sink never deactivates a wall
// raised since. A decoration that arrives after its wall was removed or rebuilt is handed
// back to the pools. Static; main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "world/scene/SceneDataRecords.h"

namespace engine {
class GameObject;
}
namespace tween {
class Tween;
}

class SceneAirWallHelp {
public:
    static constexpr const char* kRootName = "AirWallRoot";
    static constexpr const char* kItemPrefix = "AirWallItem";
    static constexpr float kMoveSeconds = 1.5f;
    static inline float hideY = 6;

    // Called when the map's scene has loaded. A missing file does nothing (the walls read
    // before stay); a file that does not map, or a map name that is not one file name, is
    // logged as an error and changes nothing.
    static void Parse(const std::string& name);
    // Takes a read file: rootData becomes it, the old "AirWallRoot" is destroyed and a new
    // empty one made.
    static void Build(AirWallRootData data);
    static void showItemByIndex(int32_t index);
    static void hideItemByIndex(int32_t index);
    // Destroys every wall under "AirWallRoot"; rootData stays, so walls can be raised again.
    static void removeAll();

    static const std::optional<AirWallRootData>& rootData() { return rootData_; }
    // The wall object of that index under "AirWallRoot" (active or not), or null.
    static engine::GameObject* wallOf(int32_t index);
    // Forgets the walls read and the moves (tests, quit).
    static void Release();

private:
    struct Wall {
        std::weak_ptr<tween::Tween> move;
        bool sinking = false;  // lowering or lowered
    };
    static const AirWallItemData* itemOf(int32_t index);
    static engine::GameObject* build(const AirWallItemData& item, engine::GameObject* root);
    static void attachDecoration(const AirWallItemData& item, engine::GameObject* wall);
    static void move(int32_t index, engine::GameObject* wall, const AirWallItemData& item, bool up);

    static inline std::optional<AirWallRootData> rootData_;
    static inline std::map<int32_t, Wall> walls_;
};
