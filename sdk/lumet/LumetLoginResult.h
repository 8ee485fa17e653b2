#pragma once
// A login result as the platform SDK describes it (the JSON text of its login message carries
// these fields; the scripts read the text themselves).
#include <string>

#include "core/data/TypeRegistry.h"

namespace LumetSDK::Define {

struct LumetLoginResult {
    NOX_TYPE(LumetLoginResult)
    bool isSuc = false;
    bool isSwitchAccount = false;
    std::string userID;
    std::string sdkUserID;
    std::string username;
    std::string sdkUsername;
    std::string token;
};

}  // namespace LumetSDK::Define

NOX_DESCRIBE(LumetSDK::Define::LumetLoginResult) {
    using R = LumetSDK::Define::LumetLoginResult;
    t.Field("isSuc", &R::isSuc);
    t.Field("isSwitchAccount", &R::isSwitchAccount);
    t.Field("userID", &R::userID);
    t.Field("sdkUserID", &R::sdkUserID);
    t.Field("username", &R::username);
    t.Field("sdkUsername", &R::sdkUsername);
    t.Field("token", &R::token);
}
