#pragma once
// The game's layer table: the numbers the engine project gives the game's named layers.
// Install names them in the engine's project table; it is idempotent and runs on the main
// thread before anything looks a game layer up (LayerHelper calls it on first use; the app
// calls it at start-up).
class GameLayers {
public:
    static void Install();
};
