// Tree parser on arbitrary bytes: a parse gives a tree or null, never a crash or a hang, and a
// tree writes and re-parses to the same text.
#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/data/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto tree = VelaJson::Json::ToObject(text);
    if (!tree) return 0;
    // Written text is valid input again; after one round it is stable.
    std::string once = VelaJson::Json::ToJson(tree.get(), size % 2 == 0);
    auto again = VelaJson::Json::ToObject(once);
    if (!again) std::abort();
    std::string twice = VelaJson::Json::ToJson(again.get(), size % 2 == 0);
    auto third = VelaJson::Json::ToObject(twice);
    if (!third || VelaJson::Json::ToJson(third.get(), size % 2 == 0) != twice) std::abort();
    (void)tree->ToString();
    (void)tree->GetKeys();
    (void)tree->GetList();
    (void)tree->ToValue();
    return 0;
}
