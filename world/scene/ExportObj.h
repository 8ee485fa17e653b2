#pragma once
// The object exporter: a JSON file holding one object becomes a keyed object file
// (little-endian, each string an int32 byte length and UTF-8 bytes):
//   int32 member count, then each member's value as compact JSON text, in member order (the
//   member names are not written).
// Nothing is written, with the reason logged as an error, when the source is missing
// ("文件不存在") or does not parse as an object ("解析失败，可能是错误的JSon文件"). The output is
// written as ExportFile says. Authoring tool; main thread.
#include <cstdint>
#include <string>
#include <vector>

class ExportObj {
public:
    // Writes the object file of the JSON file at path (named export_ because export is a C++
    // keyword). True when it was written.
    static bool export_(const std::string& path, bool isOverride);
    // The object file's bytes for the JSON text; false (logged) when it is not a usable object.
    static bool Build(const std::string& jsonText, std::vector<uint8_t>& out);
};
