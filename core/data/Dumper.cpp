// Object dump. Records write the non-public instance fields of their direct base first, then
// their public fields (instance and static, inherited public ones included). The records on
// the path from the root are kept in a set, so a pointer back to one of them is reported
// instead of followed.
#include "core/data/Dumper.h"

#include <set>
#include <string>


namespace VelaUtils {

namespace {


class Writer {
public:
    explicit Writer(std::ostream& out) : out_(out) {}

    void Object(const TypeInfo& type, const void* o, std::string_view name, int32_t indent, int depth) {
        if (!o) return;
        if (type.kind == TypeKind::Pointer) {
            Object(type.element(), type.get(o), name, indent, depth);
            return;
        }
        if (type.IsScalar()) {
            Indent(indent + 1);
            out_ << name << ':' << type.ScalarText(o) << '\n';
            return;
        }
        if (type.kind == TypeKind::Other) return;
        if (depth >= Dumper::kMaxDepth) {
            Indent(indent);
            out_ << name << ":<too deep>\n";
            return;
        }
        if (type.kind == TypeKind::Record && !path_.insert({o, &type}).second) {
            Indent(indent);
            out_ << name << ":<cycle>\n";
            return;
        }
        Indent(indent);
        out_ << name << ":{\n";
        void* p = const_cast<void*>(o);
        switch (type.kind) {
            case TypeKind::List:
                for (size_t i = 0, n = type.size(p); i < n && type.at; ++i)
                    Object(type.element(), type.at(p, i), name, indent + 1, depth + 1);
                break;
            case TypeKind::Dictionary:
                type.visit(p, [&](const std::string& key, void* v) { Object(type.element(), v, key, indent + 1, depth + 1); });
                break;
            case TypeKind::Record: {
                if (const TypeInfo* base = type.Base()) {
                    void* part = type.toBase(p);
                    for (const FieldInfo& f : base->fields)
                        if (!f.isPublic && !f.isStatic) Object(f.Type(), f.In(part), f.name, indent + 1, depth + 1);
                }
                type.ForEachField(p, [&](const FieldInfo& f, void* part) {
                    if (f.isPublic) Object(f.Type(), f.In(part), f.name, indent + 1, depth + 1);
                });
                path_.erase({o, &type});
                break;
            }
            default: break;
        }
        Indent(indent);
        out_ << "}\n";
    }

private:
    void Indent(int32_t n) {
        for (int32_t i = 0; i < n; ++i) out_ << ' ';
    }

    std::ostream& out_;
    std::set<std::pair<const void*, const TypeInfo*>> path_;
};

}  // namespace

void Dumper::WriteObject(const TypeInfo& type, const void* o, std::string_view name, int32_t indent, std::ostream& writer) {
    Writer(writer).Object(type, o, name, indent, 0);
}

}  // namespace VelaUtils
