/*
 * Answers type queries by walking the types of the TypeRegistry and collecting pointers to those
 * of the system module that pass the base-type test.
 */
#include "core/data/ReflectionUtil.h"

#include "platform/engine/Log.h"

namespace VelaUtils {

std::vector<const TypeInfo*> ReflectionUtil::GetDecodeByType(const TypeInfo& baseType) {
    std::vector<const TypeInfo*> found;
    for (const TypeInfo* t : TypeRegistry::Instance().Types())
        if (t->module == TypeModule::System && IsSubClassOf(*t, baseType)) found.push_back(t);
    return found;
}

std::vector<const TypeInfo*> ReflectionUtil::GetInterfaceByType(const TypeInfo& baseType) {
    std::vector<const TypeInfo*> found;
    for (const TypeInfo* t : TypeRegistry::Instance().Types()) {
        // The filter comes before the log line, so a rejected type is not logged.
        if (t->module != TypeModule::System || !t->IsAssignableTo(baseType)) continue;
        engine::Debug::Log("接口实现类:" + t->name);
        found.push_back(t);
    }
    return found;
}

}  // namespace VelaUtils
