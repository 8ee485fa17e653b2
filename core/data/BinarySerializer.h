#pragma once
// The system's binary object format: a described value (a record graph) to bytes and back.
// Versioned ("NXOB", version 1), bounds-checked, and it builds only types listed in the
// TypeRegistry: bytes that name any other record type are rejected. The format is described
// in BinarySerializer.cpp. Stateless; any thread.
#include <cstdint>
#include <vector>

#include "core/data/TypeRegistry.h"

namespace VelaUtils {

class BinarySerializer {
public:
    static constexpr uint8_t kVersion = 1;
    static constexpr int kMaxDepth = 512;

    // Throws std::invalid_argument for a value the format cannot hold (an undescribed type,
    // a graph deeper than kMaxDepth: a cycle).
    static std::vector<uint8_t> Write(const TypeInfo& type, const void* value);
    // Reads into *out (a value of type). Throws std::runtime_error (or std::out_of_range) on
    // bytes that are not a graph of this type: wrong magic or version, truncation, a count
    // larger than the bytes left, a record type that is not registered or not the one
    // expected, fields that differ from the description.
    static void Read(const TypeInfo& type, const std::vector<uint8_t>& bytes, void* out);
};

}  // namespace VelaUtils
