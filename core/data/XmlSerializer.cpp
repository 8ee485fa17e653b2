// XML form of records over pugixml. Writing builds a pugixml document and saves it raw.
// Reading parses with DOCTYPE nodes kept only so that they can be refused (pugixml never
// expands anything but the predefined and numeric character references, and never fetches),
// then walks the description: each public instance field takes the child element of its
// name, absent elements leave the field at its default.
#include "core/data/XmlSerializer.h"

#include <charconv>
#include <sstream>
#include <stdexcept>

#include <pugixml.hpp>

#include "core/data/JsonData.h"


namespace VelaUtils {

namespace {

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error("XmlDeserialize: " + what); }

std::string ElementName(const TypeInfo& type) {
    switch (type.kind) {
        case TypeKind::Bool: return "boolean";
        case TypeKind::Int8: return "byte";
        case TypeKind::UInt8: return "unsignedByte";
        case TypeKind::Int16: return "short";
        case TypeKind::UInt16: return "unsignedShort";
        case TypeKind::Int32: return "int";
        case TypeKind::UInt32: return "unsignedInt";
        case TypeKind::Int64: return "long";
        case TypeKind::UInt64: return "unsignedLong";
        case TypeKind::Float: return "float";
        case TypeKind::Double: return "double";
        case TypeKind::String: return "string";
        case TypeKind::List: return "ArrayOf" + ElementName(type.element());
        case TypeKind::Pointer: return ElementName(type.element());
        default: return type.shortName;
    }
}


template <class T>
T ParseNumber(std::string_view text, const TypeInfo& type) {
    try {
        return VelaJson::detail::ParseNumberText<T>(text, "XmlDeserialize", type.name);
    } catch (const std::logic_error& e) {
        throw std::runtime_error(e.what());
    }
}

class Writer {
public:
    void Element(pugi::xml_node parent, const std::string& name, const TypeInfo& type, const void* p, int depth) {
        if (depth > XmlSerializer::kMaxDepth)
            throw std::invalid_argument("XmlSerialize: graph deeper than " + std::to_string(XmlSerializer::kMaxDepth));
        if (type.IsScalar()) {
            std::string text = type.kind == TypeKind::Bool ? (*static_cast<const bool*>(p) ? "true" : "false") : type.ScalarText(p);
            parent.append_child(name.c_str()).text().set(text.c_str());
            return;
        }
        switch (type.kind) {
            case TypeKind::List: {
                if (!type.at) throw std::invalid_argument("XmlSerialize: " + type.name + " is not supported");
                pugi::xml_node node = parent.append_child(name.c_str());
                std::string item = ElementName(type.element());
                for (size_t i = 0, n = type.size(p); i < n; ++i)
                    Element(node, item, type.element(), type.at(const_cast<void*>(p), i), depth + 1);
                return;
            }
            case TypeKind::Pointer: {
                const void* target = type.get(p);
                if (target) Element(parent, name, type.element(), target, depth + 1);
                return;
            }
            case TypeKind::Record: {
                pugi::xml_node node = parent.append_child(name.c_str());
                type.ForEachField(const_cast<void*>(p), [&](const FieldInfo& f, void* part) {
                    if (f.isPublic && !f.isStatic) Element(node, f.name, f.Type(), f.In(part), depth + 1);
                });
                return;
            }
            default:
                throw std::invalid_argument("XmlSerialize: " + type.name + " has no XML form");
        }
    }
};

class Reader {
public:
    static void Scalar(std::string_view text, const TypeInfo&, bool& v) {
        if (text == "true" || text == "1") v = true;
        else if (text == "false" || text == "0") v = false;
        else Fail(std::string("'").append(text).append("' does not read as bool"));
    }
    static void Scalar(std::string_view text, const TypeInfo&, std::string& v) { v = std::string(text); }
    template <class N>
    static void Scalar(std::string_view text, const TypeInfo& type, N& v) {
        v = ParseNumber<N>(text, type);
    }

    void Value(pugi::xml_node node, const TypeInfo& type, void* p, int depth) {
        if (depth > XmlSerializer::kMaxDepth) Fail("document deeper than " + std::to_string(XmlSerializer::kMaxDepth));
        std::string_view text = node.child_value();
        if (VisitScalar(type.kind, p, [&](auto& v) { Scalar(text, type, v); })) return;
        switch (type.kind) {
            case TypeKind::Enum: {
                const EnumMember* m = type.MemberByName(text);
                type.enumSet(p, m ? m->value : ParseNumber<int64_t>(text, type));
                break;
            }
            case TypeKind::List: {
                if (!type.append) Fail(type.name + " is not supported");
                type.clear(p);
                for (pugi::xml_node item = node.first_child(); item; item = item.next_sibling())
                    if (item.type() == pugi::node_element) Value(item, type.element(), type.append(p), depth + 1);
                break;
            }
            case TypeKind::Pointer:
                if (!type.make) Fail("cannot build " + type.element().name);
                Value(node, type.element(), type.make(p), depth + 1);
                break;
            case TypeKind::Record: {
                if (!TypeRegistry::Instance().IsRegistered(type)) Fail("type " + type.name + " is not registered");
                if (type.reset) type.reset(p);
                type.ForEachField(p, [&](const FieldInfo& f, void* part) {
                    if (!f.isPublic || f.isStatic) return;
                    pugi::xml_node child = node.child(f.name.c_str());
                    if (child) Value(child, f.Type(), f.In(part), depth + 1);
                });
                break;
            }
            default: Fail(type.name + " has no XML form");
        }
    }
};

}  // namespace

std::string XmlSerializer::Write(const TypeInfo& type, const void* value) {
    const TypeInfo* root = &type;
    if (type.kind == TypeKind::Pointer) {
        value = type.get(value);
        root = &type.element();
        if (!value) throw std::invalid_argument("XmlSerialize: null");
    }
    if (root->kind != TypeKind::Record) throw std::invalid_argument("XmlSerialize: " + root->name + " is not a record");
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    Writer().Element(doc, root->shortName, *root, value, 0);
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return out.str();
}

void XmlSerializer::Read(const TypeInfo& type, std::string_view xml, void* out) {
    const TypeInfo* root = &type;
    void* target = out;
    if (type.kind == TypeKind::Pointer) {
        if (!type.make) Fail("cannot build " + type.element().name);
        root = &type.element();
        target = type.make(out);
    }
    if (root->kind != TypeKind::Record) Fail(root->name + " is not a record");
    pugi::xml_document doc;
    pugi::xml_parse_result parsed =
        doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_doctype, pugi::encoding_utf8);
    if (!parsed) Fail(std::string(parsed.description()) + " at offset " + std::to_string(parsed.offset));
    for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_doctype) Fail("document type declarations are not accepted");
    pugi::xml_node element = doc.document_element();
    if (root->shortName != element.name())
        Fail("root element <" + std::string(element.name()) + "> where <" + root->shortName + "> was expected");
    Reader().Value(element, *root, target, 0);
}

}  // namespace VelaUtils
