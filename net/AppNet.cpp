// The facade's state lives on the main thread: the connect call, the heartbeat timer, the
// received packets (from GameSocket::Tick) and the sends all run there, so the counter, the
// player id and the timestamps need no locks. The socket's threads only move byte arrays.
//
// Heartbeat: a one-second timer counts ticks; every fifth tick, once the player id is known
// and the socket is connected, Lua is asked to ping (command 11), or, while logged in and not
// paused with more than 15 s since the last received packet, told that the server is silent
// (command 25 with true). A tick that finds the socket lost ends the heartbeat and
// disconnects; it reports "SocketError_Disconnect" unless the socket already reported a
// failure itself, so the caller hears of one loss once. Each decision goes to the traffic log
// (TrafficLog), not to the error log.
#include "net/AppNet.h"

#include "core/lua/VelaLuaCallMgr.h"
#include "core/timers/TimerMgr.h"
#include "net/GameFrame.h"
#include "net/TrafficLog.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

std::unique_ptr<AppNet> AppNet::instance_;

namespace {
// The longest body that still fits one send pass with its header.
constexpr int32_t kMaxBody = VelaNet::SocketConst::MAX_BUFFER_SIZE - 1 - VelaNet::SocketConst::HEAD_LEN;
}  // namespace

AppNet::AppNet() : socket_(VelaNet::GameSocket::initilize(this)) {}

AppNet::~AppNet() { disconnect(); }

void AppNet::initilize() {
    if (!instance_) instance_ = std::make_unique<AppNet>();
}

void AppNet::Release() {
    if (!instance_) return;
    Disconnect();
    instance_.reset();
}

float AppNet::Now() { return engine::Time::realtimeSinceStartup(); }

void AppNet::Connect(const std::string& ip, int32_t port, VelaNet::SocketConnected onConnect) {
    onConnect_ = std::move(onConnect);
    socket_->Connect(ip, port, [this](const std::string& i, int32_t p, const std::string& code) { socketConnected(i, p, code); });
}

bool AppNet::IsConnect() const { return socket_ && socket_->Connected(); }

void AppNet::socketConnected(const std::string& ip, int32_t port, const std::string& code) {
    if (code == VelaNet::SocketError::OK) {
        initHeartTimer();
        ip_ = ip;
        port_ = port;
    }
    index_ = 1;
    if (VelaNet::SocketConnected callback = onConnect_) callback(ip, port, code);
}

void AppNet::initHeartTimer() {
    removeHeartTimer();  // a connection after a lost one: one heartbeat, not two
    heartbreakTimer_ = 0;
    heartbreakTimestamp_ = Now();
    syncTimer_ = VelaTimer::TimerMgr::SetEverySecond(VelaTimer::EveryHandler::Bind(this, &AppNet::syncHeart),
                                                     heartDetectedInterval_);
}

void AppNet::removeHeartTimer() {
    if (syncTimer_ != -1) VelaTimer::TimerMgr::Remove(syncTimer_);
    syncTimer_ = -1;
}

void AppNet::syncHeart(int32_t timerId, int32_t /*time*/) {
    if (timerId != syncTimer_) return;
    if (!socket_->Connected()) {
        const std::string code = socket_->code();
        const bool unreported = code.empty() || code == VelaNet::SocketError::OK;
        const std::string ip = ip_;
        const int32_t port = port_;
        VelaNet::TrafficLog::Write([] { return std::string("heartbeat: the socket is lost; disconnecting"); });
        disconnect();
        if (unreported) {
            if (VelaNet::SocketConnected callback = onConnect_) callback(ip, port, VelaNet::SocketError::Disconnect);
        }
        return;
    }
    if (++heartbreakTimer_ < syncInterval_) return;
    heartbreakTimer_ = 0;
    if (playerID_ <= 0 || !IsConnect()) return;
    const float silence = Now() - heartbreakTimestamp_;
    if (isLoginGame_ && silence > static_cast<float>(syncInterval_ * 3) && !isAppPause_) {
        VelaNet::TrafficLog::Write([&] { return "heartbeat: server silent for " + std::to_string(silence) + " s"; });
        VelaLuaCallMgr::call(LuaCallCmd::onOutLine, engine::Variant(true));
        return;
    }
    VelaNet::TrafficLog::Write([] { return std::string("heartbeat: ping"); });
    VelaLuaCallMgr::call(LuaCallCmd::ReqPing);
}

void AppNet::SendLuaMsg(int32_t protocol, const std::vector<uint8_t>& body) {
    if (!IsConnect()) return;
    if (body.size() > static_cast<size_t>(kMaxBody)) {
        // Refused before the counter moves, so the server's count stays in step.
        engine::Debug::LogError("message body of " + std::to_string(body.size()) + " bytes for protocol " +
                                std::to_string(protocol) + " exceeds " + std::to_string(kMaxBody) + " bytes; dropped");
        return;
    }
    const int32_t bodyLength = static_cast<int32_t>(body.size());
    const int16_t wire = VelaNet::GameFrame::ProtocolBits(protocol);
    int32_t check = 0;
    if (playerID_ > 0) {
        check = checkConfig_.Compute(index_, wire, bodyLength);
        index_ = static_cast<int32_t>(static_cast<uint32_t>(index_) + 1u);
    }
    socket_->SendByteArray(VelaNet::GameFrame::Build(protocol, playerID_, check, body.data(), bodyLength));
}

void AppNet::ReceiveMsg(VelaUtils::ByteArray& buffer) {
    if (buffer.Capacity() < VelaNet::SocketConst::HEAD_LEN) {
        engine::Debug::LogError("packet of " + std::to_string(buffer.Capacity()) + " bytes below header size 20; ignored");
        return;
    }
    heartbreakTimestamp_ = Now();
    buffer.SetPosition(VelaNet::GameFrame::kProtocolOffset);
    const int16_t protocol = buffer.ReadShort();
    if (playerID_ <= 0) {
        playerID_ = buffer.ReadLong();
        heartbreakTimestamp_ = Now();
    } else {
        buffer.SetPosition(VelaNet::GameFrame::kCheckOffset);
    }
    VelaLuaCallMgr::Dispatch(kLuaProtocol, protocol, buffer);
}

void AppNet::updateHeartTime() { heartbreakTimestamp_ = Now(); }

void AppNet::reset() {
    isLoginGame_ = false;
    playerID_ = -1;
    removeHeartTimer();
}

void AppNet::Disconnect() {
    if (AppNet* net = instance_.get()) net->disconnect();
}

void AppNet::disconnect() {
    reset();
    socket_->Disconnect();
}

void AppNet::onAppPause() { isAppPause_ = true; }

void AppNet::onAppResume() {
    isAppPause_ = false;
    updateHeartTime();
}

void AppNet::OnAppPause() {
    if (AppNet* net = instance_.get()) net->onAppPause();
}

void AppNet::OnAppResume() {
    if (AppNet* net = instance_.get()) net->onAppResume();
}

void AppNet::SendMsg(VelaNet::IEncode&) {}
void AppNet::DumpMsg(const VelaNet::BaseCode&) {}
