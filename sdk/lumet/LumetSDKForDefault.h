#pragma once
// The platform SDK where there is none (every platform but Android): fixed answers, no
// platform call (SDKFixedAnswers, shared with the publisher bridge). init returns the stub
// itself; getIsSmallPackage does nothing. Any thread (no state).
#include "sdk/SDKFixedAnswers.h"
#include "sdk/lumet/ILumetSDK.h"

namespace LumetSDK::Platform {

class LumetSDKForDefault : public VelaCommon::SDKAgent::SDKFixedAnswers<Interface::ILumetSDK> {
public:
    Interface::ILumetSDK* init() override { return this; }
    void getIsSmallPackage() override {}
};

}  // namespace LumetSDK::Platform
