#pragma once
// The few file and text steps the configuration and per-user stores take: the standard path
// rule, whole-file text reads and writes, the pass-through Base64 conversions and the stem of
// a resource name. They behave as the file utilities' operations of the same names.
//
// Failures of file writes and reads throw std::ios_base::failure (callers decide what to
// catch); the text operations never throw. Stateless; any thread.
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Json.h"

class SettingFiles {
public:
    // b when it is absolute or a is empty; a + b when a ends in "/" or "\"; else a + "/" + b.
    static std::string Join(std::string_view a, std::string_view b);
    // The first run of characters other than "." that is directly followed by a "."
    // ("dir/a.b.txt" gives "dir/a"); the input itself when there is none.
    static std::string RemoveExName(std::string_view text);

    static bool IsFileExists(const std::string& path);
    // "" when the file is missing; else its whole text (a UTF-8 byte-order mark dropped).
    static std::string LoadFile(const std::string& path);
    // nullopt when the file is missing; else its bytes.
    static std::optional<std::vector<uint8_t>> LoadByteFile(const std::string& path);
    // The text followed by a line feed as the whole file; the folders are created when the
    // file does not exist yet.
    static void SaveFile(const std::string& path, std::string_view text);
    // The bytes as the whole file; the folders are created when the file does not exist yet.
    static void SaveFileByByte(const std::string& path, const std::vector<uint8_t>& bytes);

    // True when the text (white space ignored) is standard Base64 with "=" padding.
    static bool IsBase64Formatted(std::string_view text);
    // Empty or already Base64: unchanged; else the Base64 of the text's bytes.
    static std::string ToBase64String(const std::string& text);
    // Empty or not Base64: unchanged; else the decoded bytes as text.
    static std::string FromBase64String(const std::string& text);

    // The JSON text's tree when it is a JSON object; else null, with the reason in error.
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
