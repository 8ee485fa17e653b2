#pragma once
// Joins roles to path requests: the path requester a Role asks (NavigateTo) uses the
// RequestPathWidget on the role's object (added on first use) with the map being shown, and
// the widget's answers reach the role through this agent, by role id (a role removed
// meanwhile is simply not found). Main thread.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "entities/navigation/IPathRequestAgent.h"

class Role;
class RequestPathWidget;

class RolePathAgent : public IPathRequestAgent {
public:
    explicit RolePathAgent(int64_t roleId) : roleId_(roleId) {}

    // The points become the role's path (Role::PathRequestComplete).
    void PathRequestComplete(std::deque<engine::Vector3> path) override;
    // No path (time-out or none found): the role drops its path, stops and goes idle, which
    // tells Lua (onIdle) that the move is over.
    void PathRequestFail(int32_t code, engine::Vector3 goal) override;

    // The role's request widget, made with its agent on first use.
    static RequestPathWidget* PathRequest(Role& role);
    // Installs the requester of every Role; mapName gives the map id of a request (the map
    // being shown). Null uninstalls (roles then run straight to their targets).
    static void Install(std::function<std::string()> mapName);

private:
    int64_t roleId_;
};
