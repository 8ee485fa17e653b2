// Path requests.
//
// The widget keeps at most one search waiting, by ticket. Every way a request ends or is
// replaced withdraws its ticket from the service (NaviHandler::Cancel), so no answer is left
// behind for the service to expire and no answer for an older target is ever taken: the only
// ticket polled is the latest. Reports go to the agent after the widget's own state is
// settled, so an agent may ask again from inside a report.
#include "entities/navigation/RequestPathWidget.h"

#include <utility>

#include "core/scene/LayerHelper.h"
#include "core/scene/MathHelper.h"
#include "entities/navigation/NaviHandler.h"
#include "platform/engine/Time.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

using engine::Vector3;

void RequestPathWidget::Awake() {
    _transform = gameObject()->transform();
    _bInitialized = true;
}

void RequestPathWidget::SetAgent(IPathRequestAgent* agent, engine::Object* owner) {
    if (agent != ownedAgent_.get()) ownedAgent_.reset();
    _agent = agent;
    agentOwner_ = owner;
    hasOwner_ = owner != nullptr;
}

void RequestPathWidget::SetAgent(std::shared_ptr<IPathRequestAgent> agent) {
    ownedAgent_ = std::move(agent);
    SetAgent(ownedAgent_.get());
}

bool RequestPathWidget::agentLive() const { return _agent && (!hasOwner_ || agentOwner_.IsLive()); }

void RequestPathWidget::reportComplete(std::deque<Vector3> path) {
    if (agentLive()) _agent->PathRequestComplete(std::move(path));
}

void RequestPathWidget::reportFail(int32_t code, Vector3 goal) {
    if (agentLive()) _agent->PathRequestFail(code, goal);
}

bool RequestPathWidget::isLine(Vector3 src, Vector3 tar) {
    const float d = Vector3::Distance(src, tar);
    const Vector3 dir = d <= 1e-5f ? Vector3::zero() : (tar - src) / d;
    const int32_t mask = 1 << LayerHelper::BlockWallMask();
    if (engine::Physics::Raycast(src, dir, d, mask)) return false;
    if (engine::Physics::Raycast(tar, dir * -1.0f, d, mask)) return false;
    // The straight line is the latest answer: a search still waiting is for an older target.
    CancelRequest();
    reportComplete(std::deque<Vector3>{tar});
    return true;
}

void RequestPathWidget::RequestPath(const std::string& mapid, Vector3 moveToTarget, bool useHighWay) {
    engine::Transform* t = _transform.get();
    if (!t) return;
    const Vector3 from = t->position();
    if (Vector3::Distance(from, moveToTarget) <= IgnoreDistance) return;
    if (isLine(from, moveToTarget)) return;
    // A newer target replaces the one still waiting.
    if (_doRequest) NaviHandler::Cancel(_ticketID);
    // Without a service the ticket is 0, which never has an answer: the time-out reports it.
    _doRequest = true;
    _ticketID = NaviHandler::Request(mapid, from, moveToTarget, useHighWay);
    _timestramp = engine::Time::realtimeSinceStartup();
}

void RequestPathWidget::RequestPathAsync(const std::string& mapid, Vector3 moveToTarget, bool useHighWay) {
    engine::Transform* t = _transform.get();
    if (!t) return;
    const Vector3 from = t->position();
    if (Vector3::Distance(from, moveToTarget) <= IgnoreDistance) return;
    if (isLine(from, moveToTarget)) return;
    // This answer is the latest: a search still waiting is for an older target.
    CancelRequest();
    PathData answer = NaviHandler::RequestSeekAsync(mapid, from, moveToTarget, useHighWay);
    if (answer.Code != SeekerStatuCode::Success) {
        reportFail(static_cast<int32_t>(answer.Code), answer.end);
        return;
    }
    std::deque<Vector3> path;
    if (answer.Path.size() > 1) path.assign(answer.Path.begin() + 1, answer.Path.end());
    reportComplete(std::move(path));
}

void RequestPathWidget::CancelRequest() {
    if (!_doRequest) return;
    _doRequest = false;
    NaviHandler::Cancel(_ticketID);
}

void RequestPathWidget::Update() {
    if (!_doRequest) return;
    if (!NaviHandler::HasTicket(_ticketID)) {
        if (engine::Time::realtimeSinceStartup() - _timestramp > TIMEOUT) {
            _doRequest = false;
            NaviHandler::Cancel(_ticketID);
            reportFail(-1, MathHelper::Invalid3);
        }
        return;
    }
    std::optional<PathData> answer = NaviHandler::GetPathData(_ticketID);
    if (!answer) return;
    _doRequest = false;
    if (answer->Code != SeekerStatuCode::Success) {
        reportFail(static_cast<int32_t>(answer->Code), answer->end);
        return;
    }
    std::deque<Vector3> path;
    if (answer->Path.size() > 1) path.assign(answer->Path.begin() + 1, answer->Path.end());
    reportComplete(std::move(path));
}

void RequestPathWidget::OnDestroy() { CancelRequest(); }
