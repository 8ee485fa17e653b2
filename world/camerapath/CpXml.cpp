// One pass over the characters with a current node, a stack of open nodes and a text buffer.
// The pass is a small state machine: outside tags, in a tag name, in a tag's attributes (with
// an open quote or not); runs of text and of name characters are taken a run at a time.
// Every node of a document, and the lists inside them, live in one monotonic arena that the
// root holds, so a parse makes few allocations and frees its tree in one flat pass. A node
// lists its children in document order, and per name; a lookup by name is a short linear
// search over the few distinct names an element of this format has.
#include "world/camerapath/CpXml.h"

#include <algorithm>
#include <charconv>
#include <memory_resource>

namespace cp::xml {

struct XMLNode::Document {
    explicit Document(size_t initialBytes) : memory(initialBytes) {}
    std::pmr::monotonic_buffer_resource memory;
    std::vector<XMLNode*> nodes;  // every node but the root
};

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool StartsWith(std::string_view s, size_t at, std::string_view prefix) {
    return s.size() - at >= prefix.size() && s.compare(at, prefix.size(), prefix) == 0;
}

const XMLNodeList& EmptyList() {
    static const XMLNodeList empty;
    return empty;
}

}  // namespace

const XMLNode* XMLNodeList::Pop() {
    if (nodes_.empty()) return nullptr;
    const XMLNode* last = nodes_.back();
    nodes_.pop_back();
    return last;
}

XMLNode::XMLNode(std::pmr::memory_resource* memory) : lists_(memory), children_(memory) {}

XMLNode::~XMLNode() {
    if (!document_) return;
    std::pmr::polymorphic_allocator<XMLNode> nodes(&document_->memory);
    for (XMLNode* node : document_->nodes) nodes.delete_object(node);
}

const XMLNode* XMLNode::GetNode(std::string_view name) const { return GetNodeList(name).at(0); }

const XMLNodeList& XMLNode::GetNodeList(std::string_view name) const {
    for (const auto& [key, list] : lists_)
        if (key == name) return list;
    return EmptyList();
}

XMLNodeList XMLNode::ListNodes() const {
    XMLNodeList all;
    for (const XMLNode* child : children_) all.Push(child);
    return all;
}

const XMLAttribute* XMLNode::GetAttribute(std::string_view name) const {
    for (const auto& [key, value] : attributes_)
        if (key == name) return &value;
    return nullptr;
}

XMLNodeList& XMLNode::ListFor(std::string_view name) {
    for (auto& [key, list] : lists_)
        if (key == name) return list;
    return lists_.emplace_back(name, XMLNodeList(lists_.get_allocator().resource())).second;
}

XMLNode* XMLNode::AddChild(Document& document, std::string_view name) {
    std::pmr::polymorphic_allocator<XMLNode> nodes(&document.memory);
    XMLNode* child = nodes.new_object<XMLNode>(&document.memory);
    document.nodes.push_back(child);
    child->name_.assign(name);
    ListFor(child->name_).Push(child);
    children_.push_back(child);
    return child;
}

XMLObject XMLNode::GetObject(std::string_view path) const {
    XMLObject at = this;
    size_t pos = 0;
    while (true) {
        size_t cut = path.find('>', pos);
        std::string_view key = path.substr(pos, cut == std::string_view::npos ? std::string_view::npos : cut - pos);
        if (const auto* const* node = std::get_if<const XMLNode*>(&at)) {
            const XMLNode* n = *node;
            if (key == "_name") {
                if (n->name_.empty()) return {};
                at = n->name_;
            } else if (key == "_text") {
                at = n->text_;
            } else if (!key.empty() && key[0] == '@') {
                const XMLAttribute* attr = n->GetAttribute(key.substr(1));
                if (!attr) return {};
                if (const auto* s = std::get_if<std::string>(attr)) at = *s;
                else at = std::get<bool>(*attr);
            } else {
                const XMLNodeList* list = nullptr;
                for (const auto& [name, l] : n->lists_)
                    if (name == key) list = &l;
                if (!list) return {};
                at = list;
            }
        } else if (const auto* const* list = std::get_if<const XMLNodeList*>(&at)) {
            size_t index = 0;
            auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
            if (ec != std::errc() || end != key.data() + key.size() || key.empty()) return {};
            const XMLNode* n = (*list)->at(index);
            if (!n) return {};
            at = n;
        } else {
            return {};  // a text or a flag has no keys below it
        }
        if (cut == std::string_view::npos) return at;
        pos = cut + 1;
    }
}

std::string XMLNode::GetValue(std::string_view path) const {
    XMLObject found = GetObject(path);
    if (const auto* s = std::get_if<std::string>(&found)) return *s;
    if (const auto* flag = std::get_if<bool>(&found)) return *flag ? "true" : "";
    if (const auto* node = std::get_if<const XMLNode*>(&found)) return (*node)->text();
    return "";
}

