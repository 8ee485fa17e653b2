/*
 * Gives scripts a parsed JSON tree as small node objects. Parse makes the first one, and Get and
 * At make further ones that share root_ and point at a child inside it, so that pointer stays
 * valid while a script holds the node.
 */
#include "luaapi/LuaJsonData.h"

#include "core/data/Json.h"
#include "platform/lua/ClassBuilder.h"

std::shared_ptr<LuaJsonData> LuaJsonData::Parse(const std::string& text) {
    std::unique_ptr<VelaJson::JsonData> tree = VelaJson::Json::ToObject(text);
    if (!tree) return nullptr;
    auto out = std::make_shared<LuaJsonData>();
    out->root_ = std::move(tree);
    // Taken from root_, because tree is empty after the move.
    out->node_ = out->root_.get();
    return out;
}

std::shared_ptr<LuaJsonData> LuaJsonData::Get(const std::string& key) const {
    // The kind is tested first, so a text key on an array or a plain value gives nil.
    const VelaJson::JsonData* child = node_->kind() == VelaJson::JsonData::Kind::Object ? node_->Get(key) : nullptr;
    if (!child) return nullptr;
    auto out = std::make_shared<LuaJsonData>();
    out->root_ = root_;
    out->node_ = child;
    return out;
}

std::shared_ptr<LuaJsonData> LuaJsonData::At(int32_t index) const {
    // With a Count of 3, indexes 0 to 2 give a node, while -1 and 3 give nil.
    const VelaJson::JsonData* child =
        node_->kind() == VelaJson::JsonData::Kind::Array && index >= 0 && index < node_->Count() ? node_->Get(index)
                                                                                                 : nullptr;
    if (!child) return nullptr;
    auto out = std::make_shared<LuaJsonData>();
    out->root_ = root_;
    out->node_ = child;
    return out;
}

void LuaJsonData::Bind(lua_State* L) {
    using J = LuaJsonData;
    // Get is bound to both lookups, by text key and by index. Keys turns a missing key list into
    // an empty one.
    LuaBind::ClassBuilder<J>(L, "VelaJson.JsonData")
        .Property("Type", [](const J& j) { return j.node().Type(); })
        .Property("Count", [](const J& j) { return j.node().Count(); })
        .Method("Get", &J::Get, &J::At)
        .Method("Has",
                [](const J& j, const std::string& key) {
                    return j.node().kind() == VelaJson::JsonData::Kind::Object && j.node().Has(key);
                })
        .Method("Keys", [](const J& j) { return j.node().GetKeys().value_or(std::vector<std::string>{}); })
        .Method("ToString", [](const J& j) { return j.node().ToString(); })
        .Method("ToInt", [](const J& j) { return j.node().ToInt(); })
        .Method("ToFloat", [](const J& j) { return j.node().ToFloat(); })
        .Method("ToBool", [](const J& j) { return j.node().ToBool(); })
        .Method("ToJson", [](const J& j) { return VelaJson::Json::ToJson(&j.node()); });
}
