#pragma once
// One value type for boxed arguments: nil, bool, int64, double, text, bytes, object reference.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/scene/Object.h"

namespace engine {

class Variant {
public:
    enum class Kind { Nil, Bool, Int, Double, Text, Bytes, Object };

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

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    bool IsNil() const { return kind() == Kind::Nil || (kind() == Kind::Object && !AsObject()); }

    bool AsBool() const {
        switch (kind()) {
            case Kind::Bool: return std::get<bool>(value_);
            case Kind::Nil: return false;
            case Kind::Object: return AsObject() != nullptr;
            default: return true;
        }
    }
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
    // Text of a text value; other kinds give their printed form ("" for nil).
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
    const std::vector<uint8_t>& AsBytes() const {
        static const std::vector<uint8_t> empty;
        return kind() == Kind::Bytes ? std::get<std::vector<uint8_t>>(value_) : empty;
    }
    Object* AsObject() const { return kind() == Kind::Object ? std::get<Ref<Object>>(value_).get() : nullptr; }

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, std::vector<uint8_t>, Ref<Object>> value_;
};

}  // namespace engine
