#pragma once
// One per-account store: the pairs of one id, kept in a file chosen by the device store's
// login values: UserCfgPath joined with "User/" + LoginConfigIP + "/" + id + "_" +
// LoginConfiguser + ".cfg" (a missing login value counts as "").
//
// File: int32 pair count, then per pair the key and the value as length-prefixed UTF-8
// (little-endian). Reading stops at an empty key and skips empty values. A file cut short
// keeps the pairs read before the cut and is renamed aside to "<file>.bad" (logged). Pairs
// with an empty key are never written, since they would end the reading.
//
// The login values and the id are each one file-name component: a part with "/", "\" or a
// NUL, or that is "." or "..", is refused with a logged error; the store then has no file
// (nothing is read, and Save writes nothing). Main thread (Lua).
#include <cstdint>
#include <string>
#include <vector>

#include "core/stores/StringPairs.h"

class SaveHelper {
public:
    static inline const std::string absUserPath = "User/";

    explicit SaveHelper(std::string id);

    // The value, or "" when the key is missing.
    std::string GetValue(const std::string& key) const;
    // Replaces or adds the pair.
    void SetConfig(const std::string& key, const std::string& value);
    // Writes the pairs to the file (folders created, file replaced); nothing when there are
    // none. A failure is logged and the pairs stay as they are.
    void Save() const;
    // When the login values moved the file, reloads the pairs from the new file; otherwise
    // keeps them (unsaved values included).
    void refreshAll();

    // Resolves the file path from the current login values; true when it changed.
    bool refreshPath();
    // Loads the pairs from the file.
    void refreshConfigDic();

    const std::string& id() const { return id_; }
    // "" while the path is refused.
    const std::string& dbPath() const { return dbPath_; }
    const StringPairs& configDic() const { return configDic_; }

    // The pairs of a file's bytes added to out (see above); throws std::out_of_range at a cut,
    // with the pairs before it added. Files under 4 bytes give nothing.
    static void ReadPairs(const std::vector<uint8_t>& bytes, StringPairs& out);
    // The file's bytes for the pairs (empty keys left out); empty when no pair remains.
    static std::vector<uint8_t> WritePairs(const StringPairs& pairs);

    // True when part is usable as one file-name component.
    static bool IsPathPart(const std::string& part);

private:
    std::string id_;
    std::string dbPath_;
    bool resolved_ = false;
    StringPairs configDic_;
};
