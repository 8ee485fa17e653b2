#pragma once
// The demo game's own protocol numbers and message bodies, shared by the demo game server,
// the tests and (with the same numbers) the demo's Lua scripts. Bodies use the byte buffer's
// encoding (little-endian numbers, strings as int32 byte length and UTF-8).
#include <cstdint>

namespace NoxDemo {

// client -> server: body = account name (string). The server answers with kLoginReply.
constexpr int32_t kLoginRequest = 1001;
// server -> client: the header carries the new player id; body = the player id (int64).
constexpr int32_t kLoginReply = 1002;
// client -> server: body = any bytes. The server answers with kEchoReply.
constexpr int32_t kEchoRequest = 1003;
// server -> client: body = the request's body unchanged.
constexpr int32_t kEchoReply = 1004;

// client -> server: the heartbeat, sent on each ping request of the client (Lua command 11);
// body = the client's count of pings sent (int32). The server answers with kPingReply.
constexpr int32_t kPingRequest = 1005;
// server -> client: body = the same count (int32), so the client hears the server.
constexpr int32_t kPingReply = 1006;

// The first player id the server hands out; each login takes the next one.
constexpr int64_t kFirstPlayerId = 10001;

}  // namespace NoxDemo
