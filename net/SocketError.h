#pragma once
// Result codes of the game connection. The texts are part of the Lua interface: scripts
// compare them.
namespace VelaNet {

struct SocketError {
    static constexpr const char* OK = "SocketError_OK";                  // connected; both threads run
    static constexpr const char* Conntect = "SocketError_Conntect";      // Connect while a connection is up
    static constexpr const char* TimeOut = "SocketError_TimeOut";        // no answer within 2000 ms
    static constexpr const char* Unknow = "SocketError_Unknow";          // resolution or socket set-up failed
    static constexpr const char* Disconnect = "SocketError_Disconnect";  // the established connection was lost
    static constexpr const char* UnServer = "SocketError_UnServer";      // the server refused the connection
};

}  // namespace VelaNet
