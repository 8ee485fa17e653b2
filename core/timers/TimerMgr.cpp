#include "core/timers/TimerMgr.h"

#include <string>

#include "core/timers/TimerUtils.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/GameObject.h"

namespace VelaTimer {
namespace {
bool gWarnedMissing = false;  // main thread
}

engine::Ref<TimerMgr> TimerMgr::instance_;

TimerMgr* TimerMgr::Instance() { return instance_.IsLive() ? instance_.get() : nullptr; }

void TimerMgr::Initilize() {
    if (Instance()) return;
    engine::GameObject* go = engine::GameObject::Find(Tag);
    if (!go) go = engine::GameObject::Create(Tag);
    if (!go) return;  // no engine
    TimerMgr* mgr = go->GetComponent<TimerMgr>();
    if (!mgr) mgr = go->AddComponent<TimerMgr>();
    mgr->normalPool_ = std::make_unique<NormalTimerPool>();
    mgr->framePool_ = std::make_unique<FrameTimerPool>();
    mgr->frames_ = 0;
    mgr->lastInterval_ = engine::Time::realtimeSinceStartup();
    engine::DontDestroyOnLoad(go);
    instance_ = engine::Ref<TimerMgr>(mgr);
    gWarnedMissing = false;
}

void TimerMgr::Release() {
    if (TimerMgr* mgr = instance_.get()) engine::Object::Destroy(mgr->gameObject());
    instance_.Reset();
}

TimerMgr* TimerMgr::ForSet(const char* operation) {
    TimerMgr* mgr = Instance();
    if (!mgr && !gWarnedMissing) {
        gWarnedMissing = true;
        engine::Debug::LogError(std::string("TimerMgr.") + operation +
                                " before Initilize or after Release; the timer is not set (-1)");
    }
    return mgr;
}

int32_t TimerMgr::SetDeadLine(double deadLine, const CompleteHandler& c, const EveryHandler& e) {
    TimerMgr* m = ForSet("SetDeadLine");
    return m ? m->normalPool_->SetDeadLine(deadLine, c, e) : -1;
}
int32_t TimerMgr::SetCountDown(double sec, const CompleteHandler& c, const EveryHandler& e) {
    TimerMgr* m = ForSet("SetCountDown");
    return m ? m->normalPool_->SetCountDown(sec, c, e) : -1;
}
int32_t TimerMgr::SetCountDownbyStep(double sec, double step, const CompleteHandler& c, const EveryHandler& e) {
    TimerMgr* m = ForSet("SetCountDownbyStep");
    return m ? m->normalPool_->SetCountDownbyStep(sec, step, c, e) : -1;
}
int32_t TimerMgr::SetEveryMillSecond(const EveryHandler& e, int32_t t) {
    TimerMgr* m = ForSet("SetEveryMillSecond");
    return m ? m->normalPool_->SetEveryMillSecond(e, t) : -1;
}
int32_t TimerMgr::SetEverySecond(const EveryHandler& e, int32_t t) {
    TimerMgr* m = ForSet("SetEverySecond");
    return m ? m->normalPool_->SetEverySecond(e, t) : -1;
}
int32_t TimerMgr::SetEveryMinute(const EveryHandler& e, int32_t t) {
    TimerMgr* m = ForSet("SetEveryMinute");
    return m ? m->normalPool_->SetEveryMinute(e, t) : -1;
}
int32_t TimerMgr::SetFixTimer(const FixFrameHandle& h) {
    TimerMgr* m = ForSet("SetFixTimer");
    return m ? m->framePool_->SetFixTimer(h) : -1;
}

void TimerMgr::Remove(int32_t id) {
    TimerMgr* m = Instance();
    if (!m) return;
    m->normalPool_->Remove(id);
    m->framePool_->Remove(id);
}

void TimerMgr::RemoveFixTimer(const FixFrameHandle& h) {
    if (TimerMgr* m = Instance()) m->framePool_->RemoveFixTimer(h);
}

double TimerMgr::GetNowTime() { return TimerUtils::GetNowTime(); }
double TimerMgr::GetTime(const std::tm& localTime, int32_t milliseconds) { return TimerUtils::GetTime(localTime, milliseconds); }

void TimerMgr::Update() {
    if (!normalPool_ || !framePool_) return;  // a component not made by Initilize
    frames_ += 1;
    timeNow_ = engine::Time::realtimeSinceStartup();
    if (timeNow_ > lastInterval_ + updateInterval_) {
        float fps = frames_ / (timeNow_ - lastInterval_);
        framePool_->SetFps(fps);
        frames_ = 0;
        lastInterval_ = timeNow_;
    }
    framePool_->Check();
    normalPool_->Check();
}

void TimerMgr::OnDestroy() {
    if (normalPool_) normalPool_->Dispose();
    if (framePool_) framePool_->Dispose();
    if (instance_.get() == this) instance_.Reset();
}

}  // namespace VelaTimer
