// Each state's codec is one userdata (an upvalue of the three functions) holding a
// DescriptorPool filled by pb.load and a DynamicMessageFactory over it. Conversions walk the
// message descriptor's fields (never the table's keys) and read the table raw, so no Lua
// metamethod runs and no Lua error can unwind through the C++ frames; every failure is a
// LuaError caught at the function's edge, turned into nil/false plus the text. Nesting is
// limited (kMaxDepth) so a cyclic table or a deep message cannot exhaust the C stack.
//
// The library also writes lines of its own (a message that lacks required fields, say) to
// standard error by default. The first Open installs a handler, once for the process, that
// hands them to the engine log at the matching level, "pb: " in front; the library may log
// from any thread, and the engine log takes entries from any thread.
#include "platform/lua/PbModule.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/message.h>
#include <google/protobuf/stubs/logging.h>

#include <climits>
#include <cstdio>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/lua/LuaError.h"
#include "platform/lua/Stack.h"
#include "platform/lua/StackGuard.h"

namespace LuaBind {
namespace {

namespace gp = google::protobuf;

constexpr int kMaxDepth = 64;

struct Codec {
    gp::DescriptorPool pool;
    gp::DynamicMessageFactory factory{&pool};
};

class FirstError : public gp::DescriptorPool::ErrorCollector {
public:
    void AddError(const std::string& filename, const std::string& element, const gp::Message*, ErrorLocation,
                  const std::string& message) override {
        if (text.empty()) text = filename + ": " + element + ": " + message;
    }
    std::string text;
};

Codec* CodecOf(lua_State* L) { return static_cast<Codec*>(lua_touserdata(L, lua_upvalueindex(1))); }

int CodecGc(lua_State* L) {
    static_cast<Codec*>(lua_touserdata(L, 1))->~Codec();
    return 0;
}

// Builds the files of a set in dependency order; files already in the pool are kept.
void LoadSet(Codec& codec, const gp::FileDescriptorSet& set) {
    std::vector<const gp::FileDescriptorProto*> pending;
    for (const auto& file : set.file()) pending.push_back(&file);
    while (!pending.empty()) {
        bool progress = false;
        for (auto it = pending.begin(); it != pending.end();) {
            const gp::FileDescriptorProto& file = **it;
            if (codec.pool.FindFileByName(file.name())) {
                it = pending.erase(it);
                progress = true;
                continue;
            }
            bool ready = true;
            for (const auto& dep : file.dependency()) ready = ready && codec.pool.FindFileByName(dep) != nullptr;
            if (!ready) {
                ++it;
                continue;
            }
            FirstError errors;
            if (!codec.pool.BuildFileCollectingErrors(file, &errors)) throw LuaError("schema " + errors.text);
            it = pending.erase(it);
            progress = true;
        }
        if (!progress) {
            const gp::FileDescriptorProto& file = *pending.front();
            for (const auto& dep : file.dependency()) {
                if (!codec.pool.FindFileByName(dep)) throw LuaError("schema " + file.name() + " imports missing " + dep);
            }
            throw LuaError("schema " + file.name() + " cannot be built");
        }
    }
}

// ---- tables to messages ----

std::string TypeAt(lua_State* L, int idx) { return detail::TypeNameAt(L, idx); }

[[noreturn]] void Expected(lua_State* L, int idx, const gp::FieldDescriptor* f, const char* what) {
    throw LuaError("field '" + f->full_name() + "': " + what + " expected, got " + TypeAt(L, idx));
}

lua_Integer IntegerAt(lua_State* L, int idx, const gp::FieldDescriptor* f, lua_Integer lo, lua_Integer hi) {
    int ok = 0;
    lua_Integer n = lua_type(L, idx) == LUA_TNUMBER ? lua_tointegerx(L, idx, &ok) : 0;
    if (!ok) Expected(L, idx, f, "integer");
    if (n < lo || n > hi) {
        throw LuaError("field '" + f->full_name() + "': " + std::to_string(n) + " out of range");
    }
    return n;
}

void FillMessage(lua_State* L, int idx, gp::Message& message, Codec& codec, int depth);

// Sets (or, for repeated fields, adds) the value at idx.
void StoreValue(lua_State* L, int idx, gp::Message& m, const gp::FieldDescriptor* f, Codec& codec, int depth) {
    const gp::Reflection* r = m.GetReflection();
    const bool add = f->is_repeated();
    constexpr lua_Integer kMin = std::numeric_limits<lua_Integer>::min();
    constexpr lua_Integer kMax = std::numeric_limits<lua_Integer>::max();
    switch (f->cpp_type()) {
        case gp::FieldDescriptor::CPPTYPE_INT32: {
            auto v = static_cast<int32_t>(IntegerAt(L, idx, f, INT32_MIN, INT32_MAX));
            add ? r->AddInt32(&m, f, v) : r->SetInt32(&m, f, v);
            break;
        }
        case gp::FieldDescriptor::CPPTYPE_UINT32: {
            auto v = static_cast<uint32_t>(IntegerAt(L, idx, f, 0, UINT32_MAX));
            add ? r->AddUInt32(&m, f, v) : r->SetUInt32(&m, f, v);
            break;
        }
        case gp::FieldDescriptor::CPPTYPE_INT64: {
            auto v = static_cast<int64_t>(IntegerAt(L, idx, f, kMin, kMax));
            add ? r->AddInt64(&m, f, v) : r->SetInt64(&m, f, v);
            break;
        }
        case gp::FieldDescriptor::CPPTYPE_UINT64: {
            auto v = static_cast<uint64_t>(IntegerAt(L, idx, f, kMin, kMax));
            add ? r->AddUInt64(&m, f, v) : r->SetUInt64(&m, f, v);
            break;
        }
        case gp::FieldDescriptor::CPPTYPE_DOUBLE:
        case gp::FieldDescriptor::CPPTYPE_FLOAT: {
            if (lua_type(L, idx) != LUA_TNUMBER) Expected(L, idx, f, "number");
            double v = lua_tonumber(L, idx);
            if (f->cpp_type() == gp::FieldDescriptor::CPPTYPE_DOUBLE) {
                add ? r->AddDouble(&m, f, v) : r->SetDouble(&m, f, v);
            } else {
                add ? r->AddFloat(&m, f, static_cast<float>(v)) : r->SetFloat(&m, f, static_cast<float>(v));
            }
            break;
        }
        case gp::FieldDescriptor::CPPTYPE_BOOL: {
            if (lua_type(L, idx) != LUA_TBOOLEAN) Expected(L, idx, f, "boolean");
            bool v = lua_toboolean(L, idx) != 0;
            add ? r->AddBool(&m, f, v) : r->SetBool(&m, f, v);
            break;
        }
        case gp::FieldDescriptor::CPPTYPE_ENUM: {
            const gp::EnumDescriptor* e = f->enum_type();
            if (lua_type(L, idx) == LUA_TSTRING) {
                const gp::EnumValueDescriptor* v = e->FindValueByName(lua_tostring(L, idx));
                if (!v) throw LuaError("field '" + f->full_name() + "': no value '" + lua_tostring(L, idx) + "' in " + e->full_name());
                add ? r->AddEnum(&m, f, v) : r->SetEnum(&m, f, v);
            } else {
                auto n = static_cast<int>(IntegerAt(L, idx, f, INT32_MIN, INT32_MAX));
                bool open = f->file()->syntax() == gp::FileDescriptor::SYNTAX_PROTO3;
                if (!e->FindValueByNumber(n) && !open) {
                    throw LuaError("field '" + f->full_name() + "': no value " + std::to_string(n) + " in " + e->full_name());
                }
                add ? r->AddEnumValue(&m, f, n) : r->SetEnumValue(&m, f, n);
            }
            break;
        }
        case gp::FieldDescriptor::CPPTYPE_STRING: {
            std::string v;
            if (f->type() == gp::FieldDescriptor::TYPE_BYTES) {
                auto bytes = detail::BytesAt(L, idx);
                if (!bytes) Expected(L, idx, f, "bytes");
                v.assign(bytes->begin(), bytes->end());
            } else {
                if (lua_type(L, idx) != LUA_TSTRING) Expected(L, idx, f, "string");
                size_t n = 0;
                const char* s = lua_tolstring(L, idx, &n);
                v.assign(s, n);
            }
            add ? r->AddString(&m, f, std::move(v)) : r->SetString(&m, f, std::move(v));
            break;
        }
        case gp::FieldDescriptor::CPPTYPE_MESSAGE: {
            if (lua_type(L, idx) != LUA_TTABLE) Expected(L, idx, f, "table");
            gp::Message* sub = add ? r->AddMessage(&m, f, &codec.factory) : r->MutableMessage(&m, f, &codec.factory);
            FillMessage(L, idx, *sub, codec, depth + 1);
            break;
        }
    }
}

void FillMessage(lua_State* L, int idx, gp::Message& m, Codec& codec, int depth) {
    if (depth > kMaxDepth) throw LuaError("message nesting deeper than " + std::to_string(kMaxDepth));
    if (!lua_checkstack(L, 8)) throw LuaError("Lua stack exhausted");
    idx = lua_absindex(L, idx);
    const gp::Descriptor* d = m.GetDescriptor();
    for (int i = 0; i < d->field_count(); ++i) {
        const gp::FieldDescriptor* f = d->field(i);
        lua_pushlstring(L, f->name().data(), f->name().size());
        if (lua_rawget(L, idx) == LUA_TNIL) {
            lua_pop(L, 1);
            continue;
        }
        int value = lua_gettop(L);
        if (f->is_map()) {
            if (lua_type(L, value) != LUA_TTABLE) Expected(L, value, f, "table");
            const gp::FieldDescriptor* keyField = f->message_type()->map_key();
            const gp::FieldDescriptor* valueField = f->message_type()->map_value();
            lua_pushnil(L);
            while (lua_next(L, value)) {
                gp::Message* entry = m.GetReflection()->AddMessage(&m, f, &codec.factory);
                StoreValue(L, -2, *entry, keyField, codec, depth + 1);
                StoreValue(L, -1, *entry, valueField, codec, depth + 1);
                lua_pop(L, 1);
            }
        } else if (f->is_repeated()) {
            if (lua_type(L, value) != LUA_TTABLE) Expected(L, value, f, "table");
            lua_Unsigned n = lua_rawlen(L, value);
            for (lua_Unsigned k = 1; k <= n; ++k) {
                lua_rawgeti(L, value, static_cast<lua_Integer>(k));
                StoreValue(L, -1, m, f, codec, depth);
                lua_pop(L, 1);
            }
        } else {
            StoreValue(L, value, m, f, codec, depth);
        }
        lua_pop(L, 1);
    }
}

// ---- messages to tables ----

void PushMessage(lua_State* L, const gp::Message& m, int depth);

void PushValue(lua_State* L, const gp::Message& m, const gp::FieldDescriptor* f, int index, int depth) {
    const gp::Reflection* r = m.GetReflection();
    const bool rep = index >= 0;
    switch (f->cpp_type()) {
        case gp::FieldDescriptor::CPPTYPE_INT32: lua_pushinteger(L, rep ? r->GetRepeatedInt32(m, f, index) : r->GetInt32(m, f)); break;
        case gp::FieldDescriptor::CPPTYPE_UINT32: lua_pushinteger(L, rep ? r->GetRepeatedUInt32(m, f, index) : r->GetUInt32(m, f)); break;
        case gp::FieldDescriptor::CPPTYPE_INT64: lua_pushinteger(L, rep ? r->GetRepeatedInt64(m, f, index) : r->GetInt64(m, f)); break;
        case gp::FieldDescriptor::CPPTYPE_UINT64:
            lua_pushinteger(L, static_cast<lua_Integer>(rep ? r->GetRepeatedUInt64(m, f, index) : r->GetUInt64(m, f)));
            break;
        case gp::FieldDescriptor::CPPTYPE_DOUBLE: lua_pushnumber(L, rep ? r->GetRepeatedDouble(m, f, index) : r->GetDouble(m, f)); break;
        case gp::FieldDescriptor::CPPTYPE_FLOAT: lua_pushnumber(L, rep ? r->GetRepeatedFloat(m, f, index) : r->GetFloat(m, f)); break;
        case gp::FieldDescriptor::CPPTYPE_BOOL: lua_pushboolean(L, rep ? r->GetRepeatedBool(m, f, index) : r->GetBool(m, f)); break;
        case gp::FieldDescriptor::CPPTYPE_ENUM: lua_pushinteger(L, rep ? r->GetRepeatedEnumValue(m, f, index) : r->GetEnumValue(m, f)); break;
        case gp::FieldDescriptor::CPPTYPE_STRING: {
            std::string scratch;
            const std::string& s = rep ? r->GetRepeatedStringReference(m, f, index, &scratch) : r->GetStringReference(m, f, &scratch);
            lua_pushlstring(L, s.data(), s.size());
            break;
        }
        case gp::FieldDescriptor::CPPTYPE_MESSAGE:
            PushMessage(L, rep ? r->GetRepeatedMessage(m, f, index) : r->GetMessage(m, f), depth + 1);
            break;
    }
}

void PushMessage(lua_State* L, const gp::Message& m, int depth) {
    if (depth > kMaxDepth) throw LuaError("message nesting deeper than " + std::to_string(kMaxDepth));
    if (!lua_checkstack(L, 8)) throw LuaError("Lua stack exhausted");
    const gp::Descriptor* d = m.GetDescriptor();
    const gp::Reflection* r = m.GetReflection();
    lua_createtable(L, 0, d->field_count());
    for (int i = 0; i < d->field_count(); ++i) {
        const gp::FieldDescriptor* f = d->field(i);
        if (f->is_map()) {
            lua_newtable(L);
            const gp::FieldDescriptor* keyField = f->message_type()->map_key();
            const gp::FieldDescriptor* valueField = f->message_type()->map_value();
            for (int k = 0, n = r->FieldSize(m, f); k < n; ++k) {
                const gp::Message& entry = r->GetRepeatedMessage(m, f, k);
                PushValue(L, entry, keyField, -1, depth + 1);
                PushValue(L, entry, valueField, -1, depth + 1);
                lua_rawset(L, -3);
            }
        } else if (f->is_repeated()) {
            int n = r->FieldSize(m, f);
            lua_createtable(L, n, 0);
            for (int k = 0; k < n; ++k) {
                PushValue(L, m, f, k, depth);
                lua_rawseti(L, -2, k + 1);
            }
        } else if ((f->cpp_type() == gp::FieldDescriptor::CPPTYPE_MESSAGE || f->containing_oneof()) && !r->HasField(m, f)) {
            continue;
        } else {
            PushValue(L, m, f, -1, depth);
        }
        lua_setfield(L, -2, f->name().c_str());
    }
}

// ---- the Lua functions ----

const gp::Descriptor* FindType(lua_State* L, Codec& codec) {
    if (lua_type(L, 1) != LUA_TSTRING) throw LuaError("message type name expected, got " + TypeAt(L, 1));
    const gp::Descriptor* d = codec.pool.FindMessageTypeByName(lua_tostring(L, 1));
    if (!d) throw LuaError(std::string("unknown message type '") + lua_tostring(L, 1) + "'");
    return d;
}

// Runs `work` (which pushes its results and returns their count); on an error restores the
// stack and returns `failure` (nil or false) and the text.
template <class F>
int Guarded(lua_State* L, bool failureIsFalse, F work) {
    int top = lua_gettop(L);
    char error[1024];
    int results = -1;
    {
        StackGuard guard(L);
        try {
            results = work();
            guard.Expect(results);
        } catch (const std::exception& e) {
            std::snprintf(error, sizeof error, "%s", e.what());
            guard.Dismiss();
        }
    }
    if (results >= 0) return results;
    lua_settop(L, top);
    failureIsFalse ? lua_pushboolean(L, 0) : lua_pushnil(L);
    lua_pushstring(L, error);
    return 2;
}

int Load(lua_State* L) {
    Codec& codec = *CodecOf(L);
    return Guarded(L, true, [&] {
        auto bytes = detail::BytesAt(L, 1);
        if (!bytes) throw LuaError("schema bytes expected, got " + TypeAt(L, 1));
        gp::FileDescriptorSet set;
        if (bytes->size() > INT_MAX || !set.ParseFromArray(bytes->data(), static_cast<int>(bytes->size()))) {
            throw LuaError("schema bytes are not a descriptor set");
        }
        LoadSet(codec, set);
        lua_pushboolean(L, 1);
        return 1;
    });
}

int Encode(lua_State* L) {
    Codec& codec = *CodecOf(L);
    return Guarded(L, false, [&] {
        const gp::Descriptor* d = FindType(L, codec);
        if (lua_type(L, 2) != LUA_TTABLE) throw LuaError("table expected, got " + TypeAt(L, 2));
        std::unique_ptr<gp::Message> message(codec.factory.GetPrototype(d)->New());
        FillMessage(L, 2, *message, codec, 0);
        if (!message->IsInitialized()) {
            throw LuaError(d->full_name() + " misses required fields: " + message->InitializationErrorString());
        }
        std::string out;
        if (!message->SerializeToString(&out)) throw LuaError("cannot encode " + d->full_name());
        lua_pushlstring(L, out.data(), out.size());
        return 1;
    });
}

int Decode(lua_State* L) {
    Codec& codec = *CodecOf(L);
    return Guarded(L, false, [&] {
        const gp::Descriptor* d = FindType(L, codec);
        auto bytes = detail::BytesAt(L, 2);
        if (!bytes) throw LuaError("bytes expected, got " + TypeAt(L, 2));
        std::unique_ptr<gp::Message> message(codec.factory.GetPrototype(d)->New());
        if (bytes->size() > INT_MAX || !message->ParseFromArray(bytes->data(), static_cast<int>(bytes->size()))) {
            throw LuaError("cannot decode " + d->full_name() + ": bad or incomplete bytes");
        }
        PushMessage(L, *message, 0);
        return 1;
    });
}

// The library's log line as an engine entry: information as a log line, warnings as warnings,
// errors (and the fatal ones, after which the library stops by itself) as errors.
void ForwardLibraryLog(gp::LogLevel level, const char* file, int line, const std::string& message) {
    const std::string text = "pb: " + message + " (" + (file ? file : "?") + ":" + std::to_string(line) + ")";
    switch (level) {
        case gp::LOGLEVEL_INFO: engine::Debug::Log(text); break;
        case gp::LOGLEVEL_WARNING: engine::Debug::LogWarning(text); break;
        default: engine::Debug::LogError(text); break;
    }
}

}  // namespace

int PbModule::Open(lua_State* L) {
    // The library's handler is process-wide and not safe to set while it may log: set once.
    static std::once_flag handlerSet;
    std::call_once(handlerSet, [] { gp::SetLogHandler(&ForwardLibraryLog); });
    lua_createtable(L, 0, 3);
    void* mem = lua_newuserdatauv(L, sizeof(Codec), 0);
    new (mem) Codec();
    lua_createtable(L, 0, 1);
    lua_pushcfunction(L, CodecGc);
    lua_setfield(L, -2, "__gc");
    lua_setmetatable(L, -2);
    const luaL_Reg functions[] = {{"load", Load}, {"encode", Encode}, {"decode", Decode}, {nullptr, nullptr}};
    luaL_setfuncs(L, functions, 1);
    return 1;
}

}  // namespace LuaBind
