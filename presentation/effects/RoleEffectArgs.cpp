/*
 * Keeps the boxed values and hands out pointers into its own list, so a pointer is valid only
 * while the list lives.
 */
#include "presentation/effects/RoleEffectArgs.h"

#include "platform/engine/Log.h"

std::shared_ptr<RoleEffectArgs> RoleEffectArgs::create(std::vector<Value> args) {
    auto made = std::make_shared<RoleEffectArgs>();
    made->_args = std::move(args);
    return made;
}

const RoleEffectArgs::Value* RoleEffectArgs::GetParam(int32_t index) const {
    if (index < 0 || index >= Length()) return nullptr;
    return &_args[static_cast<size_t>(index)];
}

void RoleEffectArgs::LogWrongType(int32_t index, const char* wanted) const {
    // One flag serves the whole list: after a wrong type at index 0, one at index 2 stays silent.
    if (loggedWrongType_) return;
    loggedWrongType_ = true;
    engine::Debug::LogError("RoleEffectArgs: argument " + std::to_string(index) + " is not " + wanted +
                            "; its default is used");
}
