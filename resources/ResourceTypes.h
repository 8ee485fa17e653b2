#pragma once
// The described types of resources/, in definition order: the configuration table rows and
// the bundle manifest's stored form.
namespace VelaUtils {
class TypeRegistry;
}

namespace VelaFile {

// Registers the table row types (ConfBase first, then each row type), then the manifest
// records. Start-up calls it after the core types. Idempotent.
void RegisterResourceTypes(VelaUtils::TypeRegistry& registry);

}  // namespace VelaFile
