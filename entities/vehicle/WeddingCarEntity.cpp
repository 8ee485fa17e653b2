/*
 * Drives the wedding car by forwarding paths and finished moves to its VehicleRoad, with
 * NetWeddingCarEntity's arrival as the step between the road's two reports.
 */
#include "entities/vehicle/WeddingCarEntity.h"

#include "entities/move/SyncHelper.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/IdleState.h"
#include "entities/states/TruckRunState.h"

void WeddingCarEntity::createFSMState() {
    FSMWidget* fsm = FSM();
    if (!fsm) return;
    fsm->AddState(std::make_shared<TruckRunState>());
    fsm->AddState(std::make_shared<IdleState>());
}

void WeddingCarEntity::PathRequestComplete(std::deque<engine::Vector3> points) {
    road_.PathRequestComplete(*this, std::move(points));
}

void WeddingCarEntity::OnMoveReached(bool success) {
    road_.OnMoveReached(*this, success, [this](bool ok) { NetWeddingCarEntity::OnMoveReached(ok); });
}

void WeddingCarEntity::Dispose() {
    if (isDispose_) return;
    // Riders are unseated and the sync entry dropped before the base class disposes the car
    // itself.
    RemoveCustomers();
    SyncHelper::RemoveCache(id_);
    NetWeddingCarEntity::Dispose();
}
