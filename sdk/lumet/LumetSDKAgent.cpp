// Each forward copies the bridge pointer first: a handler that reloads the service from inside
// a result keeps the bridge alive for the rest of the call. Without a bridge (before init)
// every forward answers what BaseSDKAgent answers, so the agent behaves like the base until
// the bridge exists.
#include "sdk/lumet/LumetSDKAgent.h"

#include "core/base/Guard.h"
#include "sdk/SDKAPIType.h"
#include "sdk/lumet/LumetSDKService.h"

namespace SDK::VELALUMETSDK {

using Base = VelaCommon::SDKAgent::Agent::BaseSDKAgent;
using VelaCommon::SDKAgent::Enum::SDKAPIType;

// With the bridge as `sdk`, the expression; without one, the base agent's answer.
#define LUMET_FORWARD(expr, fallback) \
    do {                              \
        if (auto sdk = _lumetsdk) {   \
            return expr;              \
        }                             \
        return fallback;              \
    } while (false)

// Without a handler the result is dropped, not kept for a later init. The local copy matters when
// the handler calls init again from inside its result: that replaces _handler, while the call in
// progress goes on through the copy.
void LumetSDKAgent::onCallSucceed(int32_t action, int32_t code, const std::string& result) {
    if (auto handler = _handler) handler->onCallSucceed(action, code, result);
}

// None of the listener events below ends here: all six report through onCallSucceed, so a handler
// sees this result only when something calls the method directly or through the base agent.
void LumetSDKAgent::onCallFail(int32_t action, int32_t code, const std::string& result) {
    if (auto handler = _handler) handler->onCallFail(action, code, result);
}

// The six events differ only in the action and code pair they report. A code means nothing without
// its action: 1 is User_Login under USER but Push_Push under PUSH, so a handler has to test both
// numbers.
void LumetSDKAgent::OnInitSuc(const std::string& json) { onCallSucceed(SDKAPIType::USER, User_Init, json); }
void LumetSDKAgent::OnLoginSuc(const std::string& json) { onCallSucceed(SDKAPIType::USER, User_Login, json); }
void LumetSDKAgent::OnSwitchLogin(const std::string& json) { onCallSucceed(SDKAPIType::USER, User_SwitchLogin, json); }
void LumetSDKAgent::OnLogout(const std::string& json) { onCallSucceed(SDKAPIType::USER, User_Logout, json); }
void LumetSDKAgent::OnPush(const std::string& json) { onCallSucceed(SDKAPIType::PUSH, Push_Push, json); }
// The class names no constant for this code, hence the literal. Action and code are both 4 here,
// which makes it easy to mistake one argument for the other.
void LumetSDKAgent::OnPluginSuc(const std::string& json) { onCallSucceed(SDKAPIType::Plugin, 4, json); }

void LumetSDKAgent::init(VelaCommon::SDKAgent::Interface::SDKAgentHandlerPtr handler) {
    // The handler is stored before the bridge is fetched, so an event raised as early as inside
    // Initialize already finds its receiver. The parameter is moved from and must not be used
    // below this line.
    Base::init(std::move(handler));
    // lock() gives null when no std::shared_ptr owns the agent, where shared_from_this() would
    // throw; Initialize is then called with a null listener. The strong pointer is a local, so
    // this method itself adds no lasting ownership of the agent.
    std::shared_ptr<LumetSDK::Interface::ILumetSDKListener> self = weak_from_this().lock();
    // The member is set only once Initialize has returned. A handler that calls back into the
    // agent during a first Initialize therefore still gets the base answers.
    _lumetsdk = LumetSDK::LumetSDKService::Initialize(self);
}

void LumetSDKAgent::login(const std::string& info) {
    // Only the exactly empty text selects the standard login: "" runs Login(), while "{}" runs
    // LoginCustom("{}"). Both arms are void, so the macro can return the whole conditional
    // expression. The outcome is not known here; it arrives later as a listener event.
    LUMET_FORWARD(info.empty() ? sdk->Login() : sdk->LoginCustom(info), Base::login(info));
}

void LumetSDKAgent::logout() {
    // The guard covers the local report too, so an exception from the handler inside OnLogout is
    // logged under the same prefix.
    Guard::Run("logout error:", [&] {
        // Support is asked anew at each logout. The Android bridge answers false when that
        // question itself fails, so a failed query takes the local path below and the handler
        // still gets a logout result.
        if (auto sdk = _lumetsdk; sdk && sdk->IsSupportLogout()) {
            sdk->Logout();
            // Leaves the lambda, which here also ends the method. Without it the local result
            // would be reported on top of the SDK's own OnLogout, and the handler would see two
            // logouts for one request.
            return;
        }
        // Going through the listener method keeps the pair the same as for a real SDK logout (1,
        // 3); only the text tells the two apart.
        OnLogout(kLocalLogoutResult);
    });
}

void LumetSDKAgent::submitLoginGameRole(const std::string& info) {
    Guard::Run("submitLoginGameRole error:", [&] {
        // Unlike the macro forwards, this does nothing at all without a bridge; the base agent is
        // not called.
        if (auto sdk = _lumetsdk) sdk->SubmitGameData(info);
    });
}

void LumetSDKAgent::onAppPuase() {
    // The test keeps a pause before init from reaching Base::stopSession through the forward. With
    // a bridge, the agent's own stopSession runs, so a change to that method also changes what a
    // pause does.
    if (_lumetsdk) stopSession();
}

void LumetSDKAgent::onAppResume() {
    if (_lumetsdk) startSession();
}

// LUMET_FORWARD returns on both paths, so nothing placed after it would run. In a void method it
// returns a void expression, which C++ allows. The fallback is evaluated only when there is no
// bridge.
void LumetSDKAgent::showToolBar(int32_t align) { LUMET_FORWARD(sdk->showToolBar(), Base::showToolBar(align)); }
std::string LumetSDKAgent::getChannelId() { LUMET_FORWARD(sdk->GetChannelID(), Base::getChannelId()); }
std::string LumetSDKAgent::getDeviceID() { LUMET_FORWARD(sdk->getDeviceID(), Base::getDeviceID()); }
// A fraction in spite of the method's name: the Android bridge divides by 100, so a charge of 85
// comes out as 0.85.
float LumetSDKAgent::getCurBatteryPercent() { LUMET_FORWARD(sdk->GetBatteryLevel(), Base::getCurBatteryPercent()); }
// On Android, true means the SDK's exit call was made and returned; false covers both an SDK
// without an exit of its own and a call that failed.
bool LumetSDKAgent::SDKExit() { LUMET_FORWARD(sdk->SDKExit(), Base::SDKExit()); }
void LumetSDKAgent::hideToolBar() { LUMET_FORWARD(sdk->hideToolBar(), Base::hideToolBar()); }
void LumetSDKAgent::enterPlatform() { LUMET_FORWARD(sdk->enterPlatform(), Base::enterPlatform()); }
void LumetSDKAgent::startSession() { LUMET_FORWARD(sdk->startSession(), Base::startSession()); }
void LumetSDKAgent::stopSession() { LUMET_FORWARD(sdk->stopSession(), Base::stopSession()); }
void LumetSDKAgent::logError(const std::string& eventId, const std::string& logInfo) {
    LUMET_FORWARD(sdk->logError(eventId, logInfo), Base::logError(eventId, logInfo));
}
void LumetSDKAgent::logEvent(const std::string& eventId, const std::string& info) {
    LUMET_FORWARD(sdk->logEvent(eventId, info), Base::logEvent(eventId, info));
}
void LumetSDKAgent::setSessionContinueMillis(int64_t millis) {
    LUMET_FORWARD(sdk->setSessionContinueMillis(millis), Base::setSessionContinueMillis(millis));
}
void LumetSDKAgent::setCaptureUncaughtException(bool isCollect) {
    LUMET_FORWARD(sdk->setCaptureUncaughtException(isCollect), Base::setCaptureUncaughtException(isCollect));
}
void LumetSDKAgent::logTimedEventBegin(const std::string& eventId) {
    LUMET_FORWARD(sdk->logTimedEventBegin(eventId), Base::logTimedEventBegin(eventId));
}
void LumetSDKAgent::logTimedEventEnd(const std::string& eventId) {
    LUMET_FORWARD(sdk->logTimedEventEnd(eventId), Base::logTimedEventEnd(eventId));
}
void LumetSDKAgent::setAccount(const std::string& info) {
    LUMET_FORWARD(sdk->setAccount(info), Base::setAccount(info));
}
void LumetSDKAgent::onPurchase(const std::string& info) {
    LUMET_FORWARD(sdk->onPurchase(info), Base::onPurchase(info));
}
void LumetSDKAgent::onUse(const std::string& info) { LUMET_FORWARD(sdk->onUse(info), Base::onUse(info)); }
void LumetSDKAgent::onReward(const std::string& info) { LUMET_FORWARD(sdk->onReward(info), Base::onReward(info)); }
void LumetSDKAgent::startLevel(const std::string& info) {
    LUMET_FORWARD(sdk->startLevel(info), Base::startLevel(info));
}
void LumetSDKAgent::finishLevel(const std::string& levelId) {
    LUMET_FORWARD(sdk->finishLevel(levelId), Base::finishLevel(levelId));
}
void LumetSDKAgent::failLevel(const std::string& info) { LUMET_FORWARD(sdk->failLevel(info), Base::failLevel(info)); }
void LumetSDKAgent::startTask(const std::string& info) { LUMET_FORWARD(sdk->startTask(info), Base::startTask(info)); }
void LumetSDKAgent::finishTask(const std::string& taskId) {
    LUMET_FORWARD(sdk->finishTask(taskId), Base::finishTask(taskId));
}
void LumetSDKAgent::failTask(const std::string& info) { LUMET_FORWARD(sdk->failTask(info), Base::failTask(info)); }
void LumetSDKAgent::adRegister(const std::string& userId) {
    LUMET_FORWARD(sdk->adRegister(userId), Base::adRegister(userId));
}
void LumetSDKAgent::adLogin(const std::string& userId) { LUMET_FORWARD(sdk->adLogin(userId), Base::adLogin(userId)); }
void LumetSDKAgent::adCreateRole(const std::string& info) {
    LUMET_FORWARD(sdk->adCreateRole(info), Base::adCreateRole(info));
}
void LumetSDKAgent::startPush() { LUMET_FORWARD(sdk->startPush(), Base::startPush()); }
void LumetSDKAgent::closePush() { LUMET_FORWARD(sdk->closePush(), Base::closePush()); }
void LumetSDKAgent::setAlias(const std::string& alias) { LUMET_FORWARD(sdk->setAlias(alias), Base::setAlias(alias)); }
void LumetSDKAgent::delAlias(const std::string& alias) { LUMET_FORWARD(sdk->delAlias(alias), Base::delAlias(alias)); }
void LumetSDKAgent::setTags(const std::string& info) { LUMET_FORWARD(sdk->setTags(info), Base::setTags(info)); }
void LumetSDKAgent::delTags(const std::string& info) { LUMET_FORWARD(sdk->delTags(info), Base::delTags(info)); }
void LumetSDKAgent::share(const std::string& info) { LUMET_FORWARD(sdk->share(info), Base::share(info)); }
void LumetSDKAgent::uploadIcon() { LUMET_FORWARD(sdk->uploadIcon(), Base::uploadIcon()); }
void LumetSDKAgent::uploadIconWithRoleId(const std::string& roleId, const std::string& url) {
    LUMET_FORWARD(sdk->uploadIconWithRoleId(roleId, url), Base::uploadIconWithRoleId(roleId, url));
}
void LumetSDKAgent::refreshPhotos(const std::string& path) {
    LUMET_FORWARD(sdk->refreshPhotos(path), Base::refreshPhotos(path));
}
void LumetSDKAgent::openOrCloseDownload(const std::string& flag) {
    LUMET_FORWARD(sdk->openOrCloseDownload(flag), Base::openOrCloseDownload(flag));
}
void LumetSDKAgent::getDownloadProportionInfo() {
    LUMET_FORWARD(sdk->getDownloadProportionInfo(), Base::getDownloadProportionInfo());
}
void LumetSDKAgent::getIsSmallPackage() { LUMET_FORWARD(sdk->getIsSmallPackage(), Base::getIsSmallPackage()); }
std::string LumetSDKAgent::getNetWorkInfo() { LUMET_FORWARD(sdk->getNetWorkInfo(), Base::getNetWorkInfo()); }
std::string LumetSDKAgent::getAvailMemory() { LUMET_FORWARD(sdk->getAvailMemory(), Base::getAvailMemory()); }
void LumetSDKAgent::addCustomerService(const std::string& url) {
    LUMET_FORWARD(sdk->addCustomerService(url), Base::addCustomerService(url));
}
void LumetSDKAgent::copyToClipboard(const std::string& str) {
    LUMET_FORWARD(sdk->copyToClipboard(str), Base::copyToClipboard(str));
}
bool LumetSDKAgent::hasNotchInScreen() { LUMET_FORWARD(sdk->hasNotchInScreen(), Base::hasNotchInScreen()); }
void LumetSDKAgent::setResExtracting(bool isUpdate) {
    LUMET_FORWARD(sdk->setResExtracting(isUpdate), Base::setResExtracting(isUpdate));
}
bool LumetSDKAgent::requestPermissions() { LUMET_FORWARD(sdk->requestPermissions(), Base::requestPermissions()); }
void LumetSDKAgent::requestStoragePermission() {
    LUMET_FORWARD(sdk->requestStoragePermission(), Base::requestStoragePermission());
}
// Separate from extend for the callers, although the Android bridge sends both to the same Java
// method with the same argument types.
void LumetSDKAgent::requestBindAccount(int32_t code, const std::string& str) {
    LUMET_FORWARD(sdk->requestBindAccount(code, str), Base::requestBindAccount(code, str));
}
void LumetSDKAgent::extend(int32_t i, const std::string& str) {
    LUMET_FORWARD(sdk->extend(i, str), Base::extend(i, str));
}
bool LumetSDKAgent::isSplitPackages() { LUMET_FORWARD(sdk->isSplitPackages(), Base::isSplitPackages()); }
void LumetSDKAgent::openDownloads() { LUMET_FORWARD(sdk->openDownloads(), Base::openDownloads()); }
void LumetSDKAgent::closeDownloads() { LUMET_FORWARD(sdk->closeDownloads(), Base::closeDownloads()); }
bool LumetSDKAgent::backgroundDownloadProgressed() {
    LUMET_FORWARD(sdk->backgroundDownloadProgressed(), Base::backgroundDownloadProgressed());
}
// Not to be confused with getTotalSize, which this agent does not override. The result stays 64
// bits wide, as a byte count above 2147483647 would not fit an int32_t.
int64_t LumetSDKAgent::getTotalSizes() { LUMET_FORWARD(sdk->getTotalSizes(), Base::getTotalSizes()); }

#undef LUMET_FORWARD

}  // namespace SDK::VELALUMETSDK
