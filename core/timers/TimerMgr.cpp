#include "core/timers/TimerMgr.h"

#include "core/timers/TimerUtils.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/GameObject.h"

namespace VelaTimer {
namespace {
engine::Ref<TimerMgr> gInstance;  // main thread
}

TimerMgr* TimerMgr::Existing() { return gInstance.IsLive() ? gInstance.get() : nullptr; }

TimerMgr* TimerMgr::Instance() {
    if (TimerMgr* live = Existing()) return live;
    engine::GameObject* go = engine::GameObject::Find(Tag);
    if (!go) go = engine::GameObject::Create(Tag);
    if (!go) return nullptr;  // no engine
    TimerMgr* mgr = go->GetComponent<TimerMgr>();
    if (!mgr) mgr = go->AddComponent<TimerMgr>();
    mgr->m_NormalPool = std::make_unique<NormalTimerPool>();
    mgr->m_FramePool = std::make_unique<FrameTimerPool>();
    mgr->m_frames = 0;
    mgr->m_lastInterval = engine::Time::realtimeSinceStartup();
    engine::DontDestroyOnLoad(go);
    gInstance = engine::Ref<TimerMgr>(mgr);
    return mgr;
}

void TimerMgr::Release() {
    if (TimerMgr* mgr = gInstance.get()) engine::Object::Destroy(mgr->gameObject());
    gInstance.Reset();
}

int32_t TimerMgr::SetDeadLine(double deadLine, const CompleteHandler& c, const EveryHandler& e) {
    TimerMgr* m = Instance();
    return m ? m->m_NormalPool->SetDeadLine(deadLine, c, e) : -1;
}
int32_t TimerMgr::SetCountDown(double sec, const CompleteHandler& c, const EveryHandler& e) {
    TimerMgr* m = Instance();
    return m ? m->m_NormalPool->SetCountDown(sec, c, e) : -1;
}
int32_t TimerMgr::SetCountDownbyStep(double sec, double step, const CompleteHandler& c, const EveryHandler& e) {
    TimerMgr* m = Instance();
    return m ? m->m_NormalPool->SetCountDownbyStep(sec, step, c, e) : -1;
}
int32_t TimerMgr::SetEveryMillSecond(const EveryHandler& e, int32_t t) {
    TimerMgr* m = Instance();
    return m ? m->m_NormalPool->SetEveryMillSecond(e, t) : -1;
}
int32_t TimerMgr::SetEverySecond(const EveryHandler& e, int32_t t) {
    TimerMgr* m = Instance();
    return m ? m->m_NormalPool->SetEverySecond(e, t) : -1;
}
int32_t TimerMgr::SetEveryMinute(const EveryHandler& e, int32_t t) {
    TimerMgr* m = Instance();
    return m ? m->m_NormalPool->SetEveryMinute(e, t) : -1;
}
int32_t TimerMgr::SetFixTimer(const FixFrameHandle& h) {
    TimerMgr* m = Instance();
    return m ? m->m_FramePool->SetFixTimer(h) : -1;
}

void TimerMgr::Remove(int32_t id) {
    TimerMgr* m = Existing();
    if (!m) return;
    m->m_NormalPool->Remove(id);
    m->m_FramePool->Remove(id);
}

void TimerMgr::RemoveFixTimer(const FixFrameHandle& h) {
    if (TimerMgr* m = Existing()) m->m_FramePool->RemoveFixTimer(h);
}

double TimerMgr::GetNowTime() { return TimerUtils::GetNowTime(); }
double TimerMgr::GetTime(const std::tm& localTime, int32_t milliseconds) { return TimerUtils::GetTime(localTime, milliseconds); }

void TimerMgr::Update() {
    if (!m_NormalPool || !m_FramePool) return;  // a component not made by Instance
    m_frames += 1;
    m_timeNow = engine::Time::realtimeSinceStartup();
    if (m_timeNow > m_lastInterval + m_updateInterval) {
        float fps = m_frames / (m_timeNow - m_lastInterval);
        m_FramePool->SetFps(fps);
        m_frames = 0;
        m_lastInterval = m_timeNow;
    }
    m_FramePool->Check();
    m_NormalPool->Check();
}

void TimerMgr::OnDestroy() {
    if (m_NormalPool) m_NormalPool->Dispose();
    if (m_FramePool) m_FramePool->Dispose();
    if (gInstance.get() == this) gInstance.Reset();
}

}  // namespace VelaTimer
