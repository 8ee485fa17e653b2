#pragma once
// "Crawl" and "CrawlIdle": the second locomotion mode. While either is current the owner's run
// and idle requests become "Crawl" and "CrawlIdle" (DynamicEntity::TransRunFSM, TransIdleFSM).
// A "Crawl" request is a run request (target 3-vector at 0, speed at 1); every leg of a path
// re-enters "Crawl", and the crawl triggers ("motion32" moving, "motion31" idle) fire only on
// the first entry of a stay (mIsComplete) and not for a role marked to die. Arrival asks for
// "CrawlIdle". Both refuse "Resume", "Run", the attacks, "BeAttack" (the hit record goes back to
// its pool), "Buff", "Merge" and "ReHit". Main thread.
#include "entities/states/RoleStateBase.h"
#include "platform/engine/math/Vector.h"

// The crawl states' shared refusal rule.
bool CrawlAllow(const BaseState& next, const std::shared_ptr<FSMArgs>& data);

class CrawlState : public RoleStateBase {
public:
    CrawlState() : RoleStateBase(StateFlags::Crawl) {}

    MoveFlags MoveFlag() const override { return MoveFlags::Crawl; }
    bool Allow(BaseState& next, const std::shared_ptr<FSMArgs>& data) override { return CrawlAllow(next, data); }
    void Execute(const std::shared_ptr<FSMArgs>& data) override;
    void OnMoveReached(bool success) override;
    void Complete() override;
    // The owner's mover crawls to the target, facing its way, turning at once.
    virtual void executeRun(engine::Vector3 target, float speed);

    bool mIsComplete = true;
    const std::shared_ptr<FSMArgs>& LastRequest() const { return _data; }

protected:
    std::shared_ptr<FSMArgs> _data;
};

// The local player: no move while it rides (move lock); each move goes to the server.
class MainPlayerCrawlState : public CrawlState {
public:
    void executeRun(engine::Vector3 target, float speed) override;
};

class CrawlIdleState : public RoleStateBase {
public:
    CrawlIdleState() : RoleStateBase(StateFlags::CrawlIdle) {}

    MoveFlags MoveFlag() const override { return MoveFlags::Crawl; }
    bool Allow(BaseState& next, const std::shared_ptr<FSMArgs>& data) override { return CrawlAllow(next, data); }
    // The mover stops; the crawling idle plays once per stay.
    void Execute(const std::shared_ptr<FSMArgs>& data) override;
    void Complete() override { mIsComplete = true; }

    bool mIsComplete = true;
};
