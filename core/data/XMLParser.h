#pragma once
// Reads XML configuration tables into maps, parses attribute values, saves text and bytes.
//
// A table file has a root element whose children are rows; a row's first child holds the row
// key in its text and its further children are the columns (tag = column name, text = value).
// Parsing loads no external entity and no document type; nesting deeper than kMaxDepth is a
// parse failure. Stateless apart from the resource root it reads (AppPath::RootPath); any
// thread.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"

// One parsed element: tag, attributes in document order, its own text (entities decoded,
// the text pieces directly inside it joined) and its child elements in order.
struct XmlElement {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;
    std::vector<XmlElement> children;

    // The value of the first attribute of that name; nullptr when there is none.
    const std::string* Attribute(std::string_view name) const;
};

class XMLParser {
public:
    static constexpr int kMaxDepth = 256;
    using Map = std::map<std::string, std::map<std::string, std::string>>;
    using IntMap = std::map<int32_t, std::map<std::string, std::string>>;
    using Bytes = std::vector<uint8_t>;

    // The file below the resource root ("\" made "/") as text; nullopt on any failure.
    static std::optional<std::string> LoadText(const std::string& fileName);
    // The same path as bytes; nullopt when missing.
    static std::optional<Bytes> LoadBytes(const std::string& fileName);
    // The file at the path as given ("\" made "/"), parsed; nullptr for empty text or bad XML.
    static std::unique_ptr<XmlElement> LoadOutter(const std::string& fileName);
    // The root element of the text; nullptr on any parse failure.
    static std::unique_ptr<XmlElement> LoadXML(std::string_view text);
    // LoadText then LoadXML; nullptr for empty text.
    static std::unique_ptr<XmlElement> Load(const std::string& fileName);

    // Row key (trimmed text of the row's first child) to column name to trimmed value. A key
    // seen before skips its whole row; within a row the first column of a name wins. A row
    // without children throws std::invalid_argument.
    static Map LoadMap(const XmlElement& root);
    // key receives the file name without folder and extension. A file that does not load
    // throws std::runtime_error.
    static Map LoadMap(const std::string& fileName, std::string& key);
    // True with the map, or false with nullopt when anything fails.
    static bool LoadMap(const std::string& fileName, std::optional<Map>& map);
    // The root from LoadOutter when forceOuter, else from Load; true with the integer-keyed
    // map, or false with nullopt when anything fails.
    static bool LoadIntMap(const std::string& fileName, bool forceOuter, std::optional<IntMap>& map);
    // As LoadMap, but rows without children are skipped, the key is read as an int32 (throws
    // when it does not read), and a column tag longer than two characters ending in "_i",
    // "_s", "_f", "_l", "_k" or "_m" loses those two characters. source names the table in
    // error messages.
    static IntMap LoadIntMap(const XmlElement& root, const std::string& source);

    // The folder is made when missing, an existing file deleted, and the content written.
    static void SaveBytes(const std::string& fileName, const Bytes& bytes);
    static void SaveText(const std::string& fileName, std::string_view text);

    // Attribute values. Empty texts give the documented default; ParseInt and ParseVector3
    // absorb malformed values, the others throw std::invalid_argument (std::out_of_range for
    // an integer too large).
    static int32_t ParseInt(std::string_view att);
    static float ParseFloat(std::string_view att);
    static int64_t ParseLong(std::string_view att);
    static bool ParseBool(std::string_view att);  // a non-zero integer
    static engine::Vector2 ParseVector2(std::string_view att);
    // A component that does not read, and those after it, stay 0.
    static engine::Vector3 ParseVector3(std::string_view att);
    static engine::Color ParseColor(std::string_view att);  // white when empty

    static std::optional<std::string> ParseName(const XmlElement& element);
    // Attribute "text" with "[n]" -> line feed, "[color]" -> "</color>", "[color=" ->
    // "<color=", "']" -> "'>", in that order.
    static std::optional<std::string> ParseText(const XmlElement& element);
    static float ParseDuration(const XmlElement& element);
    // Attribute "id". [present, else std::invalid_argument]
    static int64_t Parseid(const XmlElement& element);
    static int32_t ParseIntid(const XmlElement& element);
    static int32_t ParseSkin(const XmlElement& element);  // 0 when empty or missing
};
