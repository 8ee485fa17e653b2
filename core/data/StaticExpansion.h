#pragma once
// Small conversions used across the system: whole-file reads, JSON, XML and binary
// (de)serialisation of described values, gzip-and-Base64 text packing, digests, display
// texts, colours to hex, dates, enumeration descriptions, record ids, and a value codec with
// one fixed byte layout per value type.
//
// Failures are thrown as std::exception-derived errors, as each operation says; null or
// empty inputs are not errors. Stateless apart from the constants and the decompression cap;
// any thread (RandomChineseCharacters keeps a generator per thread).
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/data/BinarySerializer.h"
#include "core/data/Json.h"
#include "core/data/TypeRegistry.h"
#include "core/data/XmlSerializer.h"
#include "platform/base/AsciiCase.h"
#include "platform/engine/Variant.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"

enum class TextEncoding { UTF8, UTF16LE };

class StaticExpansion {
public:
    // A calendar date and time of day, as a plain clock value in the device's zone.
    using DateTime = std::chrono::local_time<std::chrono::microseconds>;

    static const std::string URL;  // "(http|ftp|https)://"

    // The whole file as text. Missing file: std::ios_base::failure "This is not a file format
    // string !"; other open or read failures: std::ios_base::failure.
    static std::string ReadFileString(const std::string& filename, TextEncoding encode = TextEncoding::UTF8);
    // A readable in-memory stream over a copy of the whole file, at position 0.
    static std::istringstream ReadFileStream(const std::string& filename);

    // JSON text of a described value ("" for a null pointer).
    template <class T>
    static std::string JsonSerialize(const T& value) {
        if constexpr (IsPointer<T>::value) {
            if (!value) return {};
        }
        return VelaJson::Json::Serialize(value, false);
    }
    // A tree, or null for empty text or a parse error.
    static std::unique_ptr<VelaJson::JsonData> JsonDeserialize(std::string_view json);
    template <class T>
    static std::optional<T> JsonDataDeserialize(std::string_view json) {
        if (json.empty()) return std::nullopt;
        return VelaJson::Json::ToObject<T>(json);
    }

    // XML text of a described record (nullopt for a null pointer). See XmlSerializer.
    template <class T>
    static std::optional<std::string> XmlSerialize(const T& value) {
        if constexpr (IsPointer<T>::value) {
            if (!value) return std::nullopt;
        }
        return VelaUtils::XmlSerializer::Write(VelaUtils::TypeOf<T>(), &value);
    }
    // nullopt for empty text; throws std::runtime_error for XML that is malformed or does not
    // fit T.
    template <class T>
    static std::optional<T> XmlDeserialize(std::string_view xml) {
        if (xml.empty()) return std::nullopt;
        T value{};
        VelaUtils::XmlSerializer::Read(VelaUtils::TypeOf<T>(), xml, &value);
        return value;
    }

    // The value in the system's binary object format (see BinarySerializer).
    template <class T>
    static std::vector<uint8_t> BinarySerialize(const T& source) {
        return VelaUtils::BinarySerializer::Write(VelaUtils::TypeOf<T>(), &source);
    }
    // Throws std::runtime_error or std::out_of_range for bytes that are not a graph of T.
    template <class T>
    static T BinaryDeSerialize(const std::vector<uint8_t>& bts) {
        T value{};
        VelaUtils::BinarySerializer::Read(VelaUtils::TypeOf<T>(), bts, &value);
        return value;
    }

    // The standard conversion of a base value to T (bool, a number type or text); nullopt for
    // nil. Text is read and written with '.' as the decimal point. Throws
    // std::invalid_argument when the value does not convert, std::out_of_range when it does
    // not fit.
    template <class T>
    static std::optional<T> ChangeType(const engine::Variant& source);

    static uint8_t ToByte(int8_t value) { return static_cast<uint8_t>(value); }
    static int8_t ToSByte(uint8_t value) { return static_cast<int8_t>(value); }

    // gzip (default compression) of the UTF-8 bytes, as standard Base64.
    static std::string CompressText(std::string_view plainText);
    // Inverse of CompressText. Throws std::invalid_argument for text that is not Base64 or
    // bytes that are not gzip data, std::length_error when the output passes the cap.
    static std::string DecompressText(std::string_view compressText);
    // Largest output DecompressText produces (default 256 MiB).
    static void SetMaxDecompressedBytes(size_t bytes);
    static size_t MaxDecompressedBytes();

    // A small record id: unique within the process, never 0.
    static int32_t UniqueID();

    // Display length: 1 per ASCII character, 2 per other character and per '?'.
    static int32_t ChineseLength(std::string_view str);
    // True when the text ends in any one character followed by "bundle", "object" or "asset"
    // (letter case ignored).
    static bool IsAssetBundle(std::string_view input);
    // True when "http://", "ftp://" or "https://" occurs anywhere (letter case ignored).
    static bool isURL(std::string_view input);
    // strlength characters from U+4E00 to U+9FFE; none for strlength <= 0.
    static std::string RandomChineseCharacters(int32_t strlength);
    static std::string Byte2String(const std::vector<uint8_t>& bts, TextEncoding code = TextEncoding::UTF8);

