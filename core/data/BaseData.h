#pragma once
// Base of the data records that Lua fills: a small record id on demand and field access by
// name over the record's type description (public instance fields, own and inherited).
//
// A record derived from BaseData declares itself with NOX_TYPE/NOX_DESCRIBE (t.Base<BaseData>())
// and overrides GetType to return its own description, so that the field operations see its
// fields. None of the field operations throws: a missing field, a value of the wrong type or a
// failed conversion changes nothing. Main thread.
#include <cstdint>
#include <optional>
#include <string>

#include "core/data/TypeRegistry.h"
#include "platform/engine/Variant.h"

class BaseData {
    NOX_TYPE(BaseData)
    BaseData() = default;
    BaseData(const BaseData&) = default;
    BaseData& operator=(const BaseData&) = default;
    virtual ~BaseData() = default;

    // The description of the record's dynamic type.
    virtual const VelaUtils::TypeInfo& GetType() const { return VelaUtils::TypeOf<BaseData>(); }

    // 0 is never returned: the first read stores a new id, later reads return it.
    int32_t UniqueID();

    // Sets the field named key when the value has the field's own type: bool, int64 (a Lua
    // integer), double (a Lua number), text or bytes.
    void Update(const std::string& key, const engine::Variant& value);
    // An int32 field takes the value converted to int32 (numbers of any width, numeric text);
    // an int64 field takes it only when it is an integer; other fields are left alone.
    void UpdateAtt(const std::string& key, const engine::Variant& value);
    // The field's value when it is an int64; 0 otherwise.
    int64_t Get(const std::string& key) const;
    // The field's value when its type is T; nullopt otherwise.
    template <class T>
    std::optional<T> Get(const std::string& key) const {
        const void* at = nullptr;
        const VelaUtils::FieldInfo* field = find(key, at);
        if (!field || field->Type().id != typeid(T)) return std::nullopt;
        return *static_cast<const T*>(at);
    }

private:
    // The public instance field named key and its address in this record, or null.
    const VelaUtils::FieldInfo* find(const std::string& key, const void*& at) const;
    const VelaUtils::FieldInfo* findMutable(const std::string& key, void*& at);

    int32_t uniqueId_ = 0;
};

NOX_DESCRIBE(BaseData) { t.Private("_uniqueId", &BaseData::uniqueId_); }
