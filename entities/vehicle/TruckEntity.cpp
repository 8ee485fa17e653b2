/*
 * Hands the truck's found paths and finished moves to its VehicleRoad. The base class's arrival
 * goes along as a callback, because it has to run between the road's opening and closing reports.
 */
#include "entities/vehicle/TruckEntity.h"

#include "entities/move/SyncHelper.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/IdleState.h"
#include "entities/states/TruckRunState.h"

void TruckEntity::createFSMState() {
    FSMWidget* fsm = FSM();
    if (!fsm) return;
    fsm->AddState(std::make_shared<TruckRunState>());
    fsm->AddState(std::make_shared<IdleState>());
}

void TruckEntity::PathRequestComplete(std::deque<engine::Vector3> points) {
    road_.PathRequestComplete(*this, std::move(points));
}

void TruckEntity::OnMoveReached(bool success) {
    road_.OnMoveReached(*this, success, [this](bool ok) { EntityRole::OnMoveReached(ok); });
}

void TruckEntity::Dispose() {
    // A truck already disposed returns here and leaves the sync cache alone.
    if (isDispose_) return;
    SyncHelper::RemoveCache(id_);
    EntityRole::Dispose();
}
