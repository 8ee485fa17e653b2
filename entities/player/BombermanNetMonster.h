#pragma once
// The monster of the grid mini-game: a grid player whose mover walks a queue of points and can
// be knocked away (BombermanMonsterMoveWidget); its arrival at the queue's end only stops the
// run animation. Main thread.
#include "entities/move/BombermanMonsterMoveWidget.h"
#include "entities/player/BombermanNetPlayer.h"

class BombermanNetMonster : public BombermanNetPlayer {
protected:
    void setMove() override { useMover<BombermanMonsterMoveWidget>(); }
};
