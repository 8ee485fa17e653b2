/*
 * Gives access to a record's fields by name through the type description that the virtual GetType
 * returns. Reads and writes all go through find, which yields a field's description and its
 * address; the caller must check the kind before casting that address. Writers catch standard
 * exceptions and log them, while an unknown name or unsuited kind is passed over silently.
 */
#include "core/data/BaseData.h"

#include <exception>
#include <vector>

#include "core/base/RecordIds.h"
#include "core/data/StaticExpansion.h"
#include "platform/engine/Log.h"

using VelaUtils::FieldInfo;
using VelaUtils::TypeKind;

// The id is stored in the record, so a copy made after the first read carries the same id.
int32_t BaseData::UniqueID() { return RecordIds::OnFirstRead(uniqueId_); }

const FieldInfo* BaseData::find(const std::string& key, const void*& at) const {
    const FieldInfo* found = nullptr;
    // The most derived object: the description's field addresses are relative to it.
    void* self = const_cast<void*>(dynamic_cast<const void*>(this));
    GetType().ForEachField(self, [&](const FieldInfo& f, void* part) {
        // The visit goes on after a match, so found makes the first one win: a record's own field
        // hides a base's field of the same name.
        if (found || !f.isPublic || f.isStatic || f.name != key) return;
        found = &f;
        // part is the subobject that declares f, not always self; at stays untouched when nothing
        // matches.
        at = f.In(part);
    });
    return found;
}

const FieldInfo* BaseData::findMutable(const std::string& key, void*& at) {
    const void* found = nullptr;
    const FieldInfo* field = find(key, found);
    at = const_cast<void*>(found);
    return field;
}

void BaseData::Update(const std::string& key, const engine::Variant& value) {
    try {
        void* out = nullptr;
        const FieldInfo* field = findMutable(key, out);
        if (!field) return;
        using Kind = engine::Variant::Kind;
        const VelaUtils::TypeInfo& type = field->Type();
        // Both kinds must agree, with no conversion: an Int value of 5 leaves a double field
        // unchanged, and int32 fields have no branch here.
        if (type.kind == TypeKind::Bool && value.kind() == Kind::Bool) {
            *static_cast<bool*>(out) = value.AsBool();
        } else if (type.kind == TypeKind::Int64 && value.kind() == Kind::Int) {
            *static_cast<int64_t*>(out) = value.AsInt();
        } else if (type.kind == TypeKind::Double && value.kind() == Kind::Double) {
            *static_cast<double*>(out) = value.AsDouble();
        } else if (type.kind == TypeKind::String && value.kind() == Kind::Text) {
            *static_cast<std::string*>(out) = value.AsText();
        } else if (field->Type().id == typeid(std::vector<uint8_t>) && value.kind() == Kind::Bytes) {
            *static_cast<std::vector<uint8_t>*>(out) = value.AsBytes();
        }
    } catch (const std::exception& e) {
        // A value that cannot be stored changes nothing.
        engine::Debug::LogWarning("BaseData.Update(" + key + "): " + e.what() + "; the field keeps its value");
    }
}

void BaseData::UpdateAtt(const std::string& key, const engine::Variant& value) {
    try {
        void* out = nullptr;
        const FieldInfo* field = findMutable(key, out);
        if (!field) return;
        const TypeKind kind = field->Type().kind;
        if (kind == TypeKind::Int32) {
            // An empty result leaves the field as it was, without a log line.
            if (auto v = StaticExpansion::ChangeType<int32_t>(value)) *static_cast<int32_t*>(out) = *v;
        } else if (kind == TypeKind::Int64 && value.kind() == engine::Variant::Kind::Int) {
            *static_cast<int64_t*>(out) = value.AsInt();
        }
    } catch (const std::exception& e) {
        // A failed conversion changes nothing.
        engine::Debug::LogWarning("BaseData.UpdateAtt(" + key + "): " + e.what() + "; the field keeps its value");
    }
}

int64_t BaseData::Get(const std::string& key) const {
    const void* at = nullptr;
    const FieldInfo* field = find(key, at);
    // A result of 0 is ambiguous: an int32 field holding 7 also gives 0. The template Get tells
    // these cases apart.
    if (!field || field->Type().kind != TypeKind::Int64) return 0;
    return *static_cast<const int64_t*>(at);
}
