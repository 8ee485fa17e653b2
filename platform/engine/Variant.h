#pragma once
// One value type for boxed arguments: nil, bool, int64, double, text, bytes, object reference,
// and arrays of Variants (so argument lists nest).
//
// Reading: the AsX getters always give a value (a documented default for another kind); the
// typed read To<T>() gives nullopt for nil and for a kind that does not hold a T, so callers
// pick their own fallback with value_or. Copies are deep (an array copies its elements);
// object references stay weak. A Variant is safe to read from any thread while nobody writes
// it.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/engine/scene/Object.h"

namespace engine {

class Variant {
public:
    enum class Kind { Nil, Bool, Int, Double, Text, Bytes, Object, Array };
    using Array = std::vector<Variant>;

    Variant() = default;
    Variant(std::nullptr_t) {}
    Variant(bool v) : value_(v) {}
    Variant(int32_t v) : value_(static_cast<int64_t>(v)) {}
    Variant(int64_t v) : value_(v) {}
    Variant(uint32_t v) : value_(static_cast<int64_t>(v)) {}
    Variant(float v) : value_(static_cast<double>(v)) {}
    Variant(double v) : value_(v) {}
    Variant(const char* v) : value_(std::string(v)) {}
    Variant(std::string v) : value_(std::move(v)) {}
    Variant(std::vector<uint8_t> v) : value_(std::move(v)) {}
    Variant(Object* v) : value_(Ref<Object>(v)) {}
    Variant(Ref<Object> v) : value_(std::move(v)) {}
    Variant(Array v) : value_(std::move(v)) {}

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    // Nil, or an object reference whose object is gone.
    bool IsNil() const { return kind() == Kind::Nil || (kind() == Kind::Object && !AsObject()); }

    bool AsBool() const {
        switch (kind()) {
            case Kind::Bool: return std::get<bool>(value_);
            case Kind::Nil: return false;
            case Kind::Object: return AsObject() != nullptr;
            default: return true;
        }
    }
    // Doubles truncate toward zero; bools give 0 or 1; other kinds 0.
    int64_t AsInt() const {
        if (kind() == Kind::Int) return std::get<int64_t>(value_);
        if (kind() == Kind::Double) return static_cast<int64_t>(std::get<double>(value_));
        if (kind() == Kind::Bool) return std::get<bool>(value_) ? 1 : 0;
        return 0;
    }
    double AsDouble() const {
        if (kind() == Kind::Double) return std::get<double>(value_);
        if (kind() == Kind::Int) return static_cast<double>(std::get<int64_t>(value_));
        if (kind() == Kind::Bool) return std::get<bool>(value_) ? 1.0 : 0.0;
        return 0.0;
    }
    // Text of a text value; other kinds give their printed form ("" for nil, objects and
    // arrays).
    std::string AsText() const {
        switch (kind()) {
            case Kind::Text: return std::get<std::string>(value_);
            case Kind::Bool: return std::get<bool>(value_) ? "True" : "False";
            case Kind::Int: return std::to_string(std::get<int64_t>(value_));
            case Kind::Double: return std::to_string(std::get<double>(value_));
            case Kind::Bytes: return std::string(AsBytes().begin(), AsBytes().end());
            default: return std::string();
        }
    }
    // The bytes of a bytes value; empty for other kinds.
    const std::vector<uint8_t>& AsBytes() const {
        static const std::vector<uint8_t> empty;
        return kind() == Kind::Bytes ? std::get<std::vector<uint8_t>>(value_) : empty;
    }
    Object* AsObject() const { return kind() == Kind::Object ? std::get<Ref<Object>>(value_).get() : nullptr; }
    // The elements of an array; empty for other kinds.
    const Array& AsArray() const {
        static const Array empty;
        return kind() == Kind::Array ? std::get<Array>(value_) : empty;
    }

    // The value as T, or nullopt when it is nil or of a kind that does not hold a T:
    //   bool                   a bool only;
    //   integer types          an integer within T's range, or a double with a whole value
    //                          within it (a fraction, NaN or infinity is no integer);
    //   float, double          any number (an integer converts, a double narrows to float);
    //   std::string            text only;  std::vector<uint8_t>  bytes only;
    //   Variant::Array         an array only;  Variant  the value itself;
    //   U* (U an engine Object) a live object reference to a U.
    // Never throws.
    template <class T>
    std::optional<T> To() const;

    // Same kind and equal value; arrays compare element by element, object references by
    // the object they point at (a reference to a destroyed object equals nil references
    // only of its own kind).
    bool operator==(const Variant& other) const {
        if (kind() != other.kind()) return false;
        switch (kind()) {
            case Kind::Nil: return true;
            case Kind::Object: return AsObject() == other.AsObject();
            default: return value_ == other.value_;
        }
    }
    bool operator!=(const Variant& other) const { return !(*this == other); }

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, std::vector<uint8_t>, Ref<Object>, Array> value_;
};

template <class T>
std::optional<T> Variant::To() const {
    if (IsNil()) return std::nullopt;
    if constexpr (std::is_same_v<T, Variant>) {
        return *this;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (kind() == Kind::Bool) return std::get<bool>(value_);
        return std::nullopt;
    } else if constexpr (std::is_integral_v<T>) {
        int64_t v = 0;
        if (kind() == Kind::Int) {
            v = std::get<int64_t>(value_);
        } else if (kind() == Kind::Double) {
            const double d = std::get<double>(value_);
            // The int64 range is [-2^63, 2^63); a whole double inside it converts exactly.
            if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0) || std::trunc(d) != d) return std::nullopt;
            v = static_cast<int64_t>(d);
        } else {
            return std::nullopt;
        }
        if constexpr (std::is_signed_v<T>) {
            if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) || v > static_cast<int64_t>(std::numeric_limits<T>::max()))
                return std::nullopt;
        } else {
            if (v < 0 || static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
        }
        return static_cast<T>(v);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (kind() == Kind::Double) return static_cast<T>(std::get<double>(value_));
        if (kind() == Kind::Int) return static_cast<T>(std::get<int64_t>(value_));
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (kind() == Kind::Text) return std::get<std::string>(value_);
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, std::vector<uint8_t>>) {
        if (kind() == Kind::Bytes) return std::get<std::vector<uint8_t>>(value_);
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, Array>) {
        if (kind() == Kind::Array) return std::get<Array>(value_);
        return std::nullopt;
    } else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<T>>>) {
        if (T p = dynamic_cast<T>(AsObject())) return p;
        return std::nullopt;
    } else {
        static_assert(sizeof(T) == 0, "Variant::To reads bool, numbers, text, bytes, arrays, Variants and engine objects");
    }
}

}  // namespace engine