std::unique_ptr<XMLNode> XMLParser::Parse(std::string_view s) {
    // About one node per 30 bytes of these files: the first arena block fits most documents.
    auto document = std::make_unique<XMLNode::Document>(std::max<size_t>(1024, s.size() * 4));
    auto root = std::make_unique<XMLNode>(&document->memory);
    root->document_ = std::move(document);
    XMLNode::Document& doc = *root->document_;
    XMLNode* current = root.get();
    std::vector<XMLNode*> stack;
    std::string text;
    std::string tagName;
    std::string attrName;
    std::string attrValue;
    enum class State { Outside, Name, Attributes } state = State::Outside;
    char quote = 0;
    bool havePending = false;  // an attribute name is pending its value
    bool nameDone = false;     // the pending name has ended (by a blank or "=")
    bool afterEquals = false;

    auto flushText = [&] {
        if (!text.empty()) {
            current->text_ += text;
            text.clear();
        }
    };
    auto popCurrent = [&] {
        if (stack.empty()) return;  // nothing open: stay on the root
        current = stack.back();
        stack.pop_back();
    };
    auto store = [&](XMLAttribute value) {
        std::string key = attrName;  // kept without the "@" of the path keys
        bool replaced = false;
        for (auto& [k, v] : current->attributes_)
            if (k == key) {
                v = value;
                replaced = true;
            }
        if (!replaced) current->attributes_.emplace_back(std::move(key), std::move(value));
        attrName.clear();
        attrValue.clear();
        havePending = nameDone = afterEquals = false;
    };
    auto endName = [&] {
        if (tagName.empty()) return;
        if (tagName[0] == '/') {
            flushText();
            popCurrent();
        } else {
            flushText();
            XMLNode* node = current->AddChild(doc, tagName);
            stack.push_back(current);
            current = node;
        }
        tagName.clear();
    };

    const size_t n = s.size();
    size_t i = 0;
    while (i < n) {
        char c = s[i];
        if (quote == 0 && c == '<' && i + 1 < n && s[i + 1] == '?') {
            size_t end = s.find("?>", i + 2);
            i = end == std::string_view::npos ? n : end + 2;
            continue;
        }
        if (quote == 0 && c == '<' && i + 1 < n && s[i + 1] == '!') {
            if (StartsWith(s, i, "<![CDATA[") && i + 9 < n) {
                size_t end = s.find("]]>", i + 9);
                size_t stop = end == std::string_view::npos ? n : end;
                text.append(s.substr(i + 9, stop - (i + 9)));
                i = end == std::string_view::npos ? n : end + 3;
            } else {
                size_t end = s.find("-->", i + 2);
                i = end == std::string_view::npos ? n : end + 3;
            }
            continue;
        }
        switch (state) {
            case State::Outside:
                if (c == '<') {
                    state = State::Name;
                    tagName.clear();
                } else {
                    // The run of text up to the next "<".
                    size_t next = s.find('<', i);
                    if (next == std::string_view::npos) next = n;
                    text.append(s.data() + i, next - i);
                    i = next;
                    continue;
                }
                break;
            case State::Name:
                if (c == '>' || IsBlank(c)) {
                    endName();
                    state = c == '>' ? State::Outside : State::Attributes;
                    havePending = nameDone = afterEquals = false;
                    attrName.clear();
                } else {
                    // The run of name characters; a declaration or comment start ends it, as
                    // it ends any character outside quotes.
                    size_t end = i + 1;
                    while (end < n && s[end] != '>' && !IsBlank(s[end]) &&
                           !(s[end] == '<' && end + 1 < n && (s[end + 1] == '?' || s[end + 1] == '!')))
                        ++end;
                    tagName.append(s.data() + i, end - i);
                    i = end;
                    continue;
                }
                break;
            case State::Attributes:
                if (quote != 0) {
                    if (c == '"' || c == '\'') {
                        quote = 0;
                        if (havePending) store(std::move(attrValue));
                        attrValue.clear();
                    } else if (havePending) {
                        attrValue.push_back(c);
                    }
                } else if (c == '/' && i + 1 < n && s[i + 1] == '>') {
                    if (havePending) store(true);
                    popCurrent();
                    state = State::Outside;
                    ++i;
                } else if (c == '>') {
                    if (havePending) store(std::string());
                    state = State::Outside;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                    attrValue.clear();
                } else if (c == '=') {
                    if (havePending) nameDone = afterEquals = true;
                } else if (IsBlank(c)) {
                    if (havePending && afterEquals) store(std::string());  // an unquoted value ends
                    else if (havePending) nameDone = true;
                } else if (!havePending) {
                    havePending = true;
                    attrName.assign(1, c);
                } else if (!nameDone) {
                    attrName.push_back(c);
                } else if (!afterEquals) {
                    // A blank ended the name and no "=" came: that attribute had no value.
                    store(std::string());
                    havePending = true;
                    attrName.assign(1, c);
                }
                // Otherwise an unquoted value character: not collected.
                break;
        }
        ++i;
    }
    return root;
}

}  // namespace cp::xml
