#pragma once
// The occlusion boxes of the current map: reading the map's occlusion file into boxes under
// "OcclusRoot", the caches of the renderers each box hides, and the fading of the boxes the
// player camera's ray meets (SetOcclusion, once a frame) and their restoring (Resume).
//
// Box nodes move from uncached (after Clear) to cached (Initilize) to faded (SetOcclusion)
// and back to cached (Resume, for all at once). SetOcclusion of a faded box and Resume with
// nothing faded are constant time and allocate nothing: the camera calls one of them every
// frame. Main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/render/Material.h"
#include "platform/engine/scene/Object.h"
#include "world/scene/OcclusionBoxCache.h"

namespace engine {
class Transform;
}

class OcclusionBoxHelper {
public:
    static constexpr const char* kRootName = "OcclusRoot";
    static constexpr const char* kTransparentShader = "tess/Transparent/2side-Diffuse";

    // LoadOcclusData of the map's file, then Initilize. The relative path is
    // "data/occlus/" + mapid + ".txt" (lower-cased on Android and iOS), the whole path the
    // script root + that. A map id that is not a single file name is refused (logged).
    static void Parse(const std::string& mapid);
    // Builds the boxes of the file under a new "OcclusRoot"; nothing when the file does not
    // exist, counts no box, or the scene already has an "OcclusRoot". A renderer path that
    // names nothing falls back to the object "Static"; with neither, no further box is made.
    // A read fault is logged as "LoadOcclusData Error:" and what was built stays.
    static void LoadOcclusData(const std::string& wholePath, const std::string& relativePath);
    static void LoadOcclusData(const std::vector<uint8_t>& bytes);
    // Caches the renderers of the boxes under "OcclusRoot"; a box already cached keeps its
    // caches.
    static void Initilize();
    // Fades the box's renderers unless it has no caches or is faded already.
    static void SetOcclusion(engine::Transform* node);
    // Restores every faded box.
    static void Resume();
    // Forgets every cache (before a new map loads, and from Lua).
    static void Clear();

    static std::string RelativePath(const std::string& mapid);
    // Whether the box is cached / faded now.
    static bool IsCached(const engine::Transform* node);
    static bool IsFaded(const engine::Transform* node);
    static size_t fadedCount() { return currentOcclusion().size(); }
    // The shared transparent material (made on first use, dropped by Clear).
    static const std::shared_ptr<engine::Material>& transparent();

private:
    struct Entry {
        engine::Ref<engine::Transform> node;
        std::vector<std::unique_ptr<OcclusionBoxCache>> caches;
        bool faded = false;
    };
    // Box node (by instance id) -> its caches.
    static std::map<int32_t, Entry>& cacheOcclusionObj();
    // The entries faded now; never holds more than the known boxes, so pushing does not grow
    // it once it has reached that size.
    static std::vector<Entry*>& currentOcclusion();
    static std::shared_ptr<engine::Material>& transparentSlot();
};
