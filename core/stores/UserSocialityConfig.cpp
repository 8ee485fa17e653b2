/*
 * Routes each call to the SaveHelper of the given id, creating it on demand, so even a read or a
 * refresh of an unknown id adds a store.
 */
#include "core/stores/UserSocialityConfig.h"

std::unique_ptr<UserSocialityConfig> UserSocialityConfig::instance_;

void UserSocialityConfig::Initilize() {
    if (!instance_) instance_.reset(new UserSocialityConfig());
}

SaveHelper& UserSocialityConfig::Helper(const std::string& id) {
    auto it = configObj_.find(id);
    if (it != configObj_.end()) return *it->second;
    ordered_.push_back(std::make_unique<SaveHelper>(id));
    // The map borrows this pointer while ordered_ owns the object; growth of the vector moves only
    // the unique_ptr, so the pointer and returned references stay valid.
    SaveHelper* helper = ordered_.back().get();
    configObj_.emplace(id, helper);
    return *helper;
}

std::string UserSocialityConfig::GetValue(const std::string& id, const std::string& key) {
    return Helper(id).GetValue(key);
}

void UserSocialityConfig::SetConfig(const std::string& id, const std::string& key, const std::string& value) {
    Helper(id).SetConfig(key, value);
}

void UserSocialityConfig::Save(const std::string& id) { Helper(id).Save(); }

void UserSocialityConfig::refresh(const std::string& id) { Helper(id).refreshAll(); }

void UserSocialityConfig::refreshAll() {
    for (const auto& helper : ordered_) helper->refreshAll();
}