    // Local date-time of the given UTC seconds since 1970-01-01 00:00:00 UTC.
    static DateTime Utc2DateTime(int32_t utc);
    static DateTime Utc2Date(double utc);
    // UTC seconds (with fractions) of a local date-time, with the zone offset in force at
    // that date.
    static double ToUtc(DateTime time);
    // "N天前" for a span of at least one whole day since utcTime, else "H小时前".
    static std::string TimeToNow(DateTime serverTime, int32_t utcTime);

    static std::string ToRGB(const engine::Color& color, bool symbol);
    static std::string ToRGBA(const engine::Color& color, bool symbol);
    // factor in [-1, 1]: below 0 darkens toward black, above lightens toward white; the
    // result is quantised to steps of 1/255.
    static engine::Color ChangeColorBrightness(const engine::Color& color, float factor);

    // Chinese numerals digit by digit (二零二四 for 2024). Negative: std::invalid_argument.
    static std::string ToSuperNum(int32_t num);
    // Thousands separated by ',' ("1,234,567", "-1,234", "0").
    static std::string ToMoney(int32_t val);
    // MD5 of the UTF-8 bytes as 16 upper-case hex pairs joined by '-' (VelaUtils::MessageDigest);
    // empty text when the digest failed (logged as an error).
    static std::string MD5(std::string_view str);
    // The first eight characters of MD5(str) as a little-endian uint64; 0 when the digest failed.
    static uint64_t StringToUInt64(std::string_view str);

    // Map from the member of TKey named like each member of enumType to the member's
    // description (its name when it has none). Throws std::invalid_argument "转换和传入参数都必须是枚举类型！"
    // unless both are enumerations, "传入的参数必须是枚举类型！" (enumType) from the inner step, and
    // std::invalid_argument for a member name TKey lacks or two members with one value.
    template <class TKey>
    static std::map<TKey, std::string> EnumToDescript(const VelaUtils::TypeInfo& enumType);

    // Value codec: one fixed layout per type (little-endian). encode of an unsupported type
    // gives no bytes; a count beyond its field throws std::overflow_error.
    template <class T>
    static std::vector<uint8_t> encode(const T& value);
    // Reads the value at position into value (layout chosen by T); returns the next position.
    // Throws std::out_of_range when the bytes are not there.
    template <class T>
    static int32_t decode(const std::vector<uint8_t>& buffer, int32_t position, T& value);

private:
    // The engine's float vectors: their components as consecutive float32 (x, y[, z[, w]]).
    template <class T>
    struct IsFloatVector
        : std::bool_constant<std::is_same_v<T, engine::Vector2> || std::is_same_v<T, engine::Vector3> ||
                             std::is_same_v<T, engine::Vector4>> {};
    static_assert(sizeof(engine::Vector2) == 8 && sizeof(engine::Vector3) == 12 && sizeof(engine::Vector4) == 16);

    template <class T>
    struct IsPointer : std::false_type {};
    template <class R>
    struct IsPointer<std::shared_ptr<R>> : std::true_type {};
    template <class R>
    struct IsPointer<std::unique_ptr<R>> : std::true_type {};
    template <class R>
    struct IsPointer<R*> : std::true_type {};

    [[noreturn]] static void throwOverflow(const char* what, size_t count, size_t limit);
    static void checkDecode(const std::vector<uint8_t>& buffer, int32_t position, size_t width);
};

// ---- templates ----

template <class T>
std::optional<T> StaticExpansion::ChangeType(const engine::Variant& source) {
    using Kind = engine::Variant::Kind;
    if (source.IsNil()) return std::nullopt;
    if constexpr (std::is_same_v<T, std::string>) {
        if (source.kind() == Kind::Double) {
            std::string out;
            VelaJson::detail::AppendNumber(out, source.AsDouble());
            return out;
        }
        if (source.kind() == Kind::Object) throw std::invalid_argument("ChangeType: an object is not text");
        return source.AsText();
    } else if constexpr (std::is_same_v<T, bool>) {
        switch (source.kind()) {
            case Kind::Bool: return source.AsBool();
            case Kind::Int: return source.AsInt() != 0;
            case Kind::Double: return source.AsDouble() != 0;
            case Kind::Text: {
                std::string t = source.AsText();
                base::AsciiLowerInPlace(t);
                if (t == "true") return true;
                if (t == "false") return false;
                break;
            }
            default: break;
        }
        throw std::invalid_argument("ChangeType: value does not convert to bool");
    } else if constexpr (std::is_floating_point_v<T>) {
        switch (source.kind()) {
            case Kind::Bool: return static_cast<T>(source.AsBool() ? 1 : 0);
            case Kind::Int: return static_cast<T>(source.AsInt());
            case Kind::Double: return static_cast<T>(source.AsDouble());
            case Kind::Text: return static_cast<T>(VelaJson::detail::ParseNumberText<double>(source.AsText(), "ChangeType", "a number"));
            default: throw std::invalid_argument("ChangeType: value does not convert to a number");
        }
    } else if constexpr (std::is_integral_v<T>) {
        int64_t v = 0;
        switch (source.kind()) {
            case Kind::Bool: v = source.AsBool() ? 1 : 0; break;
            case Kind::Int: v = source.AsInt(); break;
            case Kind::Double: {
                double d = source.AsDouble();
                double r = std::nearbyint(d);  // to nearest, halves to even
                if (!(r >= -9.2233720368547758e18 && r < 9.2233720368547758e18))
                    throw std::out_of_range("ChangeType: value does not fit");
                v = static_cast<int64_t>(r);
                break;
            }
            case Kind::Text: v = VelaJson::detail::ParseNumberText<int64_t>(source.AsText(), "ChangeType", "an integer"); break;
            default: throw std::invalid_argument("ChangeType: value does not convert to an integer");
        }
        if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
            (v > 0 && static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<T>::max())))
            throw std::out_of_range("ChangeType: " + std::to_string(v) + " does not fit");
        return static_cast<T>(v);
    } else {
        static_assert(sizeof(T) == 0, "ChangeType converts to bool, numbers and text");
    }
}

