#pragma once
// The argument list of a named event: the event name and an optional array of boxed values.
// Read-only after construction; safe to read from any thread.
#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace VelaEvent {

// One boxed argument per element; an empty std::any is a null element.
using EventData = std::vector<std::any>;

class TriggerEventArgs {
public:
    TriggerEventArgs() = default;
    TriggerEventArgs(std::string eventName, std::optional<EventData> data)
        : eventName_(std::move(eventName)), data_(std::move(data)) {}

    const std::string& EventName() const { return eventName_; }
    // The argument array; null when the event was dispatched without one.
    const EventData* Data() const { return data_ ? &*data_ : nullptr; }
    // Number of arguments; 0 without an array.
    int32_t Length() const { return data_ ? static_cast<int32_t>(data_->size()) : 0; }

    // The argument at index; null when there is no array or the index is outside it.
    const std::any* GetData(int32_t index) const {
        if (!data_ || index < 0 || index >= Length()) return nullptr;
        return &(*data_)[static_cast<size_t>(index)];
    }
    // The argument at index as T; none for a missing array, an index outside it or a null
    // element. An element of another type throws std::bad_any_cast.
    template <class T>
    std::optional<T> GetData(int32_t index) const {
        const std::any* a = GetData(index);
        if (!a || !a->has_value()) return std::nullopt;
        return std::any_cast<T>(*a);
    }
    // The last argument that is a T; none when there is none (callers reading a number take
    // value_or(0)).
    template <class T>
    std::optional<T> GetData() const {
        if (!data_) return std::nullopt;
        for (auto it = data_->rbegin(); it != data_->rend(); ++it)
            if (const T* v = std::any_cast<T>(&*it)) return *v;
        return std::nullopt;
    }

private:
    std::string eventName_;
    std::optional<EventData> data_;
};

}  // namespace VelaEvent
