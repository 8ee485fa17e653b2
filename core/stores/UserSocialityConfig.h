#pragma once
// The per-account stores: one SaveHelper per id, created (and loaded) on first use and kept
// until the process ends, visited in the order the ids were first used. Main thread (Lua).
//
// A single instance: created by Initilize, released by Release. The stores' files follow the
// device store's login values (UserAuthConfig), which is created apart.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/stores/SaveHelper.h"

class UserSocialityConfig {
public:
    // Creates the instance (no stores yet); later calls do nothing.
    static void Initilize();
    // The instance, or null before Initilize and after Release.
    static UserSocialityConfig* Instance() { return instance_.get(); }
    // Drops every store (tests). A second call does nothing.
    static void Release() { instance_.reset(); }

    std::string GetValue(const std::string& id, const std::string& key);
    void SetConfig(const std::string& id, const std::string& key, const std::string& value);
    void Save(const std::string& id);
    // Re-resolves the id's file and reloads its pairs when the file changed.
    void refresh(const std::string& id);
    // refresh of every id, in first-use order.
    void refreshAll();

    // The id's store, created on first use.
    SaveHelper& Helper(const std::string& id);

private:
    UserSocialityConfig() = default;

    std::vector<std::unique_ptr<SaveHelper>> ordered_;
    std::unordered_map<std::string, SaveHelper*> configObj_;
    static std::unique_ptr<UserSocialityConfig> instance_;
};
