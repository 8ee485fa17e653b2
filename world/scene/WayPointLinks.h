#pragma once
// The neighbour-list operations that waypoints and spawn points share, over a list of weak
// references (a destroyed neighbour reads as an empty entry). Main thread.
#include <algorithm>
#include <vector>

#include "platform/engine/scene/Object.h"

namespace WayPointLinks {

// Drops the empty entries, then appends w unless it is there already (or is empty).
template <class T>
void Add(std::vector<engine::Ref<T>>& list, T* w) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const engine::Ref<T>& r) { return !r; }), list.end());
    if (!w) return;
    if (std::none_of(list.begin(), list.end(), [w](const engine::Ref<T>& r) { return r.get() == w; }))
        list.emplace_back(w);
}

// Removes w when it is there.
template <class T>
void Remove(std::vector<engine::Ref<T>>& list, T* w) {
    list.erase(std::remove_if(list.begin(), list.end(), [w](const engine::Ref<T>& r) { return r.get() == w; }), list.end());
}

// Takes self out of every neighbour's list, then empties its own.
template <class T>
void Detach(T* self, std::vector<engine::Ref<T>>& list) {
    const std::vector<engine::Ref<T>> neighbours = list;  // a neighbour may list self twice
    for (const engine::Ref<T>& n : neighbours)
        if (T* other = n.get(); other && other != self) other->RemoveWayPoint(self);
    list.clear();
}

}  // namespace WayPointLinks
