#include "luaapi/AppNetExtend.h"

#include "luaapi/LuaHandlers.h"
#include "net/AppNet.h"
#include "net/HttpUtils.h"
#include "platform/engine/Log.h"
#include "platform/lua/Facade.h"

namespace {

TriggerEventHandler EventHandler(const LuaBind::FunctionRef& fn) {
    return LuaHandlers::Same<const VelaEvent::TriggerEventArgs&>(fn);
}

}  // namespace

bool AppNetExtend::IsConnect() {
    AppNet* net = AppNet::Instance();
    return net && net->IsConnect();
}

void AppNetExtend::Connect(const std::string& ip, int32_t port, const std::optional<LuaBind::FunctionRef>& onConnect) {
    VelaNet::SocketConnected done;
    if (onConnect) {
        done = [fn = *onConnect](const std::string& cip, int32_t cport, const std::string& code) {
            fn.Call(cip, cport, code);
        };
    }
    AppNet* net = AppNet::Instance();
    if (!net) {
        engine::Debug::LogError("AppNetExtend.Connect " + ip + ":" + std::to_string(port) +
                                ": the network facade (AppNet) does not exist");
        if (done) done(ip, port, kNoNetwork);
        return;
    }
    net->Connect(ip, port, std::move(done));
}

void AppNetExtend::SendLuaMsg(int32_t protocolId, const std::vector<uint8_t>& data) {
    if (AppNet* net = AppNet::Instance()) net->SendLuaMsg(protocolId, data);
}

void AppNetExtend::SendLuaBuffer(int32_t protocolId, const VelaUtils::ByteArray& data) {
    SendLuaMsg(protocolId, data.Data());
}

void AppNetExtend::SetLoginGameFlag(bool flag) {
    if (AppNet* net = AppNet::Instance()) net->SetLoginGameFlag(flag);
}

void AppNetExtend::Disconnect() { AppNet::Disconnect(); }

void AppNetExtend::HttpPosReq(const std::string& url, const std::optional<LuaBind::FunctionRef>& resultCall) {
    VelaNet::HttpUtils::HttpPosReq(
        url, [fn = resultCall.value_or(LuaBind::FunctionRef())](bool ok, int32_t code, const std::string& text) {
            if (fn.IsAlive()) fn.Call(ok, code, text);
        });
}

void AppNetExtend::AddNetListener(const std::string& eventName, const LuaBind::FunctionRef& handler) {
    if (AppNet* net = AppNet::Instance()) net->AddListener(eventName, EventHandler(handler));
}

void AppNetExtend::RemoveNetListener(const std::string& eventName, const LuaBind::FunctionRef& handler) {
    if (AppNet* net = AppNet::Instance()) net->RemoveListener(eventName, EventHandler(handler));
}

void AppNetExtend::DispatchNetEvent(const std::string& eventName, std::optional<VelaEvent::EventData> args) {
    if (AppNet* net = AppNet::Instance()) net->Dispatch(eventName, std::move(args));
}

void AppNetExtend::RemoveAllNetListener(const std::string& eventName) {
    if (AppNet* net = AppNet::Instance()) net->Remove(eventName);
}

void AppNetExtend::Bind(lua_State* L) {
    LuaBind::Facade(L, "AppNetExtend")
        .Property("IsConnect", &AppNetExtend::IsConnect)
        .Function("Connect", &AppNetExtend::Connect)
        .Function("SendLuaMsg", &AppNetExtend::SendLuaMsg, &AppNetExtend::SendLuaBuffer)
        // Typed messages are not used by this client (AppNet::SendMsg does nothing).
        .Function("SendMsg", [](LuaBind::VarArgs) {})
        .Function("SetLoginGameFlag", &AppNetExtend::SetLoginGameFlag)
        .Function("Disconnect", &AppNetExtend::Disconnect)
        .Function("HttpPosReq", &AppNetExtend::HttpPosReq)
        .Function("AddNetListener", &AppNetExtend::AddNetListener)
        .Function("RemoveNetListener", &AppNetExtend::RemoveNetListener)
        .Function("DispatchNetEvent", &AppNetExtend::DispatchNetEvent)
        .Function("RemoveAllNetListener", &AppNetExtend::RemoveAllNetListener);
}
