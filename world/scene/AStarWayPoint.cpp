/*
 * Edits a waypoint's list of links through WayPointLinks and draws the links as lines in the
 * editor.
 */
#include "world/scene/AStarWayPoint.h"

#include "platform/engine/Application.h"
#include "platform/engine/Gizmos.h"
#include "platform/engine/scene/Transform.h"
#include "world/scene/WayPointLinks.h"

void AStarWayPoint::AddWayPoint(AStarWayPoint* w) { WayPointLinks::Add(Neighdors, w); }
void AStarWayPoint::RemoveWayPoint(AStarWayPoint* w) { WayPointLinks::Remove(Neighdors, w); }
void AStarWayPoint::DoDestory() { WayPointLinks::Detach(this, Neighdors); }

void AStarWayPoint::OnDrawGizmos() const {
    if (!engine::Application::isEditor()) return;
    engine::Gizmos::SetColor(engine::Color::blue());
    // A link whose neighbour is gone yields null and is skipped; two waypoints that list each
    // other draw their line twice.
    for (const auto& n : Neighdors)
        if (const AStarWayPoint* other = n.get()) engine::Gizmos::DrawLine(transform()->position(), other->transform()->position());
}
