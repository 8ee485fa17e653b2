#pragma once
// The one scene object "_rootEffectObject", kept across scene loads, under which world-placed
// effects hang; and a tree walk collecting components. Main thread.
#include <vector>

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/scene/Transform.h"

class EffectCommon {
public:
    static constexpr const char* kRootName = "_rootEffectObject";

    // Makes the root when there is none (or it was destroyed).
    static void CreateSkillRoot();
    // The root's node, made on demand.
    static engine::Transform* rootInstanceEffectTrans();
    // Destroys the root when it exists and forgets it.
    static void Relsese();

    // Appends every T on node, then recurses into each child in child order (inactive ones
    // included). A null node adds nothing.
    template <class T>
    static void GetCompontesToList(engine::Transform* node, std::vector<T*>& list) {
        if (!node) return;
        for (T* c : node->gameObject()->GetComponents<T>()) list.push_back(c);
        for (engine::Transform* child : node->children()) GetCompontesToList(child, list);
    }

private:
    static engine::Ref<engine::Transform>& rootRef();
};
