#pragma once
// The network facade: connects through the game socket, frames every outgoing Lua message
// with the 20-byte header, reads the header of every received packet, learns the player id
// from the server's frames, hands each message to Lua ("Lua_Protocol" through
// VelaLuaCallMgr) and runs the heartbeat. It is a named-event object: the scripts listen on
// it for "Lua_Protocol". Process-wide; main thread only.
//
// A single instance: created by initilize, released by Release.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/events/BaseObject.h"
#include "net/BaseCode.h"
#include "net/BaseEncode.h"
#include "net/FrameCheckConfig.h"
#include "net/GameSocket.h"
#include "net/IReceive.h"

class AppNet : public VelaEvent::BaseObject, public VelaNet::IReceive {
public:
    // The event under which every server message reaches Lua.
    static constexpr const char* kLuaProtocol = "Lua_Protocol";

    // Creates the instance once; later calls do nothing.
    static void initilize();
    // The instance, or null before initilize and after Release.
    static AppNet* Instance() { return instance_.get(); }
    // When the instance exists: Disconnect, then drop it.
    static void Release();

    // Stores onConnect and connects the game socket; the result, whatever it is (already
    // connected and a bad address included), reaches onConnect once and nothing is thrown.
    void Connect(const std::string& ip, int32_t port, VelaNet::SocketConnected onConnect);
    bool IsConnect() const;
    // Frames and queues one message; nothing without a connected socket. protocol is written
    // as its low 16 bits. A body too long for one send pass is dropped with a logged error.
    void SendLuaMsg(int32_t protocol, const std::vector<uint8_t>& body);
    // One whole packet from the socket (header included, at position 0).
    void ReceiveMsg(VelaUtils::ByteArray& buffer) override;
    void SetLoginGameFlag(bool flag) { isLoginGame_ = flag; }
    // Sets the last-heard time to now (seconds since start-up).
    void updateHeartTime();
    float HeartbreakTimestamp() const { return heartbreakTimestamp_; }
    // When the instance exists: clears the login flag, forgets the player id, ends the
    // heartbeat and disconnects the socket. The check-value counter is kept.
    static void Disconnect();
    // The same field resets without touching the socket.
    void reset();
    // Pause stops the silence test from counting; resume also sets the last-heard time to now.
    void onAppPause();
    void onAppResume();
    // The same on the instance, when it exists; nothing without one.
    static void OnAppPause();
    static void OnAppResume();

    // The typed message path is not used by this client: both do nothing.
    void SendMsg(VelaNet::IEncode& encoder);
    void DumpMsg(const VelaNet::BaseCode& message);

    // The check-value constants (they must match the server's). Defaults until set.
    void SetCheckConfig(const VelaNet::FrameCheckConfig& config) { checkConfig_ = config; }
    const VelaNet::FrameCheckConfig& checkConfig() const { return checkConfig_; }

    int64_t PlayerID() const { return playerID_; }
    bool IsLoginGame() const { return isLoginGame_; }
    bool IsAppPause() const { return isAppPause_; }
    int32_t SyncTimer() const { return syncTimer_; }
    int32_t CheckIndex() const { return index_; }
    VelaNet::GameSocket& socket() { return *socket_; }

    // The heartbeat tick, called by the timer service once a second with the timer's id.
    void syncHeart(int32_t timerId, int32_t time);

    AppNet();
    ~AppNet() override;

private:
    void socketConnected(const std::string& ip, int32_t port, const std::string& code);
    void initHeartTimer();
    void removeHeartTimer();
    void disconnect();
    static float Now();

    int64_t playerID_ = -1;
    std::shared_ptr<VelaNet::GameSocket> socket_;
    std::string ip_;
    int32_t port_ = 0;
    int32_t syncInterval_ = 5;          // heartbeat ticks per ping; also the unit of the silence limit
    int32_t heartbreakTimer_ = 0;       // ticks since the last ping decision
    int32_t heartDetectedInterval_ = 1;  // seconds between ticks
    int32_t syncTimer_ = -1;            // heartbeat timer id, -1 when none
    float heartbreakTimestamp_ = 0;     // seconds since start-up when the last packet came
    int32_t index_ = 1;                 // running counter of the check value
    VelaNet::SocketConnected onConnect_;
    bool isAppPause_ = false;
    bool isLoginGame_ = false;
    VelaNet::FrameCheckConfig checkConfig_;

    static std::unique_ptr<AppNet> instance_;
};
