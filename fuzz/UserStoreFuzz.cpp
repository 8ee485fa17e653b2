// The per-user store readers on arbitrary bytes: the per-account reader either works or
// throws a std::exception, and what it read is written and read back the same; the device
// store's text reader never fails, and its written form reads back to the same pairs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "core/stores/SaveHelper.h"
#include "core/stores/UserAuthConfig.h"
#include "platform/engine/Log.h"

namespace {
bool SamePairs(const StringPairs& a, const StringPairs& b) { return a.Pairs() == b.Pairs(); }

StringPairs WithoutEmptyKeys(const StringPairs& pairs) {
    StringPairs out;
    for (const auto& [k, v] : pairs.Pairs())
        if (!k.empty()) out.Add(k, v);
    return out;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Debug::SetPrintEnabled(false), true);
    (void)quiet;
    const std::vector<uint8_t> bytes(data, data + size);

    StringPairs account;
    try {
        SaveHelper::ReadPairs(bytes, account);
    } catch (const std::exception&) {
        // A cut file: the pairs before the cut stay.
    }
    StringPairs again;
    SaveHelper::ReadPairs(SaveHelper::WritePairs(account), again);
    if (!SamePairs(account, again)) std::abort();

    const std::string text(reinterpret_cast<const char*>(data), size);
    StringPairs device;
    UserAuthConfig::Parse(text, device);
    StringPairs reread;
    UserAuthConfig::Parse(UserAuthConfig::Format(device) + "\n", reread);
    if (!SamePairs(WithoutEmptyKeys(device), reread)) std::abort();
    return 0;
}
