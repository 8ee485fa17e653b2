/*
 * Finds shaders by name and keeps two more process-wide tables: the enabled global keywords and
 * the property ids. Find tries the registered shaders first, so a registered one hides a packaged
 * one of the same name. Property ids are never removed or reused, so they may be cached for the
 * life of the process.
 */
#include "platform/engine/render/Shader.h"

#include "platform/engine/Resources.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<Shader>>& Registered() {
    static std::map<std::string, std::shared_ptr<Shader>> shaders;
    return shaders;
}
}  // namespace

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    auto at = Registered().find(name);
    if (at != Registered().end()) return at->second;
    // The shaders the package carries: Resources/shaders/<name>.shader, naming itself the same.
    if (name.empty()) return nullptr;
    std::shared_ptr<Shader> packaged = Resources::Load<Shader>("shaders/" + name);
    // A resource whose shader gives another name counts as not found. A hit is not added to the
    // registered shaders, so the next Find asks Resources again.
    return packaged && packaged->name() == name ? packaged : nullptr;
}

void Shader::Register(std::shared_ptr<Shader> shader) {
    // Filed under the name it has now; a later shader of the same name replaces it.
    if (shader) Registered()[shader->name()] = std::move(shader);
}

void Shader::ClearRegistered() { Registered().clear(); }

namespace {
std::set<std::string, std::less<>>& GlobalKeywords() {
    static std::set<std::string, std::less<>> keywords;  // main thread
    return keywords;
}
}  // namespace

// A set, not a count: after enabling a keyword twice, one DisableKeyword turns it off.
void Shader::EnableKeyword(const std::string& keyword) { GlobalKeywords().insert(keyword); }
void Shader::DisableKeyword(const std::string& keyword) { GlobalKeywords().erase(keyword); }
bool Shader::IsKeywordEnabled(const std::string& keyword) { return GlobalKeywords().count(keyword) > 0; }
void Shader::ClearGlobalKeywords() { GlobalKeywords().clear(); }

namespace {
// Property names by id (id - 1 is the index) and ids by name. Main thread, as every render
// call.
struct PropertyTable {
    std::vector<std::string> names;
    std::map<std::string, int32_t, std::less<>> ids;
};
PropertyTable& Properties() {
    static PropertyTable table;
    return table;
}
}  // namespace

int32_t Shader::PropertyToID(const std::string& name) {
    if (name.empty()) return -1;
    PropertyTable& table = Properties();
    if (auto at = table.ids.find(name); at != table.ids.end()) return at->second;
    table.names.push_back(name);
    // Taken after the push, so ids start at 1: the first name gets 1 and sits at index 0.
    const auto id = static_cast<int32_t>(table.names.size());
    table.ids.emplace(name, id);
    return id;
}

const std::string& Shader::PropertyName(int32_t id) {
    static const std::string none;
    const PropertyTable& table = Properties();
    // Testing for ids below 1 first keeps a negative one, such as the -1 of an empty name, from
    // becoming a huge index in the cast.
    if (id < 1 || static_cast<size_t>(id) > table.names.size()) return none;
    // The reference points into the growing vector: copy the string if PropertyToID may add a name
    // before it is used.
    return table.names[static_cast<size_t>(id) - 1];
}

}  // namespace engine
