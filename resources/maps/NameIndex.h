#pragma once
// The name index shared by the atlas and shader maps: each non-null entry's lower-cased name
// to its position in the list, in list order. Names in one map are meant to be unique; when
// two lower-case to the same name the first keeps it and the later one is logged as a warning
// (and can still be reached by its index). Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/text/Utf8.h"
#include "platform/engine/Log.h"

namespace maps_detail {

using NameIndex = std::unordered_map<std::string, int32_t>;

// what and owner name the map in the warning ("AltasMap 'icons'").
template <class T>
NameIndex BuildNameIndex(const std::vector<std::shared_ptr<T>>& entries, std::string_view what, const std::string& owner) {
    NameIndex index;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i]) continue;
        auto [it, added] = index.emplace(VelaUtils::Utf8::ToLower(entries[i]->name()), static_cast<int32_t>(i));
        if (!added)
            engine::Debug::LogWarning(std::string(what) + " '" + owner + "': entry " + std::to_string(i) + " is named '" +
                                      it->first + "' like entry " + std::to_string(it->second) +
                                      "; lookups by name find the first");
    }
    return index;
}

// The entry at index; null when index is outside the list.
template <class T>
std::shared_ptr<T> EntryAt(const std::vector<std::shared_ptr<T>>& entries, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= entries.size()) return nullptr;
    return entries[static_cast<size_t>(index)];
}

}  // namespace maps_detail
