#pragma once
// A fresh engine per test with the framework services released before it goes away, so no
// service outlives its engine.
#include "core/events/VelaEventTrigger.h"
#include "core/input/InputMgr.h"
#include "core/timers/TimerMgr.h"
#include "support/EngineFixture.h"

namespace coretest {

class ServiceTest : public noxtest::EngineTest {
protected:
    void TearDown() override {
        ReleaseServices();
        EngineTest::TearDown();
    }
    virtual void ReleaseServices() {
        VelaEvent::VelaEventTrigger::Release();
        VelaTimer::TimerMgr::Release();
        VelaInput::InputMgr::Release();
    }
};

}  // namespace coretest
