#pragma once
// The scripts' network facade (Lua "AppNetExtend"): connect to the game server, send framed
// messages, the login flag, simple HTTP POST requests and the named events of the network
// object (AppNet), where the scripts listen for "Lua_Protocol". Static, no state; main thread.
//
// Without the network object (before the modules start, after quit) the operations do
// nothing and IsConnect is false; Connect answers its callback at once with "no network".
// Handlers are Lua functions (LuaHandlers); the connect and HTTP callbacks run later on the
// main thread, protected (a Lua error in them is logged with its traceback).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <lua.hpp>

#include "core/events/TriggerEventArgs.h"
#include "core/io/ByteArray.h"
#include "platform/lua/FunctionRef.h"

class AppNetExtend {
public:
    static constexpr const char* kNoNetwork = "no network";

    static bool IsConnect();
    // onConnect(ip, port, code): code as the game socket reports it.
    static void Connect(const std::string& ip, int32_t port, const std::optional<LuaBind::FunctionRef>& onConnect);
    static void SendLuaMsg(int32_t protocolId, const std::vector<uint8_t>& data);
    // The buffer's whole content as the body, whatever its position.
    static void SendLuaBuffer(int32_t protocolId, const VelaUtils::ByteArray& data);
    static void SetLoginGameFlag(bool flag);
    static void Disconnect();
    // resultCall(ok, code, text) as VelaNet::HttpUtils answers.
    static void HttpPosReq(const std::string& url, const std::optional<LuaBind::FunctionRef>& resultCall);
    static void AddNetListener(const std::string& eventName, const LuaBind::FunctionRef& handler);
    static void RemoveNetListener(const std::string& eventName, const LuaBind::FunctionRef& handler);
    // Queued: the handlers run later on the main thread.
    static void DispatchNetEvent(const std::string& eventName, std::optional<VelaEvent::EventData> args);
    static void RemoveAllNetListener(const std::string& eventName);

    // Registers the facade; after LuaExtend::Bind, which registers the class of the event
    // arguments the listeners receive.
    static void Bind(lua_State* L);
};
