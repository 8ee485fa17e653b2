#pragma once
// XML form of a described record: one element named after the record's short type name,
// one child element per public instance field (own fields, then each base's), list items
// as child elements named after their type ("int", "string", a record's short name, ...).
// A null pointer field is left out. No indentation, with an XML declaration.
//
// Reading builds only types listed in the TypeRegistry and never loads a DTD or an external
// entity: a document with a DOCTYPE is rejected. Stateless; any thread.
#include <string>
#include <string_view>

#include "core/data/TypeRegistry.h"

namespace VelaUtils {

class XmlSerializer {
public:
    static constexpr int kMaxDepth = 512;

    // Throws std::invalid_argument for a value that has no XML form (not a record, a
    // dictionary field, a graph deeper than kMaxDepth).
    static std::string Write(const TypeInfo& type, const void* value);
    // Reads into *out. Throws std::runtime_error for malformed XML, a DOCTYPE, a root element
    // that is not the type's, an unregistered record type or a text that does not read as
    // its field's type.
    static void Read(const TypeInfo& type, std::string_view xml, void* out);
};

}  // namespace VelaUtils
