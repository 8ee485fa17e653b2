#pragma once
// The JSON tree as the scripts see it (Lua class "VelaJson.JsonData"): a node of a parsed
// tree, which keeps the whole tree alive while the script holds any node of it. Read-only:
//   node.Type ("number", "string", "bool", "array", "object"), node.Count,
//   node:Get(key or 0-based index) (a node, nil when missing), node:Has(key), node:Keys(),
//   node:ToString(), node:ToInt(), node:ToFloat(), node:ToBool(), node:ToJson().
// Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <lua.hpp>

#include "core/data/JsonData.h"

class LuaJsonData {
public:
    // The tree of the text; null (nil in Lua) when it does not parse (the parser logs why).
    static std::shared_ptr<LuaJsonData> Parse(const std::string& text);

    const VelaJson::JsonData& node() const { return *node_; }
    std::shared_ptr<LuaJsonData> Get(const std::string& key) const;
    std::shared_ptr<LuaJsonData> At(int32_t index) const;

    static void Bind(lua_State* L);

private:
    std::shared_ptr<VelaJson::JsonData> root_;
    const VelaJson::JsonData* node_ = nullptr;  // inside root_
};
