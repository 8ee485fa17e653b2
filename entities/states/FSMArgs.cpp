/*
 * Turns the kind indexes of arguments into readable names for the type mismatch warning.
 */
#include "entities/states/FSMArgs.h"

#include <array>

#include "platform/engine/Log.h"

const char* FSMArgs::KindName(size_t kindIndex) {
    // The order must follow the alternatives of FSMArg, whose index picks the name: 3 gives
    // "float", while 11 is past the end and gives "?".
    static constexpr std::array<const char*, std::variant_size_v<FSMArg>> kNames = {
        "bool", "int32", "int64", "float", "Vector3", "text", "callback",
        "RoleData", "AttackData", "BeAttackData", "BuffStateData"};
    return kindIndex < kNames.size() ? kNames[kindIndex] : "?";
}

void FSMArgs::LogTypeMismatch(int32_t index, size_t found, size_t wanted) {
    engine::Debug::LogWarning("FSMArgs.GetParam: argument " + std::to_string(index) + " is a " + KindName(found) +
                              ", not a " + KindName(wanted) + "; the default is used (logged once per type)");
}
