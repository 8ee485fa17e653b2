#include "platform/android/JavaValue.h"

#include <cstdio>

namespace android {

const char* JavaValue::TypeName(Type type) {
    switch (type) {
        case Type::Null: return "null";
        case Type::Boolean: return "Boolean";
        case Type::Integer: return "Integer";
        case Type::Long: return "Long";
        case Type::Float: return "Float";
        case Type::String: return "String";
        case Type::StringArray: return "String[]";
        case Type::Object: return "Object";
    }
    return "?";
}

std::string JavaValue::Describe() const {
    const std::string name = TypeName(type());
    switch (type()) {
        case Type::Null: return name;
        case Type::Boolean: return name + ":" + (AsBoolean() ? "true" : "false");
        case Type::Integer: return name + ":" + std::to_string(AsInteger());
        case Type::Long: return name + ":" + std::to_string(AsLong());
        case Type::Float: {
            char text[32];
            std::snprintf(text, sizeof text, "%g", static_cast<double>(AsFloat()));
            return name + ":" + text;
        }
        case Type::String: return name + ":\"" + AsString() + "\"";
        case Type::StringArray: {
            std::string out = name + ":[";
            bool first = true;
            for (const std::string& s : AsStringArray()) {
                out += (first ? "\"" : ",\"") + s + "\"";
                first = false;
            }
            return out + "]";
        }
        case Type::Object: return name + ":" + AsObject()->className;
    }
    return name;
}

}  // namespace android
