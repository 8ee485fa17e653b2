#pragma once
// The local player of the grid mini-game: a grid player steered by a direction through its own
// mover (BombermanMoveWidget), which never reports an arrival of its own; an arrival that does
// come only stops the run animation, as for the other grid players. Main thread.
#include "entities/move/BombermanMoveWidget.h"
#include "entities/player/BombermanNetPlayer.h"

class BombermanPlayer : public BombermanNetPlayer {
protected:
    void setMove() override { useMover<BombermanMoveWidget>(); }
};
