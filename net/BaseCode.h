#pragma once
// Base of the typed message classes: a message knows its protocol number. The typed path
// frames a message as int16 length of the rest, int16 protocol, body; this client sends its
// messages through the Lua path (AppNet::SendLuaMsg), so no message class derives from these.
#include <cstdint>

namespace VelaNet {

class BaseCode {
public:
    explicit BaseCode(int16_t protocol) : protocol_(protocol) {}
    virtual ~BaseCode() = default;
    virtual int16_t Protocol() const { return protocol_; }

protected:
    int16_t protocol_;
};

}  // namespace VelaNet
