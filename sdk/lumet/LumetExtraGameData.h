#pragma once
// The role data the platform SDK can be given (server choice, role creation, entering the
// game, level up, leaving), and its JSON encoder. The agent passes the scripts' own text
// unchanged; the encoder is for native callers that build the record themselves.
#include <cstdint>
#include <string>

#include "core/data/TypeRegistry.h"

namespace LumetSDK::Define {

struct LumetExtraGameData {
    NOX_TYPE(LumetExtraGameData)
    static constexpr int32_t TYPE_SELECT_SERVER = 1;
    static constexpr int32_t TYPE_CREATE_ROLE = 2;
    static constexpr int32_t TYPE_ENTER_GAME = 3;
    static constexpr int32_t TYPE_LEVEL_UP = 4;
    static constexpr int32_t TYPE_EXIT_GAME = 5;

    int32_t dataType = 0;  // one of the TYPE_ constants
    std::string roleID;
    std::string roleName;
    std::string roleLevel;
    int32_t serverID = 0;
    std::string serverName;
    int32_t moneyNum = 0;
    std::string roleCreateTime;
    std::string roleLevelUpTime;
};

// A JSON object with the keys in this order: "dataType" (number), "roleID", "roleName",
// "roleLevel" (texts), "serverID" (number), "serverName" (text), "moneyNum" (number),
// "roleCreateTime", "roleLevelUpTime" (texts).
std::string encodeGameData(const LumetExtraGameData& data);

}  // namespace LumetSDK::Define

NOX_DESCRIBE(LumetSDK::Define::LumetExtraGameData) {
    using D = LumetSDK::Define::LumetExtraGameData;
    t.Field("dataType", &D::dataType);
    t.Field("roleID", &D::roleID);
    t.Field("roleName", &D::roleName);
    t.Field("roleLevel", &D::roleLevel);
    t.Field("serverID", &D::serverID);
    t.Field("serverName", &D::serverName);
    t.Field("moneyNum", &D::moneyNum);
    t.Field("roleCreateTime", &D::roleCreateTime);
    t.Field("roleLevelUpTime", &D::roleLevelUpTime);
}
