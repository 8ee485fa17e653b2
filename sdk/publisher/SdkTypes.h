#pragma once
// The text-to-text dictionary of the publisher client: entries in insertion order (a request's
// parameters are sorted explicitly before signing). Small, so lookups walk the list.
#include <string>
#include <utility>
#include <vector>

namespace Quillon {

using Dict = std::vector<std::pair<std::string, std::string>>;

inline const std::string* DictFind(const Dict& dict, const std::string& key) {
    for (const auto& [k, v] : dict)
        if (k == key) return &v;
    return nullptr;
}

}  // namespace Quillon