template <class TKey>
std::map<TKey, std::string> StaticExpansion::EnumToDescript(const VelaUtils::TypeInfo& enumType) {
    if (!std::is_enum_v<TKey> || enumType.kind != VelaUtils::TypeKind::Enum)
        throw std::invalid_argument("转换和传入参数都必须是枚举类型！");
    std::map<TKey, std::string> result;
    if constexpr (std::is_enum_v<TKey>) {
        const VelaUtils::TypeInfo& keyType = VelaUtils::TypeOf<TKey>();
        for (const VelaUtils::EnumMember& m : enumType.members) {
            const VelaUtils::EnumMember* key = keyType.MemberByName(m.name);
            if (!key) throw std::invalid_argument("EnumToDescript: " + keyType.name + " has no member " + m.name);
            if (!result.emplace(static_cast<TKey>(key->value), m.description.empty() ? m.name : m.description).second)
                throw std::invalid_argument("EnumToDescript: two members with the value of " + m.name);
        }
    }
    return result;
}

template <class T>
std::vector<uint8_t> StaticExpansion::encode(const T& value) {
    std::vector<uint8_t> out;
    auto raw = [&out](const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        out.insert(out.end(), b, b + n);
    };
    if constexpr (std::is_same_v<T, bool>) {
        out.push_back(value ? 1 : 0);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, char16_t>) {
        raw(&value, sizeof(T));
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (value.size() > 0xFFFF) throwOverflow("text", value.size(), 0xFFFF);
        uint16_t n = static_cast<uint16_t>(value.size());
        raw(&n, 2);
        raw(value.data(), value.size());
    } else if constexpr (std::is_same_v<T, std::vector<uint8_t>> || std::is_same_v<T, std::vector<int8_t>>) {
        if (value.size() > 0xFFFF) throwOverflow("byte array", value.size(), 0xFFFF);
        uint16_t n = static_cast<uint16_t>(value.size());
        raw(&n, 2);
        raw(value.data(), value.size());
    } else if constexpr (IsFloatVector<T>::value) {
        raw(&value, sizeof(T));
    } else if constexpr (std::is_same_v<T, std::vector<engine::Vector3>>) {
        if (value.size() > 0xFF) throwOverflow("vector array", value.size(), 0xFF);
        out.push_back(static_cast<uint8_t>(value.size()));
        raw(value.data(), value.size() * sizeof(engine::Vector3));
    }
    return out;
}

template <class T>
int32_t StaticExpansion::decode(const std::vector<uint8_t>& buffer, int32_t position, T& value) {
    auto raw = [&](void* p, size_t n) {
        checkDecode(buffer, position, n);
        std::memcpy(p, buffer.data() + position, n);
        position += static_cast<int32_t>(n);
    };
    if constexpr (std::is_same_v<T, bool>) {
        uint8_t b;
        raw(&b, 1);
        value = b != 0;
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, char16_t>) {
        raw(&value, sizeof(T));
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::vector<uint8_t>> ||
                         std::is_same_v<T, std::vector<int8_t>>) {
        uint16_t n;
        raw(&n, 2);
        checkDecode(buffer, position, n);
        value.assign(reinterpret_cast<const typename T::value_type*>(buffer.data() + position),
                     reinterpret_cast<const typename T::value_type*>(buffer.data() + position + n));
        position += n;
    } else if constexpr (IsFloatVector<T>::value) {
        raw(&value, sizeof(T));
    } else if constexpr (std::is_same_v<T, std::vector<engine::Vector3>>) {
        uint8_t n;
        raw(&n, 1);
        checkDecode(buffer, position, size_t{n} * sizeof(engine::Vector3));
        value.resize(n);
        raw(value.data(), value.size() * sizeof(engine::Vector3));
    }
    return position;
}
