#pragma once
// Whole-file reads into memory, as text or as bytes. A missing or unreadable file is a defined
// failure (nullopt), never an exception; callers word their own messages. Thread-safe: keeps
// no state, so any thread may call it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace base {

enum class ReadFailure {
    None,
    Open,  // the file could not be opened: missing, no permission, bad path
    Read,  // opened, but a read failed part way (a directory, an I/O error)
};

// The file's whole contents, byte for byte. On failure: nullopt, *why (when given) says which
// step failed, and errno holds the system's reason.
[[nodiscard]] std::optional<std::string> ReadFileText(const std::filesystem::path& path, ReadFailure* why = nullptr);
[[nodiscard]] std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path,
                                                                ReadFailure* why = nullptr);

}  // namespace base
