#pragma once
// Entities on flat walkable ground with the timer service running: the fixture of tests whose
// roles run, get hit or wait on timers.
#include "core/timers/TimerMgr.h"
#include "entities/EntityFixture.h"
#include "support/GroundScene.h"

namespace noxtest {

class GroundedEntityTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        MakeGround();
        VelaTimer::TimerMgr::Initilize();
    }
    void TearDown() override {
        VelaTimer::TimerMgr::Release();
        EntityTest::TearDown();
    }
};

}  // namespace noxtest
