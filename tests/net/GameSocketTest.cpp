// The game socket's typed path against a real loopback peer: the encoder's frame gets the
// length of its rest in its first two bytes, and a frame too short to hold that field is
// refused with a logged error instead of being sent.
#include <gtest/gtest.h>

#include <memory>

#include "LoopbackPeer.h"
#include "net/GameSocket.h"
#include "net/SocketThread.h"
#include "support/EngineFixture.h"

using namespace VelaNet;
using namespace nettest;

namespace {

// Encodes to exactly the bytes it was given.
struct FixedEncoder : IEncode {
    explicit FixedEncoder(std::vector<uint8_t> b) : bytes(std::move(b)) {}
    std::optional<VelaUtils::ByteArray> Encode() override { return VelaUtils::ByteArray(bytes); }
    std::vector<uint8_t> bytes;
};

class GameSocketThreads : public noxtest::EngineTest {
protected:
    void TearDown() override {
        socket->Disconnect();  // joins the threads before the peer goes away
        socket.reset();
        engine::Debug::DeliverPending();
        EngineTest::TearDown();
    }

    std::shared_ptr<GameSocket> socket = std::make_shared<GameSocket>(nullptr);
    LoopbackPeer peer;
};

}  // namespace

TEST_F(GameSocketThreads, TypedFrameShorterThanItsLengthFieldIsRefusedAndTheRestGoOutWithTheirLength) {
    ASSERT_TRUE(peer.ok());
    std::vector<std::string> results;
    socket->Connect("127.0.0.1", peer.port(),
                    [&](const std::string&, int32_t, const std::string& code) { results.push_back(code); });
    ASSERT_EQ(results, (std::vector<std::string>{SocketError::OK}));
    ASSERT_TRUE(peer.Accept());

    struct Case {
        std::vector<uint8_t> encoded;
        bool sent;
        std::vector<uint8_t> wire;  // what the peer reads for it
    };
    const std::vector<Case> cases = {
        {{}, false, {}},
        {{0x55}, false, {}},
        {{0x55, 0x66}, true, {0x00, 0x00}},
        {{0x55, 0x66, 7}, true, {0x01, 0x00, 7}},
        {{0x55, 0x66, 7, 8, 9, 10}, true, {0x04, 0x00, 7, 8, 9, 10}},
    };
    std::vector<uint8_t> expected;
    int refused = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.encoded.size());
        FixedEncoder encoder(c.encoded);
        EXPECT_EQ(socket->SendMsg(encoder), c.sent);
        expected.insert(expected.end(), c.wire.begin(), c.wire.end());
        refused += !c.sent;
        EXPECT_EQ(CountLog(engine::LogType::Error), refused);
    }
    EXPECT_TRUE(HasLog(engine::LogType::Error, "typed frame of 1 bytes below its 2-byte length field"));
    EXPECT_TRUE(HasLog(engine::LogType::Error, "typed frame of 0 bytes below its 2-byte length field"));
    EXPECT_EQ(peer.Read(expected.size()), expected);
    // Nothing else went out: once the client has closed, the stream ends right after them.
    socket->Disconnect();
    EXPECT_EQ(peer.Read(1), std::vector<uint8_t>{});
}
