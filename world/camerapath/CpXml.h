#pragma once
// The small XML reader of the camera-path files (namespace cp::xml). It is not a general XML
// parser: the rules are fixed for every producer of these files and are kept as they are.
//  - "<?...?>" declarations and "<!--...-->" comments are skipped; "<![CDATA[...]]>" bodies are
//    text taken unchanged; no entity reference is decoded.
//  - A tag name runs up to the first blank or ">"; a name starting with "/" closes the current
//    element whatever its name; "/>" after a blank closes the element it ends; "<a/>" without
//    a blank opens an element named "a/".
//  - An end tag or "/>" with no element open is ignored: the current node stays the root.
//  - Attributes are stored as "@" + name: quoted values as their text, an unquoted value as "",
//    a valueless attribute just before "/>" as true.
// Parse never fails: malformed input gives whatever tree these rules build. Main thread or any
// thread: the tree is a plain value.
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace cp::xml {

class XMLNode;

// An ordered list of nodes of one name (or of all names, from ListNodes). Does not own them:
// the nodes belong to their parent, the list is valid while the tree lives.
class XMLNodeList {
public:
    XMLNodeList() = default;
    explicit XMLNodeList(std::pmr::memory_resource* memory) : nodes_(memory) {}

    size_t size() const { return nodes_.size(); }
    bool empty() const { return nodes_.empty(); }
    // Null past the end.
    const XMLNode* at(size_t index) const { return index < nodes_.size() ? nodes_[index] : nullptr; }
    void Push(const XMLNode* node) { nodes_.push_back(node); }
    // The last node, removed; null when empty.
    const XMLNode* Pop();
    auto begin() const { return nodes_.begin(); }
    auto end() const { return nodes_.end(); }

private:
    std::pmr::vector<const XMLNode*> nodes_;
};

// An attribute value: its text, or true for one written without a value.
using XMLAttribute = std::variant<std::string, bool>;

// What a path lookup found: nothing, a text ("_name", "_text" or an attribute), the value true
// of a valueless attribute, a node or a list of nodes.
using XMLObject = std::variant<std::monostate, std::string, bool, const XMLNode*, const XMLNodeList*>;

class XMLNode {
public:
    explicit XMLNode(std::pmr::memory_resource* memory = std::pmr::get_default_resource());
    // The root frees every node of its document in one flat pass, so a deeply nested document
    // cannot exhaust the stack.
    ~XMLNode();
    XMLNode(const XMLNode&) = delete;
    XMLNode& operator=(const XMLNode&) = delete;

    const std::string& name() const { return name_; }
    // The character data directly inside the element, pieces concatenated in order.
    const std::string& text() const { return text_; }
    // The first child element of that name, or null.
    const XMLNode* GetNode(std::string_view name) const;
    // All child elements of that name in document order; empty when there are none.
    const XMLNodeList& GetNodeList(std::string_view name) const;
    // All child elements of all names, in document order.
    XMLNodeList ListNodes() const;
    // The attribute stored under "@" + name, or null.
    const XMLAttribute* GetAttribute(std::string_view name) const;

    // The value along a ">"-separated path from this node, in which each child-list name is
    // followed by a list index ("camerapath>0>positionx>0>_text"); the keys "_name", "_text"
    // and "@attr" give texts. A path that runs into a missing key gives nothing; one that
    // ends on a list gives the list.
    XMLObject GetObject(std::string_view path) const;
    // The text found along the path ("" when missing or empty); a path ending on a node gives
    // the node's text, a valueless attribute "true".
    std::string GetValue(std::string_view path) const;

private:
    friend class XMLParser;
    // The memory of one parsed document and every node made in it; the root holds it.
    struct Document;
    XMLNode* AddChild(Document& document, std::string_view name);
    XMLNodeList& ListFor(std::string_view name);

    std::unique_ptr<Document> document_;  // first: its memory outlives the members below
    std::string name_;
    std::string text_;
    std::vector<std::pair<std::string, XMLAttribute>> attributes_;
    // Keys view the name of the list's first node, which never moves.
    std::pmr::vector<std::pair<std::string_view, XMLNodeList>> lists_;
    std::pmr::vector<const XMLNode*> children_;
};

class XMLParser {
public:
    // The document root (no name), whose children are the top-level elements.
    static std::unique_ptr<XMLNode> Parse(std::string_view content);
};

}  // namespace cp::xml
