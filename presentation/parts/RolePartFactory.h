#pragma once
// Makes the part of a kind for a part entity. The part classes register their maker at
// start-up (SetMaker); until one is registered, or when the maker has no part of that kind,
// Create gives null and the entity simply goes without that part. Main thread.
#include <functional>
#include <memory>

#include "presentation/parts/PartFlags.h"
#include "presentation/parts/RolePartBase.h"

class PartEntity;

class RolePartFactory {
public:
    using Maker = std::function<std::shared_ptr<RolePartBase>(PartFlags flag, PartEntity& owner)>;

    static void SetMaker(Maker maker) { maker_() = std::move(maker); }
    static bool HasMaker() { return static_cast<bool>(maker_()); }
    static std::shared_ptr<RolePartBase> Create(PartFlags flag, PartEntity& owner) {
        return maker_() ? maker_()(flag, owner) : nullptr;
    }

private:
    static Maker& maker_() {
        static Maker maker;
        return maker;
    }
};
