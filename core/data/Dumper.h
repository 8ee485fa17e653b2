#pragma once
// Writes a described value as indented text: one space per level, "name:value" for scalars,
// "name:{" ... "}" blocks for records and collections (list items carry the list's name,
// dictionary values their key). A cycle through pointers is written once and then marked
// "name:<cycle>"; a graph deeper than kMaxDepth is cut with "name:<too deep>".
#include <cstdint>
#include <ostream>
#include <string_view>

#include "core/data/TypeRegistry.h"

namespace VelaUtils {

class Dumper {
public:
    static constexpr int32_t kMaxDepth = 64;

    static void WriteObject(const TypeInfo& type, const void* o, std::string_view name, int32_t indent, std::ostream& writer);
    template <class T>
    static void WriteObject(const T& o, std::string_view name, int32_t indent, std::ostream& writer) {
        WriteObject(TypeOf<T>(), &o, name, indent, writer);
    }
    // Writes nothing.
    template <class T>
    static void Dump(const T&) {}
};

}  // namespace VelaUtils
