/*
 * Registers the system types, then the test records and enumerations, in the process-wide
 * registry, with bases before derived types because lookups return types in this order.
 */
#include "TestTypes.h"

#include "core/data/SystemTypes.h"

namespace coretest {

int32_t Sample::S = 5;

void RegisterTestTypes() {
    auto& registry = VelaUtils::TypeRegistry::Instance();
    VelaUtils::RegisterSystemTypes(registry);
    registry.Register<IHasName>();
    registry.Register<ConfRow>();
    registry.Register<Sample>();
    registry.Register<Leaf>();
    registry.Register<Node>();
    registry.Register<NoPublic>();
    registry.Register<Color>();
    registry.Register<Colour>();
    registry.Register<Twins>();
}

}  // namespace coretest
