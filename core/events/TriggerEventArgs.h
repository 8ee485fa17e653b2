#pragma once
// The argument list of a named event: the event name and an optional array of boxed values.
// Read-only after construction; safe to read from any thread.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Variant.h"

namespace VelaEvent {

// One boxed argument per element; a nil Variant is a null element, an array element nests a
// list of arguments.
using EventData = engine::Variant::Array;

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
    const engine::Variant* GetData(int32_t index) const {
        if (!data_ || index < 0 || index >= Length()) return nullptr;
        return &(*data_)[static_cast<size_t>(index)];
    }
    // The argument at index read as T (engine::Variant::To: numbers read across integer and
    // floating types, a fraction does not read as an integer, other kinds only as
    // themselves). None for a missing array, an index outside it, a null element or an
    // element that does not hold a T; callers take value_or(their fallback). Never throws.
    template <class T>
    std::optional<T> GetData(int32_t index) const {
        const engine::Variant* v = GetData(index);
        if (!v) return std::nullopt;
        return v->To<T>();
    }
    // The last argument that reads as a T (as above); none when there is none (callers
    // reading a number take value_or(0)).
    template <class T>
    std::optional<T> GetData() const {
        if (!data_) return std::nullopt;
        for (auto it = data_->rbegin(); it != data_->rend(); ++it)
            if (std::optional<T> v = it->To<T>()) return v;
        return std::nullopt;
    }

private:
    std::string eventName_;
    std::optional<EventData> data_;
};

}  // namespace VelaEvent
