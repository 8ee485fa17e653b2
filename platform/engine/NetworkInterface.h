#pragma once
// The machine's network interfaces as the engine reports them: each one's description and
// hardware address, in the order the system lists them. The headless engine knows no real
// interfaces: the list is empty unless a test or the runner fills it with SetAll.
// Process-wide, like the machine's interfaces. Any thread (one lock guards the list).
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct NetworkInterface {
    std::string description;               // "en0", "Ethernet adapter"...
    std::vector<uint8_t> physicalAddress;  // the hardware address; empty for none (loopback)

    // The hardware address as upper-case hexadecimal text without separators ("0A1B2C3D4E5F");
    // "" for an empty address.
    std::string PhysicalAddressText() const;

    // The interfaces in the system's order (a copy).
    static std::vector<NetworkInterface> GetAllNetworkInterfaces();
    // Replaces the list (tests, the runner); an empty list removes every interface.
    static void SetAll(std::vector<NetworkInterface> interfaces);
};

}  // namespace engine
