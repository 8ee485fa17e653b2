/*
 * Keeps one process-wide interface list behind a lock: readers get a whole copy and SetAll swaps
 * in a whole new list, so a copy already handed out does not change.
 */
#include "platform/engine/NetworkInterface.h"

#include <mutex>
#include <utility>

namespace engine {

namespace {
std::mutex gLock;
std::vector<NetworkInterface> gInterfaces;  // guarded by gLock
}  // namespace

std::string NetworkInterface::PhysicalAddressText() const {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(physicalAddress.size() * 2);
    for (uint8_t b : physicalAddress) {
        // High nibble first, so a byte below 16 keeps its leading zero: 0x0A gives "0A".
        text.push_back(kDigits[b >> 4]);
        text.push_back(kDigits[b & 0x0F]);
    }
    return text;
}

std::vector<NetworkInterface> NetworkInterface::GetAllNetworkInterfaces() {
    std::lock_guard guard(gLock);
    return gInterfaces;
}

void NetworkInterface::SetAll(std::vector<NetworkInterface> interfaces) {
    std::lock_guard guard(gLock);
    gInterfaces = std::move(interfaces);
}

}  // namespace engine
