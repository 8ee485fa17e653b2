#pragma once
// Reading a configuration file's JSON into its record: the object check and the mapping by
// field name, with the reason for a failure kept for the caller's log line (never the
// content, which may hold keys). Stateless; any thread.
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "core/data/Json.h"

class ConfigJson {
public:
    // The text's tree when it is a JSON object ("{}" included); else null, with the reason in
    // error.
    static std::unique_ptr<VelaJson::JsonData> ParseObject(std::string_view json, std::string& error);
    // The object tree mapped onto a described record by field name (missing keys keep their
    // defaults). False, out untouched and the reason in error, when a value does not fit.
    template <class T>
    static bool MapRecord(const VelaJson::JsonData& tree, T& out, std::string& error) {
        try {
            auto value = VelaJson::Json::GetT<T>(&tree);
            if (!value) {
                error = "the object does not map onto the record";
                return false;
            }
            out = std::move(*value);
            return true;
        } catch (const std::exception& e) {
            error = e.what();
            return false;
        }
    }
};
