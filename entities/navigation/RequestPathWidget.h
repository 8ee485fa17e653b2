#pragma once
// The component through which an actor asks for a path. A target in plain sight (no wall on
// the "BlockWallMask" layer between, cast both ways) is answered at once with that one point;
// otherwise a search is queued with the path-finding service and its answer is polled once a
// frame, with a time-out of TIMEOUT seconds.
//
// Only the latest request counts: a newer target that needs a search replaces the waiting
// one (its ticket is withdrawn from the service), and a target answered in plain sight
// withdraws a waiting search, so an older answer can never turn the actor back to an older
// target. Main thread.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "entities/navigation/IPathRequestAgent.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Object.h"

namespace engine {
class Transform;
}

class RequestPathWidget : public engine::Component {
public:
    static constexpr int32_t TIMEOUT = 5;  // seconds
    // Targets at this distance or nearer are ignored.
    float IgnoreDistance = 0.2f;

    // agent: reported to; owner (optional): the object whose destruction ends the reports (the
    // agent's own component, so a destroyed agent is never called).
    void SetAgent(IPathRequestAgent* agent, engine::Object* owner = nullptr);
    // An agent the widget keeps alive itself.
    void SetAgent(std::shared_ptr<IPathRequestAgent> agent);
    IPathRequestAgent* Agent() const { return _agent; }

    virtual bool IsOpen(engine::Vector3 /*moveToTarget*/) { return true; }
    // Queued request (see the .cpp).
    virtual void RequestPath(const std::string& mapid, engine::Vector3 moveToTarget, bool useHighWay);
    // The same checks, then a search on this thread, reported at once.
    virtual void RequestPathAsync(const std::string& mapid, engine::Vector3 moveToTarget, bool useHighWay);
    // Withdraws the waiting request; nothing is reported for it.
    virtual void CancelRequest();
    virtual bool HasActiveRequest() const { return _doRequest; }

    int32_t TicketID() const { return _ticketID; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool isLine(engine::Vector3 src, engine::Vector3 tar);
    bool agentLive() const;
    void reportComplete(std::deque<engine::Vector3> path);
    void reportFail(int32_t code, engine::Vector3 goal);

    bool _bInitialized = false;
    bool _doRequest = false;
    IPathRequestAgent* _agent = nullptr;
    std::shared_ptr<IPathRequestAgent> ownedAgent_;
    engine::Ref<engine::Object> agentOwner_;
    bool hasOwner_ = false;
    engine::Ref<engine::Transform> _transform;
    int32_t _ticketID = 0;
    float _timestramp = 0;
};
