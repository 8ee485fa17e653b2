/*
 * Turns the steps of a moving percentage into fired events. ProcessEvents compares the new
 * percentage with the stored one, picks the entries in between and hands them to Fire, which
 * raises the delegate or goes on to Call. Call checks the target and the allow-list, then converts
 * the argument text and sends the message. The allow-list is one static set shared by all lists,
 * while the last percentage belongs to each list.
 */
#include "world/camerapath/CameraPathEventList.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>

#include "platform/engine/Log.h"

namespace {

// Built on first use, so a method can be allowed even during the static initialisation of another
// source file.
std::set<std::string, std::less<>>& AllowedCalls() {
    static std::set<std::string, std::less<>> allowed;
    return allowed;
}

std::string_view Trim(std::string_view s) {
    const char* blanks = " \t\r\n";
    size_t b = s.find_first_not_of(blanks);
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(blanks) - b + 1);
}

// The text as a float; NaN when it is not one.
float ParseFloat(std::string_view text) {
    // strtof needs a terminated string, hence the copy; the end check refuses trailing text, so
    // "1.5x" gives NaN.
    std::string t(Trim(text));
    if (t.empty()) return std::numeric_limits<float>::quiet_NaN();
    char* end = nullptr;
    float v = std::strtof(t.c_str(), &end);
    return end == t.c_str() + t.size() ? v : std::numeric_limits<float>::quiet_NaN();
}

bool ParseInt(std::string_view text, int32_t& out) {
    std::string_view t = Trim(text);
    // from_chars takes neither a leading plus sign nor blanks, so both are removed first: "+12"
    // gives 12, while "12.5" fails the end check.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
    return !t.empty() && ec == std::errc() && end == t.data() + t.size();
}

}  // namespace

void CameraPathEventList::AllowCallMethod(const std::string& method) { AllowedCalls().insert(method); }
void CameraPathEventList::DisallowCallMethod(const std::string& method) { AllowedCalls().erase(method); }
bool CameraPathEventList::IsCallMethodAllowed(const std::string& method) { return AllowedCalls().count(method) > 0; }

void CameraPathEventList::ResetLastPercentage(float p) {
    lastPercentage_ = p;
    includeLast_ = true;
}

void CameraPathEventList::ProcessEvents(float p) {
    // An unmoved percentage returns before includeLast_ is cleared: after a reset at 0, a call
    // with 0 changes nothing and a later 0.02 still fires an entry at 0.
    if (p == lastPercentage_) return;
    const float last = lastPercentage_;
    const bool includeLast = includeLast_;
    // Stored before anything fires, so a reset made by a handler is not overwritten afterwards. A
    // jump, such as 0.9 to 0.1, is recorded too.
    lastPercentage_ = p;
    includeLast_ = false;
    if (std::fabs(p - last) > kJumpThreshold) return;
    const bool forward = p > last;
    auto inRange = [&](float e) {
        if (forward) return (e > last || (includeLast && e == last)) && e <= p;
        return (e < last || (includeLast && e == last)) && e >= p;
    };
    // Handlers may change the list: walk a count taken now and re-read each entry.
    const int32_t n = count();
    for (int32_t k = 0; k < n; ++k) {
        CameraPathEvent* e = GetPoint(forward ? k : n - 1 - k);
        if (e && inRange(e->percent())) Fire(*e);
    }
}

void CameraPathEventList::Fire(CameraPathEvent& entry) {
    if (entry.type == CameraPathEvent::Types::Broadcast) {
        CameraPathEventPoint.Invoke(entry.eventName);
        return;
    }
    Call(entry);
}

void CameraPathEventList::Call(CameraPathEvent& entry) {
    engine::GameObject* target = entry.target.get();
    if (!target) {
        engine::Debug::LogError("Camera Path Event Error: There is an event call without a specified target. Please check " +
                                entry.displayName());
        return;
    }
    // Checked before the active state, so a refused method is logged even when the target is
    // inactive; an allowed call to an inactive target is dropped silently.
    if (!IsCallMethodAllowed(entry.methodName)) {
        engine::Debug::LogError("Camera path '" + gameObject()->name() + "': the event call of '" + entry.methodName + "' on '" +
                                target->name() + "' is refused: the method is not on the list of allowed calls");
        return;
    }
    if (!target->activeInHierarchy() || target->IsDestroyed()) return;
    switch (entry.argumentType) {
        case CameraPathEvent::ArgumentTypes::None:
            target->SendMessage(entry.methodName);
            return;
        case CameraPathEvent::ArgumentTypes::Float: {
            float v = ParseFloat(entry.methodArgument);
            if (std::isnan(v)) engine::Debug::LogError("Trellwick: The argument specified is not a float");
            target->SendMessage(entry.methodName, engine::Variant(v));
            return;
        }
        case CameraPathEvent::ArgumentTypes::Int: {
            int32_t v = 0;
            if (!ParseInt(entry.methodArgument, v)) {
                engine::Debug::LogError("Trellwick: The argument specified is not an integer");
                return;
            }
            target->SendMessage(entry.methodName, engine::Variant(v));
            return;
        }
        case CameraPathEvent::ArgumentTypes::String:
            target->SendMessage(entry.methodName, engine::Variant(entry.methodArgument));
            return;
    }
}
