#pragma once
// The described types of resources/, in definition order: the configuration table rows.
namespace VelaUtils {
class TypeRegistry;
}

namespace VelaFile {

// Registers the table row types (ConfBase first, then each row type). Start-up calls it after
// the core types. Idempotent.
void RegisterResourceTypes(VelaUtils::TypeRegistry& registry);

}  // namespace VelaFile
