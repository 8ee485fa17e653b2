// XML table parsing of arbitrary text: a null root or an exception, never a crash.
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "core/data/XMLParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto root = XMLParser::LoadXML(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!root) return 0;
    try {
        (void)XMLParser::LoadMap(*root);
    } catch (const std::exception&) {
        // The defined failure for a malformed table: what this target accepts.
    }
    try {
        (void)XMLParser::LoadIntMap(*root, "fuzz");
    } catch (const std::exception&) {
        // The defined failure for a malformed table: what this target accepts.
    }
    for (const XmlElement& row : root->children) {
        (void)XMLParser::ParseVector3(row.text);
        (void)XMLParser::ParseInt(row.text);
        (void)XMLParser::ParseText(row);
    }
    return 0;
}
