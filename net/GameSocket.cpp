#include "net/GameSocket.h"

#include <cstring>

#include "net/SocketThread.h"
#include "platform/engine/Log.h"

namespace VelaNet {

namespace {
constexpr size_t kLengthFieldSize = 2;  // the int16 at the start of a typed frame
}  // namespace

std::shared_ptr<GameSocket> GameSocket::instance_;

std::shared_ptr<GameSocket> GameSocket::initilize(IReceive* receiver) {
    if (!instance_) instance_ = std::make_shared<GameSocket>(receiver);
    return instance_;
}

void GameSocket::Release() {
    if (std::shared_ptr<GameSocket> socket = instance_) socket->Disconnect();
}

void GameSocket::onContected(const std::string& code) {
    ClientSocket::onContected(code);
    // The handle holds the socket weakly: a socket dropped by its owner ticks no more.
    std::weak_ptr<GameSocket> self = weak_from_this();
    SocketThread::initilize([self] {
        if (auto socket = self.lock()) socket->Tick();
    });
}

void GameSocket::Tick() {
    // Packets queued before a loss are still handed on, ahead of the loss report; a receiver
    // that disconnects empties the queue and so ends the loop.
    for (int i = 0; i < SocketConst::MAX_PACKETS_PER_FRAME && HasSocket(); ++i) {
        std::optional<std::vector<uint8_t>> packet = Recv();
        if (!packet) break;
        VelaUtils::ByteArray buffer(std::move(*packet));
        if (IReceive* r = receiver()) r->ReceiveMsg(buffer);
    }
    if (std::optional<std::string> code = RecvError()) onContected(*code);
}

bool GameSocket::SendByteArray(const VelaUtils::ByteArray& buffer) { return SendMessage(buffer.Buffer()); }

bool GameSocket::SendMsg(IEncode& encoder) {
    std::optional<VelaUtils::ByteArray> buffer = encoder.Encode();
    if (!buffer) return false;
    std::vector<uint8_t> bytes = buffer->Buffer();
    // The size is checked before the length field's two bytes are taken off it.
    if (bytes.size() < kLengthFieldSize) {
        engine::Debug::LogError("typed frame of " + std::to_string(bytes.size()) + " bytes below its " +
                                std::to_string(kLengthFieldSize) + "-byte length field; not sent");
        return false;
    }
    // The first int16: the length of the rest (its low 16 bits).
    const int16_t rest = static_cast<int16_t>(static_cast<uint16_t>(bytes.size() - kLengthFieldSize));
    std::memcpy(bytes.data(), &rest, sizeof rest);
    return SendMessage(std::move(bytes));
}

void GameSocket::Disconnect() {
    SocketThread::Release();
    std::shared_ptr<GameSocket> keep;  // the slot may hold the last reference
    if (instance_.get() == this) keep = std::move(instance_);
    ClientSocket::Disconnect();
}

}  // namespace VelaNet
