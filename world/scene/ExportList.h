#pragma once
// The table exporter: a JSON file holding an array of rows becomes the configuration table
// file that the configuration tables read (little-endian, each string an int32 byte length
// and UTF-8 bytes):
//   int32 row count, then per row: the key string, the row's compact JSON text.
// Rows keep the order of the array. A row's key is the scalar text of its "Id" member (a
// string without its quotes, a number in decimal), or of its "ID" member when it has no "Id"
// (the model and pool-limit rows are keyed so); a row with neither has the empty key.
//
// Nothing is written, with the reason logged as an error, when the source is missing
// ("文件不存在"), does not parse, is not an array, or holds a row that did not parse
// ("解析失败，可能是错误的JSon文件"). The output is written as ExportFile says. Authoring tool; main
// thread.
#include <cstdint>
#include <string>
#include <vector>

class ExportList {
public:
    // Writes the table file of the JSON file at path (named export_ because export is a C++
    // keyword). True when it was written.
    static bool export_(const std::string& path, bool isOverride);
    // The table file's bytes for the JSON text; false (logged) when it is not a usable array.
    static bool Build(const std::string& jsonText, std::vector<uint8_t>& out);
};
