#pragma once
// The device store: key/value texts kept in one text file, UserCfgPath joined with
// "User/user_auth_config.bytes", as one line of "key:value," entries. Among the keys are the
// last login's server ("LoginConfigIP") and user ("LoginConfiguser").
//
// A ':', ',' or '%' inside a key or value is written as "%3A", "%2C" or "%25", so such pairs
// read back whole; entries without them are written exactly as plain "key:value,". Reading
// turns only those three sequences back. An empty key is never stored or written.
// File errors are thrown (std::exception-derived, from the file utilities) to the caller.
// Main thread (Lua).
//
// A single instance: created by Initilize, released by Release.
#include <memory>
#include <string>
#include <string_view>

#include "core/stores/StringPairs.h"

class UserAuthConfig {
public:
    static inline const std::string absUserPath = "User/user_auth_config.bytes";

    // Creates the store and loads its file; later calls do nothing. A file error is thrown and
    // leaves no store.
    static void Initilize();
    // The store, or null before Initilize and after Release.
    static UserAuthConfig* Instance() { return instance_.get(); }
    // Drops the store so that the next Initilize loads the file again (tests). A second call
    // does nothing.
    static void Release() { instance_.reset(); }

    // The value, or "" when the key is missing.
    std::string GetValue(const std::string& key) const;
    // Replaces or adds the pair. An empty key is refused (logged).
    void SetConfig(const std::string& key, const std::string& value);
    // Writes the whole store, replacing the file (its folder is created when needed).
    void Save() const;

    const StringPairs& configDic() const { return configDic_; }

    // The file's path under the current user configuration folder.
    static std::string FilePath();
    // One key or value as written in the file, and back.
    static std::string Escape(std::string_view text);
    static std::string Unescape(std::string_view text);
    // The pairs of a file's text (added to out, first occurrence winning), and the text of
    // pairs as Save writes it (without the final line break).
    static void Parse(std::string_view text, StringPairs& out);
    static std::string Format(const StringPairs& pairs);

private:
    UserAuthConfig() = default;
    void load();

    StringPairs configDic_;
    static std::unique_ptr<UserAuthConfig> instance_;
};
